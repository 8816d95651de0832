#include "ui/TForm1.h"

#include "controls/ImageView.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "controls/WindowFit.h"
#include "export/VideoFormat.h"
#include "failure/Failure.h"
#include "frames/FrameFiles.h"
#include "frames/SystemErrorText.h"
#include "model/ModelErrors.h"
#include "model/Random.h"
#include "model/Seating.h"
#include "model/Sequencer.h"
#include "ui/AccessibleRoles.h"
#include "ui/DialogSaveFilePicker.h"
#include "ui/ExportCommand.h"
#include "ui/FileNameText.h"
#include "ui/PictureFile.h"
#include "ui/PictureMenu.h"
#include "ui/VideoSaving.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace stukniecia {

namespace {

QString folderPickerCaption()
{
    return TForm1::tr("Wybierz katalog docelowy dla zapisu plików graficznych z wyjścia programu.");
}

QString videoKind(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::h264:
        return TForm1::tr("Film MP4 (H.264)");
    case VideoCodec::vp9:
        return TForm1::tr("Film WebM (VP9)");
    case VideoCodec::ffv1:
        return TForm1::tr("Film MKV bez strat (FFV1)");
    case VideoCodec::gif:
        return TForm1::tr("Animacja GIF");
    }
    return {};
}

// The export's kinds of video, in its order, the first the default.
QStringList videoNameFilters()
{
    QStringList filters;
    for (const VideoFormat& format : videoFormats())
        filters << QStringLiteral("%1 (*%2)").arg(videoKind(format.codec), QString::fromStdString(format.extension));
    return filters;
}

// ".mp4, .webm, .mkv lub .gif" in Polish
QString videoExtensions()
{
    QStringList extensions;
    for (const VideoFormat& format : videoFormats())
        extensions << QString::fromStdString(format.extension);
    const QString last = extensions.takeLast();
    return TForm1::tr("%1 lub %2").arg(extensions.join(QStringLiteral(", ")), last);
}

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TForm1::TForm1(WindowOptions options, QWidget* parent)
    : QWidget(parent), options_(options), saveFilePicker_(std::make_unique<DialogSaveFilePicker>())
{
    installAccessibleRoles();
    static_cast<FormLayout&>(*this) = layOutForm(*this);
    SpinEdit1->setValue(options_.guests);
    menu_ = new PictureMenu(*Image1);
    Timer1 = named(new Timer(this), "Timer1");
    videoSaving_ = new VideoSaving(this);
    leaveFullScreen_ = windowKey(Qt::Key_Escape, "leaveFullScreen");
    openMenu_ = windowKey(Qt::SHIFT | Qt::Key_F10, "openMenu");
    Image1->setAccessibleName(tr("Obraz symulacji"));
    describeLater_.setSingleShot(true);
    menu_->smooth()->setChecked(options_.smooth);
    Image1->setSmooth(options_.smooth);
    connectHandlers();
    errors_.run([this] { FormCreate(); });
    if (options_.fullScreen)
        fullScreenClick();
    showRunState();
    Button1->setFocus();
}

// A key of the whole window that is no entry of the menu.
QAction* TForm1::windowKey(const QKeySequence& key, const char* name)
{
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

TForm1::~TForm1() = default;

// After every handler, also one that failed, the menu shows what can be done.
auto TForm1::guarded(void (TForm1::*handler)())
{
    return [this, handler] {
        errors_.run([this, handler] { (this->*handler)(); });
        errors_.run([this] { showRunState(); });
    };
}

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));
    connect(Timer1, &Timer::tick, this, guarded(&TForm1::Timer1Timer));
    connect(TrackBar1, &TrackBar::changed, this, guarded(&TForm1::TrackBar1Change));
    connect(CheckBox1, &QCheckBox::toggled, this, guarded(&TForm1::CheckBox1Click));
    connect(menu_->savePicture(), &QAction::triggered, this, guarded(&TForm1::savePictureClick));
    connect(menu_->saveVideo(), &QAction::triggered, this, guarded(&TForm1::saveVideoClick));
    connect(videoSaving_, &VideoSaving::finished, this, guarded(&TForm1::videoFinished));
    connect(menu_->pause(), &QAction::triggered, this, guarded(&TForm1::pauseClick));
    connect(menu_->step(), &QAction::triggered, this, guarded(&TForm1::stepClick));
    connect(menu_->copyCommand(), &QAction::triggered, this, guarded(&TForm1::copyCommandClick));
    connect(menu_->toEnd(), &QAction::triggered, this, guarded(&TForm1::toEndClick));
    connect(menu_->fullScreen(), &QAction::triggered, this, guarded(&TForm1::fullScreenClick));
    connect(Image1, &ImageView::doubleClicked, this, guarded(&TForm1::fullScreenClick));
    connect(leaveFullScreen_, &QAction::triggered, this, guarded(&TForm1::leaveFullScreen));
    connect(menu_->smooth(), &QAction::triggered, this, guarded(&TForm1::smoothClick));
    connect(menu_->about(), &QAction::triggered, this, guarded(&TForm1::aboutClick));
    connect(openMenu_, &QAction::triggered, this, guarded(&TForm1::openMenuFromKeyboard));
    connect(&describeLater_, &QTimer::timeout, this, guarded(&TForm1::announceDescription));
}

