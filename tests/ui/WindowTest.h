/*
 * Declares a Qt Test class whose tests share one TForm1 and three lists. Qt Test finds the private
 * slots through the meta-object and runs them in the order declared; a slot ending in _data
 * supplies the rows for the test of the same name.
 */
#pragma once

#include "tests/ui/RecordingDisplay.h"
#include "ui/TForm1.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    /* Qt Test calls this before each test, and again for each row of one with data; cleanup()
       follows each time. */
    void init();
    void cleanup();

    void startsWithTheLayoutsDefaults();
    void qtsOwnTextsArePolish();
    void folderPickerIsPolish();
    void iconIsTheSvgAtEverySize_data();
    void iconIsTheSvgAtEverySize();
    void placesEveryComponent_data();
    void placesEveryComponent();
    void nothingClippedOrOverlapping();
    void tabsThroughTheControlsInOrder();
    void tabSkipsTheFolderFieldDuringARun();
    void enterOrSpaceOnTheStartButtonStarts_data();
    void enterOrSpaceOnTheStartButtonStarts();

    void defaultRunOfFourGuests();
    void ticksDrawInPlace();
    void sliderAtItsRightEndPausesARun();
    void startDuringARunReplacesIt();
    void spinTextGivesTheGuestCount_data();
    void spinTextGivesTheGuestCount();
    void fewerThanTwoGuestsEndAtOnce_data();
    void fewerThanTwoGuestsEndAtOnce();
    void optionsPresetTheCountAndSeedTheSeating();

    void negativeCountShowsARangeErrorAndTheRunGoesOn();
    void countThatCannotFitIsRefusedAndTheRunGoesOn();
    void seatingJamStopsTheRun();

    void cancelledFolderPickerChangesNothing();
    void chosenFolderGetsOneTrailingSlash_data();
    void chosenFolderGetsOneTrailingSlash();
    void savingWritesEveryFrame();
    void savingOffWritesNothing();
    void lostFrameIsToldOncePerRun();
    void ticksGoOnBehindTheLostFrameBox();

private:
    /* Kept out of the slots section, or Qt Test would run these two as tests. */
    void start();
    void tick();

    /* Members are destroyed in reverse order, so the lists below go before a form still held here. */
    std::unique_ptr<stukniecia::TForm1> form_;
    std::vector<ShownError> errors_;
    std::vector<QString> folderAnswers_;
    std::vector<QString> pickerCaptions_;
};
