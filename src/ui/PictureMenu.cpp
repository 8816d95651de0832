/*
 * Keeps the menu as a list of actions on the image view itself: the order in which the constructor
 * adds them is the order of the menu. A right click and popUp() both read that list, so they show
 * the same entries. Later changes go through show(), which updates the actions in place from a
 * MenuState.
 */
#include "ui/PictureMenu.h"

#include "controls/ImageView.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace stukniecia {

PictureMenu::PictureMenu(ImageView& image) : QObject(&image), image_(image)
{
    savePicture_ = entry(tr("Zapisz obraz…"), Qt::CTRL | Qt::Key_S, "savePicture");
    saveVideo_ = entry(tr("Zapisz film…"), Qt::CTRL | Qt::SHIFT | Qt::Key_S, "saveVideo");
    separator();
    pause_ = entry(tr("Wstrzymaj"), Qt::CTRL | Qt::Key_P, "pause");
    step_ = entry(tr("Następne stuknięcie"), Qt::CTRL | Qt::Key_N, "step");
    // One clink is Ctrl+N, all that are left Ctrl+Shift+N.
    toEnd_ = entry(tr("Do końca"), Qt::CTRL | Qt::SHIFT | Qt::Key_N, "toEnd");
    separator();
    fullScreen_ = entry(tr("Pełny ekran"), Qt::Key_F11, "fullScreen");
    fullScreen_->setCheckable(true);
    smooth_ = entry(tr("Wygładzaj obraz"), Qt::CTRL | Qt::Key_G, "smooth");
    smooth_->setCheckable(true);
    separator();
    copyCommand_ = entry(tr("Kopiuj polecenie"), Qt::CTRL | Qt::SHIFT | Qt::Key_C, "copyCommand");
    about_ = entry(tr("O programie"), Qt::Key_F1, "about");
    image_.setContextMenuPolicy(Qt::ActionsContextMenu);
}

// A shortcut of the whole window; the menu shows it beside the entry.
QAction* PictureMenu::entry(const QString& text, const QKeySequence& shortcut, const char* name)
{
    // The image view is the parent and deletes the action, so the pointers kept by the menu need
    // no delete.
    auto* action = new QAction(text, &image_);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    image_.addAction(action);
    return action;
}

void PictureMenu::separator()
{
    auto* line = new QAction(&image_);
    line->setSeparator(true);
    image_.addAction(line);
}

void PictureMenu::show(const MenuState& state)
{
    savePicture_->setEnabled(state.pictureShown);
    saveVideo_->setEnabled(state.runKnown && !state.videoBusy);
    pause_->setEnabled(state.runGoing);
    pause_->setText(state.paused ? tr("Wznów") : tr("Wstrzymaj"));
    step_->setEnabled(state.stepAllowed);
    toEnd_->setEnabled(state.runGoing);
    // setChecked() can emit toggled but not triggered, so the window's full screen handler,
    // connected to triggered, does not run from here.
    fullScreen_->setChecked(state.fullScreen);
    copyCommand_->setEnabled(state.runKnown);
}

// The menu Qt opens for a right click, built from the same entries.
void PictureMenu::popUp(const QPoint& global)
{
    // Returns only once the menu has closed. The chosen action emits triggered itself, so the
    // result is not needed.
    QMenu::exec(image_.actions(), global, nullptr, &image_);
}

} // namespace stukniecia
