#include "ScreenFitTest.h"

#include "FormChild.h"
#include "ImageView.h"
#include "PictureFit.h"
#include "TForm1.h"
#include "TrackBar.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace stukniecia;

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

    const ImageView& image = *child<ImageView>(form, "Image1");
    QCOMPARE(image.pictureRect(), fitPicture(QSize(1280, 1024), image.size()));
    QVERIFY(image.pictureRect().height() == image.height() || image.pictureRect().width() == image.width());
}
