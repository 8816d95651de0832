/*
 * Qt Test suite built around one main form held in a member. QTest finds the private slots through
 * the meta-object and runs them in declared order, so helpers must stay outside the slots section
 * or they would run as tests.
 */
#pragma once

#include "tests/ui/RecordingDisplay.h"
#include "ui/TForm1.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// "Zapisz film…": the command line's video of the run, made beside the window.
class WindowVideoTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test function, once per data row, with cleanup() after it.
    void init();
    void cleanup();

    void videoIsWhatTheWindowShowed();
    // Paired with its test by the _data suffix; renaming only one leaves the test without rows.
    void videoIsTheCopiedCommands_data();
    void videoIsTheCopiedCommands();
    void videoLastsAsTheRunOnScreen_data();
    void videoLastsAsTheRunOnScreen();
    void runGoesOnWhileTheVideoIsMade();
    void cancelLeavesNoFile_data();
    void cancelLeavesNoFile();
    void destroyingTheWindowCancelsTheVideo();
    void stoppedExportKeepsTheVideo();
    void closingWhileSavingAsks_data();
    void closingWhileSavingAsks();
    void failureIsToldWithThePathAndTheReason();
    void nameOfNoKnownKindIsRefused();
    void programThatCannotBeRunIsTold();
    void timeLeftIsEstimatedFromThePaceSoFar_data();
    void timeLeftIsEstimatedFromThePaceSoFar();

private:
    void start(int guests);
    QAction* action(const char* name) const;
    QWidget* progressDialog() const;
    bool waitForVideo();

    // Sole owner: resetting it destroys the form.
    std::unique_ptr<stukniecia::TForm1> form_;
    std::vector<ShownError> errors_;
    std::vector<QString> saveAnswers_;
    std::vector<QString> saveCaptions_;
};
