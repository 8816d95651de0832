/*
 * The first slot pair goes from view pixels to the picture, the second from picture pieces to the
 * view.
 */
#pragma once

#include <QObject>

class NearestScaleTest : public QObject {
    Q_OBJECT

private slots:
    void eachViewPixelShowsThePicturePixelUnderItsCentre_data();
    void eachViewPixelShowsThePicturePixelUnderItsCentre();
    void aPieceMapsToExactlyTheViewPixelsShowingIt_data();
    void aPieceMapsToExactlyTheViewPixelsShowingIt();
};
