/*
 * Declares a class that QTest runs slot by slot: init goes before and cleanup after each test, and
 * a slot ending in _data supplies the rows its namesake runs with. The tests share the window
 * pointer and the lists of errors, answers and captions, which stay with the object from one test
 * to the next.
 */
#pragma once

#include "tests/ui/RecordingDisplay.h"
#include "ui/TForm1.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The picture's context menu and the window's shortcuts for its entries.
class WindowMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuShowsEachEntryWithItsShortcut();
    void entriesFollowTheRun();
    void menuEntriesDoWhatTheirShortcutsDo_data();
    void menuEntriesDoWhatTheirShortcutsDo();

    void probeSeesTheKeysTheControlsUse_data();
    void probeSeesTheKeysTheControlsUse();
    void shortcutsLeaveTheFocusedControlItsKeys_data();
    void shortcutsLeaveTheFocusedControlItsKeys();

    void pauseHoldsTheRunAndLeavesTheSlider();
    void resumeKeepsTheSlidersPause();
    void stepDrawsCountsAndSavesOneTick();
    void stepAlsoInTheSlidersPause();
    void resumedAfterStepsTheRunGoesOnFromThere();

    void savedPictureIsThePictureShown_data();
    void savedPictureIsThePictureShown();
    void savedPictureIsTakenWhenAskedFor();
    void cancelledPictureSaveWritesNothing();
    void pictureThatCannotBeSavedIsTold();

    void copiedCommandMakesTheRunAgain();
    void commandNamesTheProgramAsTheShellFindsIt();
    void eachRunsSeedReproducesItsSeating();

private:
    void start();
    void startPaused();
    QAction* action(const char* name) const;

    // Declared before the lists, so a window still held when the object ends would be destroyed
    // after them.
    std::unique_ptr<stukniecia::TForm1> form_;
    std::vector<ShownError> errors_;
    std::vector<QString> saveAnswers_;
    std::vector<QString> saveCaptions_;
    std::vector<QString> folderAnswers_; // none: the browse button's dialog is cancelled
    std::vector<QString> folderCaptions_;
};
