#include "ui/FormLayout.h"

#include "controls/ImageView.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/TrackBar.h"
#include "frames/FrameFiles.h"
#include "ui/FileNameText.h"
#include "ui/IconPixels.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace stukniecia {

namespace {

// Texts are translated in the window's own context.
// The layout is laid out in pixels at 96 dpi; Qt scales them with the screen.
constexpr int panelHeight = 89;
constexpr QSize designedClientSize(665, 561);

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

void setUpWindow(QWidget& form)
{
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QCoreApplication::translate(
        "stukniecia::TForm1",
        "Super hiper symulacja - ile potrzeba stuknięć kieliszków, aby każdy stuknął się z każdym"));
    form.setWindowIcon(programIcon());
    form.setFont(QFont(QStringLiteral("Tahoma"), 8));
    form.resize(designedClientSize);
}

void layOutPanel(FormLayout& c, QWidget& form)
{
    c.Panel1 = named(new Panel(&form), "Panel1");
    c.Panel1->setFixedHeight(panelHeight);

    // The labels end where the next control begins, in Tahoma as in the wider
    // faces a machine may have instead: Label1 8 px and Label2 1 px left of
    // the layout's 433 and 210.
    const QString count = QCoreApplication::translate("stukniecia::TForm1", "Ilość biesiadników:");
    const QString pace = QCoreApplication::translate("stukniecia::TForm1", "Szybkość:");
    const QString start = QCoreApplication::translate("stukniecia::TForm1", "Symuluj stuknięcia");
    c.Label1 = label(count, c.Panel1, "Label1", {425, 8});
    c.Label2 = label(pace, c.Panel1, "Label2", {209, 13});
    c.Button1 = button(start, c.Panel1, "Button1", {8, 8, 177, 25});

    c.SpinEdit1 = named(new SpinEdit(c.Panel1), "SpinEdit1");
    c.SpinEdit1->setGeometry(528, 5, 65, 22);

    // 32 high, not 45: Qt draws the tick marks along the slider's bottom edge,
    // which at 45 would run through the save group's title.
    c.TrackBar1 = named(new TrackBar(c.Panel1), "TrackBar1");
    c.TrackBar1->setGeometry(264, 8, 150, 32);

    // A screen reader names each control by the label beside it.
    c.Label1->setBuddy(c.SpinEdit1);
    c.Label2->setBuddy(c.TrackBar1);
}

void layOutSaveGroup(FormLayout& c)
{
    const QString where =
        QCoreApplication::translate("stukniecia::TForm1", "Lokalizacja zapisu graficznych plików wyjściowych:");
    c.GroupBox1 = named(new QGroupBox(where, c.Panel1), "GroupBox1");
    // Qt's styles put the title above the frame, not on its top line, and keep
    // a margin inside it: the group is 4 px taller (47, not 43), its controls
    // start 19 px down, below the title (Edit1 3 px, Button2 4 px, CheckBox1
    // 1 px lower than laid out), and CheckBox1 ends inside the frame (157 px
    // wide, not 162).
    c.GroupBox1->setGeometry(8, 40, 585, 47);

    c.Edit1 = named(new QLineEdit(fileNameText(defaultFolderText()), c.GroupBox1), "Edit1");
    c.Edit1->setGeometry(8, 19, 242, c.Edit1->sizeHint().height()); // height fitted to the font

    const QString browse = QCoreApplication::translate("stukniecia::TForm1", "Przeglądaj...");
    c.Button2 = button(browse, c.GroupBox1, "Button2", {256, 19, 89, 25});

    const QString save = QCoreApplication::translate("stukniecia::TForm1", "Zapisuj wyjście na dysk");
    c.CheckBox1 = named(new QCheckBox(save, c.GroupBox1), "CheckBox1");
    c.CheckBox1->setGeometry(425, 19, 157, 17);
}

void arrangeTabOrder(const FormLayout& c)
{
    QWidget::setTabOrder(c.Button1, c.SpinEdit1);
    QWidget::setTabOrder(c.SpinEdit1, c.TrackBar1);
    QWidget::setTabOrder(c.TrackBar1, c.Edit1);
    QWidget::setTabOrder(c.Edit1, c.Button2);
    QWidget::setTabOrder(c.Button2, c.CheckBox1);
}

// The panel's controls are placed by hand, so nothing would stop a narrow
// window from cutting them off: it keeps them whole, with the margin the
// layout has on their left, and a row of the picture below.
void keepPanelWhole(QWidget& form, const FormLayout& c)
{
    const QRect controls = c.Panel1->childrenRect();
    form.setMinimumSize(controls.right() + 1 + controls.left(), c.Panel1->height() + 1);
}

} // namespace

FormLayout layOutForm(QWidget& form)
{
    FormLayout c;
    setUpWindow(form);
    c.Image1 = named(new ImageView(&form), "Image1");
    layOutPanel(c, form);
    layOutSaveGroup(c);

    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(c.Panel1);
    layout->addWidget(c.Image1, 1);

    arrangeTabOrder(c);
    keepPanelWhole(form, c);
    return c;
}

} // namespace stukniecia
