/*
 * Tables of rectangles check exact results, tables of lines check limits, and two slots cover the
 * empty state.
 */
#pragma once

#include <QObject>

class RepaintAreaTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty();
    void gathersRectanglesIntoBandsAndParts_data();
    void gathersRectanglesIntoBandsAndParts();
    void aLineBecomesFewRectanglesThatCoverIt_data();
    void aLineBecomesFewRectanglesThatCoverIt();
    void clearForgetsEverything();
};
