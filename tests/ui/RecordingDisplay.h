#pragma once

#include "ui/ErrorDisplay.h"

#include <QString>

#include <vector>

struct ShownError {
    QString title;
    QString text;
};

// Stands in for the error box: notes what it would show.
class RecordingDisplay : public stukniecia::ErrorDisplay {
public:
    explicit RecordingDisplay(std::vector<ShownError>& log) : log_(log) {}
    void showError(QWidget*, const QString& title, const QString& text) override { log_.push_back({title, text}); }

private:
    std::vector<ShownError>& log_;
};
