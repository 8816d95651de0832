#include "ui/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace stukniecia {

namespace {

// Qt takes a plain QWidget for a client area and a QFrame for a border,
// which AT-SPI passes on as a "filler" and a "frame", the role of a
// top-level window: a screen reader would skip the picture as layout,
// hear the window as no window and the panel as one.
QAccessibleInterface* accessibleWithItsRole(const QString& className, QObject* object)
{
    struct ClassRole {
        const char* className;
        QAccessible::Role role;
    };
    static constexpr ClassRole roles[] = {
        {"stukniecia::TForm1", QAccessible::Window},
        {"stukniecia::Panel", QAccessible::Pane},
        {"stukniecia::ImageView", QAccessible::Graphic},
    };
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const ClassRole& known : roles) {
        if (className == QLatin1String(known.className))
            return new QAccessibleWidget(static_cast<QWidget*>(object), known.role);
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWithItsRole);
        return true;
    }();
    (void)installed;
}

} // namespace stukniecia
