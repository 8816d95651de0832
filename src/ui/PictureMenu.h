#pragma once

#include <QObject>

class QAction;
class QKeySequence;
class QPoint;
class QString;

namespace stukniecia {

class ImageView;

// What the picture's menu offers at a moment of the run.
struct MenuState {
    bool pictureShown = false;
    bool runKnown = false;    // a run that the copied command makes again
    bool videoBusy = false;   // a video is being saved
    bool runGoing = false;    // started, not at its end
    bool paused = false;      // held by the menu's pause
    bool stepAllowed = false; // the run stands still, by the pause or the slider
    bool fullScreen = false;

    bool operator==(const MenuState&) const = default;
};

// The picture's context menu, opened by a right click on the picture or
// from the keyboard, each entry also a shortcut of the whole window: none
// that a control of the panel uses while it has the focus (arrows, page
// keys, Home and End, Space and Return, digits and the fields' editing keys,
// Qt's Ctrl+E, Ctrl+K and Ctrl+U on X11 among them), so each works wherever
// the focus is, in full screen too.
class PictureMenu : public QObject {
    Q_OBJECT

public:
    explicit PictureMenu(ImageView& image);

    QAction* savePicture() const { return savePicture_; } // "Zapisz obraz…"
    QAction* saveVideo() const { return saveVideo_; }     // "Zapisz film…"
    QAction* pause() const { return pause_; }             // "Wstrzymaj" / "Wznów"
    QAction* step() const { return step_; }               // "Następne stuknięcie"
    QAction* toEnd() const { return toEnd_; }             // "Do końca"
    QAction* fullScreen() const { return fullScreen_; }   // "Pełny ekran"
    QAction* smooth() const { return smooth_; }           // "Wygładzaj obraz"
    QAction* copyCommand() const { return copyCommand_; } // "Kopiuj polecenie"
    QAction* about() const { return about_; }             // "O programie"

    // Enables what can be done and names the pause by what it would do.
    void show(const MenuState& state);

    // Opens the menu at `global` (screen coordinates), as a right click does.
    void popUp(const QPoint& global);

private:
    QAction* entry(const QString& text, const QKeySequence& shortcut, const char* name);
    void separator();

    ImageView& image_;
    QAction* savePicture_ = nullptr;
    QAction* saveVideo_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* step_ = nullptr;
    QAction* toEnd_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* smooth_ = nullptr;
    QAction* copyCommand_ = nullptr;
    QAction* about_ = nullptr;
};

} // namespace stukniecia
