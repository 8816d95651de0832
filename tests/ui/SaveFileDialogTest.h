/*
 * Tests the save dialog: its looks, the extension it adds, replacing files, its starting folder
 * and cancelling.
 */
#pragma once

#include <QObject>

class SaveFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsDescribed();
    void typedNameTakesTheKindsExtension_data();
    void typedNameTakesTheKindsExtension();
    void existingFileIsReplacedOnlyWhenConfirmed();
    void opensWhereTheLastFileWent();
    void cancelChoosesNothing();
};
