// The editor control's accessibility: with no screen reader the editor's accessible object is a
// plain one (QScintilla's recounts the text at every update); once a screen reader turns
// accessibility on, it reads the editor's text, also of an editor edited before that.
#include "platform/TmwCustomEdit.h"
#include <QAccessible>
#include <QtTest>

class TestEditorAccessible : public QObject {
    Q_OBJECT

    static QAccessibleTextInterface *TextOf(QWidget *w)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->textInterface() : nullptr;
    }

private slots:
    void cleanup() { QAccessible::setActive(false); }

    void plainWhileNobodyListens()
    {
        TmwCustomEdit editor;
        editor.setText("abc");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&editor);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(!iface->textInterface());
    }

    void screenReaderReadsTheText_data()
    {
        QTest::addColumn<bool>("editedBefore");
        QTest::newRow("edited before accessibility is on") << true;
        QTest::newRow("created after") << false;
    }
    void screenReaderReadsTheText()
    {
        QFETCH(bool, editedBefore);
        std::unique_ptr<TmwCustomEdit> editor;
        if (editedBefore) {
            editor = std::make_unique<TmwCustomEdit>();
            editor->setText("first line\nsecond");
            QVERIFY(QAccessible::queryAccessibleInterface(editor.get()));
        }
        QAccessible::setActive(true);
        if (!editedBefore) {
            editor = std::make_unique<TmwCustomEdit>();
            editor->setText("first line\nsecond");
        }
        QAccessibleTextInterface *text = TextOf(editor.get());
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 17);
        QCOMPARE(text->text(0, 5), QStringLiteral("first"));
    }
};

QTEST_MAIN(TestEditorAccessible)
#include "test_editoraccessible.moc"
