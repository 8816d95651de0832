#pragma once

#include <QString>
#include <QWidget>

// The form's component of that object name; the test cannot go on without it.
template <class T>
T* child(QWidget& form, const char* name)
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no component %s", name);
    return found;
}
