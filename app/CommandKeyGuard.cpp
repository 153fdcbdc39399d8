// The main window's command keys, kept from its text fields and lists.
#include "app/CommandKeyGuard.h"
#include "platform/TmwCustomEdit.h"
#include <QApplication>
#include <QKeyEvent>

CommandKeyGuard::CommandKeyGuard(QWidget *window) : QObject(window), FWindow(window)
{
    qApp->installEventFilter(this);
}

bool CommandKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != FWindow || qobject_cast<TmwCustomEdit *>(widget))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!TmwCustomEdit::CommandKeys().contains(QKeySequence(key->keyCombination())))
        return false;
    if (event->type() == QEvent::ShortcutOverride)
        event->ignore(); // not the control's: the window's shortcut runs the command
    else
        event->accept(); // only reaches a control when the command is disabled: nothing happens
    return true;
}
