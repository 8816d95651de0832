#pragma once

#include "frames/FileName.h"

#include <QString>

#include <string>

namespace stukniecia {

// A file name between the file system's bytes and Qt's text, losing no byte
// (FileName.h): for the command line, the folder field and the dialogs.
inline QString fileNameText(const std::string& bytes)
{
    return QString::fromStdU16String(nameAsText(bytes));
}

inline std::string fileNameBytes(const QString& text)
{
    return nameAsBytes(text.toStdU16String());
}

// The name as a message shows it (shownName).
inline QString shownFileName(const QString& text)
{
    return QString::fromStdString(shownName(fileNameBytes(text)));
}

} // namespace stukniecia
