/*
 * Declares the Qt Test cases for a slider's defaults and for when it notifies of a position.
 */
#pragma once

#include <QObject>

class TrackBarTest : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void keysNotifyWithThePositionAlreadySet_data();
    void keysNotifyWithThePositionAlreadySet();
    void clickOnTheChannelPagesByTwo();
    void draggingNotifiesEveryMove();
    void codeNotifiesOnlyADifferentPosition();
    void assistiveToolNotifiesOnlyADifferentValue();
};
