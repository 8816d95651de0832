/*
 * Declares the Qt Test slots for AreaScale; three of the four tests have a _data slot that
 * supplies their rows.
 */
#pragma once

#include <QObject>

class AreaScaleTest : public QObject {
    Q_OBJECT

private slots:
    void eachViewPixelAveragesTheAreaItCovers_data();
    void eachViewPixelAveragesTheAreaItCovers();
    void plainColoursStayExact();
    void aRunOfARowIsThePiecesPixels_data();
    void aRunOfARowIsThePiecesPixels();
    void aPieceMapsToExactlyTheViewPixelsItReaches_data();
    void aPieceMapsToExactlyTheViewPixelsItReaches();
};
