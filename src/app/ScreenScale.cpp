#include "app/ScreenScale.h"

#include "failure/Failure.h"
#include "frames/FileName.h"
#include "language/Translation.h"

#include <QByteArray>
#include <QList>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>

namespace stukniecia {

namespace {

constexpr double smallestScale = 0.5;
constexpr const char* scaleVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"};

[[noreturn]] void refuse(const std::string& why)
{
    throw Failure(withArguments(translated("ScreenScale", "nie można otworzyć okna: %1"), {why}));
}

std::string shownVariable(const char* variable, const QByteArray& value)
{
    return variable + ('=' + shownName(value.toStdString()));
}

// One factor as Qt reads it (QByteArray::toDouble: C numbers, with a point,
// spaces around allowed); `shown` the whole variable it is in.
void refuseUnusableFactor(const std::string& shown, const QByteArray& value)
{
    bool read = false;
    const double factor = value.toDouble(&read);
    const std::string factorText = shownName(value.toStdString());
    if (!read)
        refuse(withArguments(translated("ScreenScale", "%1: „%2” to nie liczba, którą odczyta Qt (ułamek z kropką, "
                                                       "np. 1.5)"),
                             {shown, factorText}));
    if (!std::isfinite(factor))
        refuse(withArguments(translated("ScreenScale", "%1: skala %2 nie jest skończoną liczbą"), {shown, factorText}));
    if (factor < smallestScale)
        refuse(withArguments(translated("ScreenScale", "%1: skala %2 jest za mała: najmniejsza to 0.5 (przy mniejszej "
                                                       "teksty okna mają poniżej 6 pikseli wysokości)"),
                             {shown, factorText}));
}

// "QT_SCALE_FACTOR=10, QT_SCREEN_SCALE_FACTORS=2": those set, as given.
std::string askedScales()
{
    std::string asked;
    for (const char* variable : scaleVariables) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        if (!asked.empty())
            asked += ", ";
        asked += shownVariable(variable, value);
    }
    return asked;
}

std::string scaleText(double scale)
{
    return QString::number(scale).toStdString();
}

} // namespace

void refuseUnusableScale()
{
    const QByteArray whole = qgetenv("QT_SCALE_FACTOR");
    if (!whole.isEmpty())
        refuseUnusableFactor(shownVariable("QT_SCALE_FACTOR", whole), whole);
    // Factors in the screens' order, or NAME=FACTOR for a screen by name.
    const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    for (const QByteArray& entry : screens.split(';')) {
        if (!entry.isEmpty())
            refuseUnusableFactor(shownVariable("QT_SCREEN_SCALE_FACTORS", screens),
                                 entry.mid(entry.lastIndexOf('=') + 1));
    }
}

void refuseScaleTooLargeFor(const QWidget& window)
{
    const std::string asked = askedScales();
    const QScreen* screen = window.screen();
    if (asked.empty() || !screen)
        return;
    const QSize smallest = window.minimumSize();
    const QSize room = screen->availableGeometry().size();
    if (smallest.width() <= room.width() && smallest.height() <= room.height())
        return;
    // QT_SCALE_FACTOR multiplies whatever else scales the screen (its
    // factor here, the desktop's own, as X11's Xft.dpi): the largest that
    // fits is its value times what the screen holds more. The screen's
    // logical size is rounded to whole pixels, which at a large scale are
    // large: one decimal, rounded down, is a scale that fits.
    const double scale = screen->devicePixelRatio();
    const double holds = std::min(double(room.width()) / smallest.width(), double(room.height()) / smallest.height());
    const auto largest = [holds](double now) { return scaleText(std::floor(now * holds * 10) / 10); };
    const QByteArray whole = qgetenv("QT_SCALE_FACTOR");
    if (!whole.isEmpty())
        refuse(withArguments(translated("ScreenScale", "przy skali %1 (%2) okno nie mieści się na ekranie; ten ekran "
                                                       "mieści je przy QT_SCALE_FACTOR do %3"),
                             {scaleText(scale), asked, largest(whole.toDouble())}));
    refuse(withArguments(translated("ScreenScale", "przy skali %1 (%2) okno nie mieści się na ekranie; ten ekran "
                                                   "mieści je przy skali do %3"),
                         {scaleText(scale), asked, largest(scale)}));
}

} // namespace stukniecia
