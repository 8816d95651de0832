#pragma once

#include "ui/FolderPicker.h"
#include "ui/SaveFilePicker.h"

#include <QString>

#include <functional>
#include <vector>

// Stand in for the dialogs, which would block the tests: each call notes its
// caption, runs `whileOpen` as the dialog would be open, and answers with the
// first of the queued texts, or cancels when none is left.
class ScriptedAnswers {
public:
    ScriptedAnswers(std::vector<QString>& answers, std::vector<QString>& captions)
        : answers_(answers), captions_(captions)
    {
    }

    std::function<void()> whileOpen;

protected:
    QString answer(const QString& caption)
    {
        captions_.push_back(caption);
        if (whileOpen)
            whileOpen();
        if (answers_.empty())
            return {};
        QString next = answers_.front();
        answers_.erase(answers_.begin());
        return next;
    }

private:
    std::vector<QString>& answers_;
    std::vector<QString>& captions_;
};

class ScriptedFolderPicker : public stukniecia::FolderPicker, public ScriptedAnswers {
public:
    using ScriptedAnswers::ScriptedAnswers;
    QString pickFolder(QWidget*, const QString& caption) override { return answer(caption); }
};

class ScriptedSavePicker : public stukniecia::SaveFilePicker, public ScriptedAnswers {
public:
    using ScriptedAnswers::ScriptedAnswers;
    QString pickSaveFile(QWidget*, const stukniecia::SaveFileRequest& request) override
    {
        return answer(request.caption);
    }
};
