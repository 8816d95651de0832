/*
 * Slots that Qt Test finds through the meta-object and runs in the order they stand here; one
 * ending in _data fills the rows that the slot of the same name runs over.
 */
#pragma once

#include <QObject>

class ImageViewTest : public QObject {
    Q_OBJECT

private slots:
    void fitsThePicture_data();
    void fitsThePicture();
    void startsEmpty();
    void paintsScaledWithoutSmoothingAndWindowColourAround();
    void showsThePixelsWithoutCopyingThem();
    void holdsRepaintsToTheDisplayRate();
    void repaintsOnlyWhatATickChanged_data();
    void repaintsOnlyWhatATickChanged();
    void gathersTheChangesOfEveryPictureWithinAFrame();
    void repaintsWholeWhenThePicturesDoNotFollow_data();
    void repaintsWholeWhenThePicturesDoNotFollow();
    void aNoticeTooWideForOneLineIsBrokenInsideTheView();
};
