#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <functional>

// The main of a Qt Test program: the application, Qt's file dialogs keeping
// their history out of the user's own settings, the default style (the
// slider's paging and the spin box's buttons depend on it), then whatever
// else the program needs (false stops it), then every case of each test
// class in turn, each made once the application is there. Exits 0 when all
// passed.
template <class... Tests>
int runQtTests(int argc, char** argv, const std::function<bool(QApplication&)>& prepare = {})
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setStyle("Fusion");
    if (prepare && !prepare(app))
        return 1;
    int failed = 0;
    const auto run = [&]<class Test>() {
        Test test;
        failed += QTest::qExec(&test, argc, argv);
    };
    (run.template operator()<Tests>(), ...);
    return failed == 0 ? 0 : 1;
}
