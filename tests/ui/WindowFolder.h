#pragma once

#include "tests/support/FormChild.h"
#include "tests/support/TemporaryFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

// A window test's own temporary folder, removed with everything in it at
// the end, seen as a QDir; and the window's frames sent there.
class WindowFolder : public QDir {
public:
    WindowFolder() { setPath(QString::fromStdString(folder_.path().string())); }

    // The folder field names `sub` in this folder (itself when empty), with
    // the trailing slash the browse button gives, and the check box is ticked
    // unless `saving` is false.
    void saveFramesFrom(QWidget& form, const QString& sub = {}, bool saving = true) const
    {
        child<QLineEdit>(form, "Edit1")->setText((sub.isEmpty() ? path() : filePath(sub)) + "/");
        child<QCheckBox>(form, "CheckBox1")->setChecked(saving);
    }

    // The frames of a run of `guests`, by name.
    QStringList frames(int guests) const
    {
        return QDir(filePath(QString::number(guests))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A folder text under which no count folder can be made: its first part
    // is a regular file.
    QString blockedFolderText() const
    {
        QFile file(filePath("plik"));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot make %s", qPrintable(file.fileName()));
        return filePath("plik") + "/";
    }

    // Every file and folder in it, hidden ones too.
    QStringList everything() const { return entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    // Made the working folder until the end.
    void enter() { folder_.enter(); }

private:
    stukniecia::testing::TemporaryFolder folder_;
};
