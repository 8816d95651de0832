#pragma once

#include <QObject>

// The window in the language of the locale it runs under: the program's texts
// and Qt's own. The test is told which language to expect
// (EXPECTED_LANGUAGE=pl or en), so the locale is the test's to set.
class WindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void formSpeaksTheLanguage_data();
    void formSpeaksTheLanguage();
    void pauseEntrySpeaksTheLanguageBothWays();
    void qtsOwnButtonsSpeakTheLanguage();
    void errorBoxSpeaksTheLanguage();

private:
    bool english_ = false;
};
