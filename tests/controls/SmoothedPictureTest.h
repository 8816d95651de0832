/*
 * One data-driven test, run once for each view size.
 */
#pragma once

#include <QObject>

class SmoothedPictureTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheAverageOfTheLatestPicture_data();
    void keepsTheAverageOfTheLatestPicture();
};