void TForm1::FormCreate()
{
    if (options_.seed)
        RandSeed(*options_.seed);
    else
        Randomize();
    bmp_.emplace();
}

void TForm1::Button1Click()
{
    SceneBitmap& bmp = bitmap();
    // A refusal (a count that can never be seated) or a negative count fails
    // here, before anything has changed: a running simulation goes on.
    scene_.resizeTable(SpinEdit1->value());
    try {
        TrackBar1Change();
        scene_.sizeScene(SpinEdit1->value());
        bmp.setSize(scene_.width, scene_.height);
        // No larger than the screen holds, as the system keeps windows; the
        // picture is then shown as large as fits. Full screen stays so.
        if (!fullScreen_)
            resizeWithinScreen(*this, QSize(bmp.width(), bmp.height() + Panel1->height()));
        Edit1->setEnabled(false);
        // What the start finds shows in its picture, so it is part of what
        // makes the run again.
        const StartColours start = bmp.startColours();
        bmp.prepare();
        // Where the source stands now is the seed that seats this run again.
        const RunRecipe run{static_cast<std::int32_t>(scene_.mans.size()), randomSeedNow(), start};
        seatGuests(scene_);
        run_ = run;
        wyswietlLudzi();
        scene_.resetSequencer();
        frameFailureReported_ = false;
        paused_ = false;
        Timer1->setEnabled(true);
        describePicture();
    } catch (const SeatingJam&) {
        abandonRun();
        throw;
    }
}

// A jam comes after the guests were partly reseated and the picture cleared:
// neither the simulation it replaces nor its own can go on ticking, or be
// made again.
void TForm1::abandonRun()
{
    Timer1->setEnabled(false);
    paused_ = false;
    run_.reset();
    Edit1->setEnabled(true);
}

// Started and not yet at its end, ticking or paused.
bool TForm1::runGoing() const
{
    return Timer1->enabled() || paused_;
}

// The image control lets go of the picture while the tick draws, so that the
// bitmap draws in place rather than copying the whole picture first; nothing
// paints before the tick hands the new picture over. A tick that fails half
// way shows what it drew, as a failed handler leaves what it did.
void TForm1::Timer1Timer()
{
    SceneBitmap& bmp = bitmap();
    Image1->releasePicture();
    try {
        bmp.setBrushWhite();
        if (nextClink(scene_) == ClinkOutcome::Clink) {
            bmp.drawClink(scene_);
        } else {
            Timer1->setEnabled(false);
            paused_ = false;
            Edit1->setEnabled(true);
            bmp.drawFinal(scene_);
        }
    } catch (...) {
        showBitmap();
        throw;
    }
    showBitmap();
    describePicture();
    saveFrame();
}

void TForm1::TrackBar1Change()
{
    Timer1->setInterval(TrackBar1->maximum() - TrackBar1->position());
}

void TForm1::Button2Click()
{
    QString folder = folderPicker_->pickFolder(this, folderPickerCaption());
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    Edit1->setText(folder);
}

void TForm1::savePictureClick()
{
    // The picture when asked for; the run goes on behind the dialog.
    const Snapshot picture = Image1->picture();
    if (picture.isNull())
        return;
    const QString path = saveFilePicker_->pickSaveFile(
        this, {tr("Zapisz obraz"), {tr("Obraz PNG (*.png)"), tr("Obraz BMP (*.bmp)"), tr("Obraz JPEG (*.jpg *.jpeg)")},
               QStringLiteral("stukniecia-%1-%2.png").arg(scene_.mans.size()).arg(scene_.licznik)});
    if (path.isEmpty())
        return;
    savePictureFile(picture, path);
}

// The command line's video of the run last started, whatever point the
// window has reached in it, at the window's pace now.
void TForm1::saveVideoClick()
{
    if (!run_ || videoSaving_->busy())
        return;
    const RunRecipe run = runAtThisPace();
    const QString path = saveFilePicker_->pickSaveFile(
        this, {tr("Zapisz film"), videoNameFilters(), QStringLiteral("stukniecia-%1.mp4").arg(run.guests)});
    if (path.isEmpty())
        return;
    if (!videoFormatFor(path.toStdString()))
        throw Failure(
            tr("Nie zapisano filmu %1: film może być plikiem %2.").arg(path, videoExtensions()).toStdString());
    videoSaving_->start(run, path);
}

