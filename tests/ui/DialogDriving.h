#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `answer` in the modal dialog that `open` opens, once it is shown, and
// returns what `open` returned. A dialog the answer left open is closed, so
// that a wrong answer fails the test instead of hanging it.
template <class Result>
Result answerDialog(const std::function<Result()>& open, const std::function<void(QWidget& dialog)>& answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }, 5000))
            return;
        if (QTest::qWaitForWindowExposed(dialog))
            answer(*dialog);
        QTimer::singleShot(2000, dialog, [dialog] { dialog->close(); });
    });
    return open();
}

// Types into the dialog's focused field as a user does: only once the dialog
// is active and the field has the keyboard (before that, a file dialog writes
// what its views select into the field, over what is being typed); the
// completion list that may open while typing is closed before Return.
inline void typeAndReturn(QWidget& dialog, const QString& text)
{
    if (!QTest::qWaitForWindowActive(&dialog))
        return;
    QWidget* field = dialog.focusWidget();
    if (!field || !QTest::qWaitFor([field] { return field->hasFocus(); }))
        return;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
}
