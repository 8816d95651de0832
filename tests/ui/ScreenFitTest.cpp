#include "tests/ui/ScreenFitTest.h"

#include "app/WindowStartup.h"
#include "controls/ImageView.h"
#include "controls/PictureFit.h"
#include "controls/TrackBar.h"
#include "tests/support/FormChild.h"
#include "ui/TForm1.h"

#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdint>
#include <memory>
#include <vector>

using namespace stukniecia;

// Opened as the program opens it, the window, frame included, is no larger
// than the screen's available area.
void ScreenFitTest::theWindowOpensWithinTheScreen()
{
    TForm1 form(WindowOptions{100, 7});
    showWithinScreen(form);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("%1×%2 on %3×%4")
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
}

// Wherever the window stood, a start of 100 guests (a 1280 × 1024 picture)
// leaves the whole window, frame included, on the screen's available area,
// as large as that allows, and the picture as large as fits in it.
void ScreenFitTest::aStartKeepsTheWindowOnTheScreen_data()
{
    QTest::addColumn<QPoint>("fromCorner"); // where the window stood, from the area's bottom right
    QTest::newRow("top left") << QPoint(0, 0);
    QTest::newRow("near the bottom right") << QPoint(-300, -200);
}

void ScreenFitTest::aStartKeepsTheWindowOnTheScreen()
{
    QFETCH(QPoint, fromCorner);
    TForm1 form(WindowOptions{100, 7});
    child<TrackBar>(form, "TrackBar1")->setPosition(1000); // no ticks
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    form.move(fromCorner.isNull() ? available.topLeft() : available.bottomRight() + fromCorner);
    QTest::qWait(50);

    child<QPushButton>(form, "Button1")->click();
    QTRY_VERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())));
    QCOMPARE(form.frameGeometry().height(), available.height()); // 1113 is more than the screen holds

    // The picture as large as the view's device pixels hold: what is not
    // the window colour in the view's own pixels.
    ImageView& image = *child<ImageView>(form, "Image1");
    const qreal ratio = image.devicePixelRatioF();
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(image.size()) * ratio).toSize());
    const QRgb around = image.palette().window().color().rgb();
    QRect picture;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != around)
                picture |= QRect(x, y, 1, 1);
    QCOMPARE(picture, fitPicture(QSize(1280, 1024), shown.size()));
    QVERIFY(picture.height() == shown.height() || picture.width() == shown.width());
}

// A picture of exactly the view's device pixels is shown pixel for pixel,
// whatever the ratio of device to logical pixels.
void ScreenFitTest::aPictureOfTheViewsDevicePixelsIsShownPixelForPixel()
{
    ImageView view;
    view.resize(160, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QSize device = (QSizeF(view.size()) * view.devicePixelRatioF()).toSize();
    std::vector<Pixel> pixels(std::size_t(device.width()) * device.height());
    std::uint32_t state = 12345;
    for (Pixel& p : pixels) {
        state = state * 1103515245u + 12345u;
        p = 0xFF000000u | (state >> 8);
    }
    const Snapshot picture(std::make_shared<std::vector<Pixel>>(pixels), device.width(), device.height());
    view.setPicture(picture);

    const QImage expected(reinterpret_cast<const uchar*>(picture.bits()), device.width(), device.height(),
                          device.width() * 4, QImage::Format_RGB32);
    QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, expected);
}
