#pragma once

#include "frames/FrameWriter.h"
#include "model/Scene.h"
#include "render/SceneBitmap.h"
#include "ui/DialogFolderPicker.h"
#include "ui/ErrorHandler.h"
#include "ui/FormLayout.h"
#include "ui/PictureMenu.h"
#include "export/RunRecipe.h"
#include "ui/SaveFilePicker.h"
#include "ui/WindowOptions.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QContextMenuEvent;
class QKeySequence;

namespace stukniecia {

class PictureMenu;
class Timer;
class VideoSaving;

// The program's one window: the guest count, the pace and where frames go in
// the panel on top, the picture below it. Every component carries its name
// from the layout as its object name too.
class TForm1 : public QWidget, private FormLayout {
    Q_OBJECT

public:
    explicit TForm1(WindowOptions options = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // Event handlers. They throw on failure; connected, each runs inside the
    // application's error handler.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    void TrackBar1Change();
    void CheckBox1Click();
    // A video asked for by "Zapisz film…" is done, cancelled or failed.
    void videoFinished();

    // The picture's context menu, each entry also a shortcut of the window.
    void savePictureClick(); // "Zapisz obraz…"
    void saveVideoClick();   // "Zapisz film…"
    void pauseClick();       // "Wstrzymaj" / "Wznów"
    void stepClick();        // "Następne stuknięcie"
    void toEndClick();       // "Do końca"
    void fullScreenClick();  // "Pełny ekran", also a double click on the picture
    void leaveFullScreen();  // Esc in full screen
    void smoothClick();      // "Wygładzaj obraz"
    void copyCommandClick(); // "Kopiuj polecenie"
    void aboutClick();       // "O programie"
    // Shift+F10, and the Menu key on a control without a menu of its own.
    void openMenuFromKeyboard();

    // Draws every guest and shows the picture.
    void wyswietlLudzi();

    // Tests put scripted dialogs in place of the real ones and read the
    // simulation back.
    void setFolderPicker(std::unique_ptr<FolderPicker> picker);
    void setErrorDisplay(std::unique_ptr<ErrorDisplay> display);
    void setSaveFilePicker(std::unique_ptr<SaveFilePicker> picker);
    void setExportProgram(QString program);
    const Scene& scene() const { return scene_; }
    // The run last started; empty before the first start and after a jam.
    const std::optional<RunRecipe>& run() const { return run_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectHandlers();
    QAction* windowKey(const QKeySequence& key, const char* name);
    void showFullScreenState();
    QString pauseNotice() const;
    void describePicture();
    void announceDescription();
    QString pictureDescription() const;

    auto guarded(void (TForm1::*handler)());
    void abandonRun();
    RunRecipe runAtThisPace() const;
    bool runGoing() const;
    bool stepAllowed() const;
    void showRunState();
    void showBitmap();
    SceneBitmap& bitmap();
    void saveFrame() noexcept;
    void reportFrameFailure(const QString& message);

    // The visual components are the layout's (FormLayout); the timer is
    // not visual.
    Timer* Timer1 = nullptr;

    PictureMenu* menu_ = nullptr;
    QAction* leaveFullScreen_ = nullptr;
    QAction* openMenu_ = nullptr;

    WindowOptions options_;
    ErrorHandler errors_{this};
    std::unique_ptr<FolderPicker> folderPicker_ = std::make_unique<DialogFolderPicker>();
    std::unique_ptr<SaveFilePicker> saveFilePicker_;
    VideoSaving* videoSaving_ = nullptr;
    Scene scene_;
    std::optional<SceneBitmap> bmp_; // made by FormCreate
    FrameWriter frames_;
    std::optional<RunRecipe> run_;
    // Held by the menu's pause, not by the slider: the timer is off until
    // the menu resumes the run.
    bool paused_ = false;
    // The user has been told of a lost frame since the run started or the
    // check box was last ticked.
    bool frameFailureReported_ = false;
    bool fullScreen_ = false;
    bool wasMaximized_ = false; // before full screen
    QRect normalGeometry_;
    // What the menu, the pause notice and the slider's tooltip show now, and
    // the pace they were shown for: a tick that changes none of them (most
    // do not) passes them by, where setting them again cost a few thousand
    // instructions a tick.
    std::optional<std::pair<MenuState, int>> shownRunState_;
    // When a screen reader was last told the picture's caption (at most once
    // a second while the run goes, and always its last).
    QElapsedTimer described_;
    QTimer describeLater_;
};

} // namespace stukniecia
