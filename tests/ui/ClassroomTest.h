#pragma once

#include "tests/ui/RecordingDisplay.h"
#include "ui/TForm1.h"

#include <QObject>

#include <memory>
#include <vector>

// The window in front of a class, on a 1920 × 1080 screen: full screen,
// the smoothed picture, a run that stands still and how to go on, a screen
// reader and the keyboard alone, pictures saved as JPEG, "O programie".
class ClassroomTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullScreenShowsThePictureOneToOne();
    void fullScreenComesAndGoes_data();
    void fullScreenComesAndGoes();
    void startedFullScreenAndSmooth();

    void smoothedLinesStayWhole_data();
    void smoothedLinesStayWhole();
    void smoothedAtOneToOneIsExact();

    void standingStillIsShownOverThePictureOnly();
    void sliderTellsThePace_data();
    void sliderTellsThePace();
    void toTheEndDrawsAndSavesEveryClink();

    void controlsAreNamedForAScreenReader();
    void pictureDescriptionFollowsItsCaption();
    void keysOpenThePicturesMenu_data();
    void keysOpenThePicturesMenu();

    void pictureSavedAsJpegIsJpeg_data();
    void pictureSavedAsJpegIsJpeg();
    void pictureOfAnotherKindIsRefused();
    void minimumSizeKeepsThePanelWhole();
    void aboutNamesVersionLicenceAndExport();

private:
    void start(int guests);
    QAction* action(const char* name) const;

    std::unique_ptr<stukniecia::TForm1> form_;
    std::vector<ShownError> errors_;
    std::vector<QString> saveAnswers_;
    std::vector<QString> saveCaptions_;
};
