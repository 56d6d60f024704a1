#pragma once
// AT-SPI events the toolkit's accessibility bridge does not send, or sends in a form a
// screen reader cannot use, sent on the bridge's own connection to the accessibility bus:
// they come from the same application and object paths as the toolkit's own events.
//   - a description change carrying the new text (the bridge sends an object reference
//     instead, which Orca 43 cannot speak);
//   - the "visible" state (the bridge sends only "showing").
//
// Each returns false, sending nothing, while no assistive technology listens or when
// there is no accessibility bus (another platform, no D-Bus).

#include <QString>

class QAccessibleInterface;

namespace orvanta {

bool SendDescriptionChanged(QAccessibleInterface* iface, const QString& description);
bool SendVisibleChanged(QAccessibleInterface* iface, bool visible);

} // namespace orvanta
