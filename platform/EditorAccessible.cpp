// QScintilla reports every insertion and deletion, and every screen update that moved the caret,
// to accessibility with a character offset it counts from the start of the text, whether or not
// anything listens; the accessible object it creates for the first report makes every later
// screen update count again. In a 20 MB document each count takes tens of milliseconds, so
// typing and moving the caret crawl. While accessibility is off (no screen reader), nobody reads
// these objects: editors then get a plain accessible object that QScintilla does not update.
// When a screen reader turns accessibility on, the plain objects are dropped, and the next
// query builds QScintilla's full text interface.
#include "platform/EditorAccessible.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

bool gActivated = false; // told by the activation observer, whatever the platform reports

QList<QPointer<QObject>> &PlainEditors()
{
    static QList<QPointer<QObject>> editors;
    return editors;
}

// The class name is met walking up from the most derived class, before QScintilla's own factory
// is asked about its base class.
QAccessibleInterface *PlainEditorFactory(const QString &className, QObject *object)
{
    if (gActivated || QAccessible::isActive() || className != QLatin1String("TmwCustomEdit") || !object ||
        !object->isWidgetType())
        return nullptr;
    PlainEditors().removeAll(QPointer<QObject>());
    PlainEditors().append(object);
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
}

class DropPlainOnActivation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        gActivated = active;
        if (!active)
            return;
        const QList<QPointer<QObject>> editors = PlainEditors();
        PlainEditors().clear();
        for (const QPointer<QObject> &editor : editors)
            if (editor)
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
};

} // namespace

void InstallEditorAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(PlainEditorFactory);
        static DropPlainOnActivation observer;
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    Q_UNUSED(installed);
}