// A failure is told as a lost frame is; a cancelled video leaves nothing
// to tell.
void TForm1::videoFinished()
{
    if (!videoSaving_->failure().isEmpty())
        throw Failure(videoSaving_->failure().toStdString());
}

// A video being made is not lost by closing the window without a word.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (videoSaving_->mayClose())
        event->accept();
    else
        event->ignore();
}

RunRecipe TForm1::runAtThisPace() const
{
    RunRecipe run = *run_;
    run.paceMs = Timer1->interval();
    return run;
}

// The menu's pause holds the timer off; the slider is left where it is, and
// its own pause at the right end holds on when the run is resumed.
void TForm1::pauseClick()
{
    if (!runGoing())
        return;
    paused_ = !paused_;
    Timer1->setEnabled(!paused_);
}

// One tick of a run that stands still, by the menu's pause or the slider's.
void TForm1::stepClick()
{
    if (!stepAllowed())
        return;
    Timer1Timer();
}

bool TForm1::stepAllowed() const
{
    return runGoing() && (paused_ || Timer1->interval() == 0);
}

// Every clink left, each a tick (its frame written when saving is on), the
// final picture shown at the end.
void TForm1::toEndClick()
{
    while (runGoing())
        Timer1Timer();
}

// The panel hides and the picture fills the screen, at 1:1 where it fits;
// the run goes on.
void TForm1::fullScreenClick()
{
    if (fullScreen_) {
        leaveFullScreen();
        return;
    }
    fullScreen_ = true;
    wasMaximized_ = isMaximized();
    normalGeometry_ = geometry();
    showFullScreenState();
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    // What a window manager does for a full-screen window, done where none
    // runs (a kiosk, a bare X server): the whole screen.
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
}

void TForm1::leaveFullScreen()
{
    if (!fullScreen_)
        return;
    fullScreen_ = false;
    showFullScreenState();
    setWindowState((windowState() & ~Qt::WindowFullScreen) | (wasMaximized_ ? Qt::WindowMaximized : Qt::WindowNoState));
    if (!wasMaximized_)
        setGeometry(normalGeometry_);
}

void TForm1::showFullScreenState()
{
    Panel1->setVisible(!fullScreen_);
    Image1->setAtMostOneToOne(fullScreen_);
    leaveFullScreen_->setEnabled(fullScreen_);
}

// Full screen left by the desktop's own means (its key, a window manager)
// brings the panel back as Esc does.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && fullScreen_ && !(windowState() & Qt::WindowFullScreen) &&
        isVisible()) {
        fullScreen_ = false;
        showFullScreenState();
        errors_.run([this] { showRunState(); });
    }
}

void TForm1::smoothClick()
{
    Image1->setSmooth(menu_->smooth()->isChecked());
}

// The Menu key gives the focused control its own menu where it has one (the
// fields' editing menu); from any other, the picture's.
void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    errors_.run([this] { openMenuFromKeyboard(); });
}

void TForm1::openMenuFromKeyboard()
{
    menu_->popUp(Image1->mapToGlobal(Image1->pictureRect().center()));
}

