/*
 * Qt Test slots for the folder dialog's looks, typed choice and cancelling.
 */
#pragma once

#include <QObject>

class FolderDialogTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsDescribed();
    void returnChoosesWhatWasTyped_data();
    void returnChoosesWhatWasTyped();
    void cancelChoosesNothing();
};
