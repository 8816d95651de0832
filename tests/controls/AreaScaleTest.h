#pragma once

#include <QObject>

class AreaScaleTest : public QObject {
    Q_OBJECT

private slots:
    void eachViewPixelAveragesTheAreaItCovers_data();
    void eachViewPixelAveragesTheAreaItCovers();
    void plainColoursStayExact();
    void aPieceMapsToExactlyTheViewPixelsItReaches_data();
    void aPieceMapsToExactlyTheViewPixelsItReaches();
};
