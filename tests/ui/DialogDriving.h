#pragma once

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

// Answers the windows a test opens that take over the event loop (a modal
// dialog, a message box, a popup menu), while it lives: the first answer is
// given to the first such window shown, the second to the next, and so on,
// each once its window is shown, from that window's own event loop,
// whatever else is queued. Nothing polls, so a window that comes late is
// still answered, and one that opens inside an answer (a question the
// answer's Return brings up) gets the next.
//
// Made before the window is opened, its deadline runs from then: when it
// passes, every such window still open is closed, so that a wrong or a
// missing answer fails the test instead of hanging it.
class WindowAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget& window)>;

    explicit WindowAnswers(std::vector<Answer> answers, int deadlineMs = 10'000)
        : answers_(answers.begin(), answers.end())
    {
        qApp->installEventFilter(this);
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, &WindowAnswers::closeEverything);
        deadline_.start(deadlineMs);
    }

    ~WindowAnswers() override { qApp->removeEventFilter(this); }

    bool allAnswered() const { return answers_.empty() && !deadlinePassed_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || answers_.empty())
            return false;
        auto* window = qobject_cast<QWidget*>(object);
        if (!window || !window->isWindow() || !takesOverTheLoop(*window))
            return false;
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        // Run once the window's own loop runs, not inside its show().
        QTimer::singleShot(0, window, [window, answer = std::move(answer)] { answer(*window); });
        return false;
    }

private:
    static bool takesOverTheLoop(const QWidget& window)
    {
        // Not the completion list a field may pop up while typing.
        return window.isModal() || qobject_cast<const QMenu*>(&window) != nullptr;
    }

    void closeEverything()
    {
        deadlinePassed_ = true;
        qWarning("a window was still open or never came when the test's deadline passed");
        answers_.clear();
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (int guard = 0; guard < 10; ++guard) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                break;
            modal->close();
        }
    }

    std::deque<Answer> answers_;
    QTimer deadline_;
    bool deadlinePassed_ = false;
};

// Runs `answer` in the modal dialog that `open` opens, once it is shown, and
// returns what `open` returned (see WindowAnswers). Further answers are for
// the windows opened after it, inside the dialog or once it is gone.
template <class Result>
Result answerDialog(const std::function<Result()>& open, const WindowAnswers::Answer& answer,
                    std::vector<WindowAnswers::Answer> then = {})
{
    then.insert(then.begin(), answer);
    WindowAnswers answers(std::move(then));
    Result result = open();
    if (!answers.allAnswered())
        QTest::qFail("not every window was answered in time", __FILE__, __LINE__);
    return result;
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
