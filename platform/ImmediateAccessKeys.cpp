// Access keys that act at once on check boxes and radio buttons.
#include "platform/ImmediateAccessKeys.h"
#include <QAbstractButton>
#include <QShortcutEvent>

void ImmediateAccessKeys::Watch(QAbstractButton *button) { button->installEventFilter(this); }

bool ImmediateAccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return false;
    if (button->isEnabled()) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
    return true;
}
