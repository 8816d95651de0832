#include "TForm1.h"

#include "FrameFiles.h"
#include "IconPixels.h"
#include "ImageView.h"
#include "ModelErrors.h"
#include "Panel.h"
#include "Random.h"
#include "Seating.h"
#include "Sequencer.h"
#include "SpinEdit.h"
#include "SystemErrorText.h"
#include "Timer.h"
#include "TrackBar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace stukniecia {

namespace {

// The layout is laid out in pixels at 96 dpi; Qt scales them with the screen.
constexpr int panelHeight = 89;
constexpr QSize designedClientSize(665, 561);

const QString caption = QStringLiteral(
    "Super hiper symulacja - ile potrzeba stuknięć kieliszków, aby każdy stuknął się z każdym");
const QString folderPickerCaption =
    QStringLiteral("Wybierz katalog docelowy dla zapisu plików graficznych z wyjścia programu.");

// Rendered from the SVG icon at build time, at the sizes desktops ask for.
QIcon programIcon()
{
    QIcon icon;
    for (const IconPixels& rendered : programIconPixels()) {
        const QImage image(reinterpret_cast<const uchar*>(rendered.pixels), rendered.size, rendered.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(const QString& text, QWidget* parent, const char* name, QPoint topLeft)
{
    auto* l = named(new QLabel(text, parent), name);
    l->move(topLeft);
    l->adjustSize(); // sized to its text
    return l;
}

QPushButton* button(const QString& text, QWidget* parent, const char* name, QRect geometry)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setGeometry(geometry);
    // Enter clicks the focused button, as Space does; in a plain window this
    // makes neither of them a default button.
    b->setAutoDefault(true);
    return b;
}

} // namespace

TForm1::TForm1(WindowOptions options, QWidget* parent) : QWidget(parent), options_(options)
{
    setUpForm();
    createImage();
    createPanel();
    createSaveGroup();
    Timer1 = named(new Timer(this), "Timer1");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Image1, 1);

    arrangeTabOrder();
    connectHandlers();
    errors_.run([this] { FormCreate(); });
    Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::setUpForm()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(designedClientSize);
}

void TForm1::createImage()
{
    Image1 = named(new ImageView(this), "Image1");
}

void TForm1::createPanel()
{
    Panel1 = named(new Panel(this), "Panel1");
    Panel1->setFixedHeight(panelHeight);

    // The labels end where the next control begins, in Tahoma as in the wider
    // faces a machine may have instead: Label1 8 px and Label2 1 px left of
    // the layout's 433 and 210.
    Label1 = label(QStringLiteral("Ilość biesiadników:"), Panel1, "Label1", {425, 8});
    Label2 = label(QStringLiteral("Szybkość:"), Panel1, "Label2", {209, 13});
    Button1 = button(QStringLiteral("Symuluj stuknięcia"), Panel1, "Button1", {8, 8, 177, 25});

    SpinEdit1 = named(new SpinEdit(Panel1), "SpinEdit1");
    SpinEdit1->setGeometry(528, 5, 65, 22);
    SpinEdit1->setValue(options_.guests);

    // 32 high, not 45: Qt draws the tick marks along the slider's bottom edge,
    // which at 45 would run through the save group's title.
    TrackBar1 = named(new TrackBar(Panel1), "TrackBar1");
    TrackBar1->setGeometry(264, 8, 150, 32);
}

void TForm1::createSaveGroup()
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Lokalizacja zapisu graficznych plików wyjściowych:"), Panel1),
                      "GroupBox1");
    // Qt's styles put the title above the frame, not on its top line, and keep
    // a margin inside it: the group is 4 px taller (47, not 43), its controls
    // start 19 px down, below the title (Edit1 3 px, Button2 4 px, CheckBox1
    // 1 px lower than laid out), and CheckBox1 ends inside the frame (157 px
    // wide, not 162).
    GroupBox1->setGeometry(8, 40, 585, 47);

    Edit1 = named(new QLineEdit(QString::fromStdString(defaultFolderText()), GroupBox1), "Edit1");
    Edit1->setGeometry(8, 19, 242, Edit1->sizeHint().height()); // height fitted to the font

    Button2 = button(QStringLiteral("Przeglądaj..."), GroupBox1, "Button2", {256, 19, 89, 25});

    CheckBox1 = named(new QCheckBox(QStringLiteral("Zapisuj wyjście na dysk"), GroupBox1), "CheckBox1");
    CheckBox1->setGeometry(425, 19, 157, 17);
}

void TForm1::arrangeTabOrder()
{
    setTabOrder(Button1, SpinEdit1);
    setTabOrder(SpinEdit1, TrackBar1);
    setTabOrder(TrackBar1, Edit1);
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, CheckBox1);
}

auto TForm1::guarded(void (TForm1::*handler)())
{
    return [this, handler] { errors_.run([this, handler] { (this->*handler)(); }); };
}

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));
    connect(Timer1, &Timer::tick, this, guarded(&TForm1::Timer1Timer));
    connect(TrackBar1, &TrackBar::changed, this, guarded(&TForm1::TrackBar1Change));
    connect(CheckBox1, &QCheckBox::toggled, this, guarded(&TForm1::CheckBox1Click));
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
        resize(bmp.width(), bmp.height() + Panel1->height());
        Edit1->setEnabled(false);
        bmp.prepare();
        seatGuests(scene_);
        wyswietlLudzi();
        scene_.resetSequencer();
        frameFailureReported_ = false;
        Timer1->setEnabled(true);
    } catch (const SeatingJam&) {
        abandonRun();
        throw;
    }
}

// A jam comes after the guests were partly reseated and the picture cleared:
// neither the simulation it replaces nor its own can go on ticking.
void TForm1::abandonRun()
{
    Timer1->setEnabled(false);
    Edit1->setEnabled(true);
}

void TForm1::Timer1Timer()
{
    SceneBitmap& bmp = bitmap();
    bmp.setBrushWhite();
    if (nextClink(scene_) == ClinkOutcome::Clink) {
        bmp.drawClink(scene_);
    } else {
        Timer1->setEnabled(false);
        Edit1->setEnabled(true);
        bmp.drawFinal(scene_);
    }
    showBitmap();
    saveFrame();
}

void TForm1::TrackBar1Change()
{
    Timer1->setInterval(TrackBar1->maximum() - TrackBar1->position());
}

void TForm1::Button2Click()
{
    QString folder = folderPicker_->pickFolder(this, folderPickerCaption);
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    Edit1->setText(folder);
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
        throw std::runtime_error("Nie ma obrazu symulacji: nie udało się go utworzyć przy uruchomieniu programu");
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
        const auto failure = frames_.write(Image1->picture(), Edit1->text().toStdString(), SpinEdit1->value(),
                                           scene_.licznik);
        if (failure)
            reportFrameFailure(*failure);
    } catch (...) {
        // Out of memory for the folder text or the message: the frame is
        // lost as it would be anyway, and there is no way left to say so.
    }
}

// Once per run, however many frames are lost: one box tells it all, where a
// box per tick would bury the window. The box runs a nested event loop in
// which the ticks go on; opened from the event queue once this tick is
// over, it never has a tick left half done beneath it.
void TForm1::reportFrameFailure(const FrameFailure& failure)
{
    if (frameFailureReported_)
        return;
    frameFailureReported_ = true;
    const QString message = QString::fromStdString(frameFailureMessage(failure));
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

} // namespace stukniecia
