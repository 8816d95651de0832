#pragma once

#include <QObject>

// Runs in a program of its own, whose FreeType start can be made to fail.
class FormCreateTest : public QObject {
    Q_OBJECT

private slots:
    void failureIsShownAndTheWindowGoesOn();
};

// The next start of a FreeType library fails, as when memory has run out.
void failNextFreeTypeStart();