void TForm1::aboutClick()
{
    auto* box = new QMessageBox(QMessageBox::Information, tr("O programie"),
                                tr("Stukniecia %1\n\n"
                                   "Ile stuknięć kieliszków potrzeba, aby każdy biesiadnik stuknął się z każdym?\n\n"
                                   "Licencja: GPL-3.0-or-later (GNU General Public License, wersja 3 lub "
                                   "późniejsza).\n\n"
                                   "Bez okna ten sam przebieg zapisuje film lub klatki, np. stukniecia --guests 30 "
                                   "--seed 7 --video stukniecia.mp4; „Kopiuj polecenie” daje polecenie tego "
                                   "przebiegu.")
                                    .arg(QStringLiteral(STUKNIECIA_VERSION)),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("about"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open(); // the run goes on while it is read
}

void TForm1::copyCommandClick()
{
    if (run_)
        QGuiApplication::clipboard()->setText(reproducingCommand(runAtThisPace(), QCoreApplication::applicationFilePath()));
}

void TForm1::showRunState()
{
    MenuState state;
    state.pictureShown = !Image1->picture().isNull();
    state.runKnown = run_.has_value();
    state.videoBusy = videoSaving_->busy();
    state.runGoing = runGoing();
    state.paused = paused_;
    state.stepAllowed = stepAllowed();
    state.fullScreen = fullScreen_;
    const int pace = TrackBar1->maximum() - TrackBar1->position();
    if (shownRunState_ == std::pair(state, pace))
        return;
    shownRunState_ = std::pair(state, pace);
    menu_->show(state);
    Image1->setNotice(pauseNotice());
    TrackBar1->setToolTip(pace > 0 ? tr("%1 ms na stuknięcie").arg(pace)
                                   : tr("Symulacja stoi: przesuń suwak w lewo, aby ruszyła"));
}

// How to go on, while the run stands still.
QString TForm1::pauseNotice() const
{
    const auto key = [](const QAction* action) { return action->shortcut().toString(QKeySequence::NativeText); };
    if (!stepAllowed())
        return {};
    if (paused_)
        return tr("Wstrzymano. %1: wznów, %2: następne stuknięcie, %3: do końca")
            .arg(key(menu_->pause()), key(menu_->step()), key(menu_->toEnd()));
    return tr("Wstrzymano suwakiem „Szybkość”: przesuń go w lewo, aby wznowić. %1: następne stuknięcie")
        .arg(key(menu_->step()));
}

// The picture's caption as its description, at most once a second while
// the run goes (a screen reader would fall behind a thousand a second), the
// last one always. The text is made only when it is told: then it is the
// caption of that moment.
void TForm1::describePicture()
{
    constexpr int spacingMs = 1000;
    if (!runGoing() || !described_.isValid() || described_.elapsed() >= spacingMs)
        announceDescription();
    else if (!describeLater_.isActive())
        describeLater_.start(int(spacingMs - described_.elapsed()));
}

void TForm1::announceDescription()
{
    describeLater_.stop();
    described_.start();
    Image1->setAccessibleDescription(pictureDescription());
}

QString TForm1::pictureDescription() const
{
    if (!runGoing())
        return tr("Koniec symulacji. Ilość stuknięć=%1").arg(scene_.licznik);
    if (scene_.licznik > 0)
        return tr("Stuknięcia: %1").arg(scene_.licznik);
    return tr("Biesiadników przy stole: %1").arg(scene_.mans.size());
}

void TForm1::wyswietlLudzi()
{
    bitmap().drawGuests(scene_);
    showBitmap();
}

void TForm1::showBitmap()
{
    Image1->setPicture(bitmap().snapshot());
}

// FormCreate makes the picture. When it failed (and said so), whatever would
// draw fails too, with its own message, rather than touch a picture that is
// not there.
SceneBitmap& TForm1::bitmap()
{
    if (!bmp_)
        throw Failure(
            tr("Nie ma obrazu symulacji: nie udało się go utworzyć przy uruchomieniu programu").toStdString());
    return *bmp_;
}

// Ticking the box again asks for the frames anew, so a frame lost from then
// on is told anew.
void TForm1::CheckBox1Click()
{
    if (CheckBox1->isChecked())
        frameFailureReported_ = false;
}

// A frame that cannot be written is skipped and the simulation goes on, each
// later tick trying its own frame; the first one lost is told to the user.
void TForm1::saveFrame() noexcept
{
    if (!CheckBox1->isChecked())
        return;
    try {
        frames_.write(Image1->picture(), fileNameBytes(Edit1->text()), SpinEdit1->value(), scene_.licznik);
    } catch (const Failure& failure) {
        reportFrameFailure(QString::fromStdString(failure.what()));
    } catch (...) {
        // Out of memory for the folder text or the message: the frame is
        // lost as it would be anyway, and there is no way left to say so.
    }
}

// Once per run, however many frames are lost: one box tells it all, where a
// box per tick would bury the window. The box runs a nested event loop in
// which the ticks go on; opened from the event queue once this tick is
// over, it never has a tick left half done beneath it.
void TForm1::reportFrameFailure(const QString& message)
{
    if (frameFailureReported_)
        return;
    frameFailureReported_ = true;
    QMetaObject::invokeMethod(this, [this, message] { errors_.show(message); }, Qt::QueuedConnection);
}

void TForm1::setFolderPicker(std::unique_ptr<FolderPicker> picker)
{
    folderPicker_ = std::move(picker);
}

void TForm1::setErrorDisplay(std::unique_ptr<ErrorDisplay> display)
{
    errors_.setDisplay(std::move(display));
}

void TForm1::setSaveFilePicker(std::unique_ptr<SaveFilePicker> picker)
{
    saveFilePicker_ = std::move(picker);
}

void TForm1::setExportProgram(QString program)
{
    videoSaving_->setProgram(std::move(program));
}

} // namespace stukniecia
