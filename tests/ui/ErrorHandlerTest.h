/*
 * Qt Test slots for the error box's title and text and for ErrorHandler's catching.
 */
#pragma once

#include <QObject>

class ErrorHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromTheExecutable_data();
    void titleFromTheExecutable();
    void messageGetsAFullStop_data();
    void messageGetsAFullStop();
    void showsWhatAHandlerThrowsAndGoesOn();
    void showsNothingWhenAllIsWell();
};
