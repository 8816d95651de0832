/*
 * Declares the Qt Test cases for a numeric edit field; a slot ending in _data fills the table its
 * namesake runs through, row by row.
 */
#pragma once

#include <QObject>

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void valueReadsTheText();
    void screenReaderReadsAndSetsTheValue();
    void typingKeepsNumericKeys();
    void typingDropsOtherKeysWithABeep_data();
    void typingDropsOtherKeysWithABeep();
    void pastedTextIsNotFiltered();
    void upAndDownKeysStep();
    void steppingStaysInTheInt32Range();
    void pageKeysDoNotStep();
    void buttonsRepeatAfter400ThenEvery100Ms();
};
