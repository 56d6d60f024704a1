#pragma once
// main() for the test executables: the program's application object (title "Orvanta",
// its font substitutions and style) instead of a bare QApplication, then the test class.

#include <QTest>

#include "Application.h"
#include "Main.h"

#define ORVANTA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        orvanta::TApplication app(argc, argv);                                                     \
        app.SetTitle(QString::fromUtf8(orvanta::TytulAplikacji));                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
