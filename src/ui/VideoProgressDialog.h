#pragma once

#include <QProgressDialog>
#include <QString>

#include <cstdint>

namespace stukniecia {

// How far a video has come while it is made: its file, the share done in
// the bar, an estimate of the time left below it, and "Anuluj", which stops
// it (as do Escape and closing the dialog); then that it is saved. It holds
// nothing else up: it sits in the window's bottom right corner, off the
// middle of the picture, and the window and its run go on beside it.
class VideoProgressDialog : public QProgressDialog {
    Q_OBJECT

public:
    VideoProgressDialog(QWidget* parent, const QString& path);

    // `done` of `total` frames after `elapsedSeconds`; total 0 while the
    // file is not open yet.
    void showProgress(std::int64_t done, std::int64_t total, double elapsedSeconds);

    // "Zapisano film …", or `sentence` of a video kept up to where it was
    // stopped, for a while, with "Zamknij" in place of "Anuluj".
    void showSaved(const QString& sentence = {});

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString path_;
};

// "Zostało około 5 s", "… 1 min 20 s", "… 2 godz. 3 min": the time left at
// the pace so far, rounded up to a whole second; "Szacowanie pozostałego
// czasu…" until there is a pace to go by.
QString timeLeftText(std::int64_t done, std::int64_t total, double elapsedSeconds);

} // namespace stukniecia
