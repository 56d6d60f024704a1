#include "Okno.h"
namespace orvanta { int UruchomOkno(HINSTANCE, int) { return 0; } }
