// The main window's menus, tool bar, popup menu, update rules, shortcuts and error panel.
#include "documents/TfrmFind.h"
#include "tests/MainWindowFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {
struct Item {
    const char *Name, *Caption, *Shortcut;
    bool Checked;
};

// name|caption|shortcut|checked for every item of a menu, separators as "-".
QStringList Describe(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (!a->isVisible())
            continue;
        out << QString("%1|%2|%3|%4").arg(a->objectName(), a->isSeparator() ? "-" : a->text(),
                                          a->shortcut().toString(), a->isChecked() ? "checked" : "");
    }
    return out;
}
} // namespace

class TestCommandTable : public QObject {
    Q_OBJECT
    MainWindowFixture F;
private slots:
    void init() { F.Start(); }
    void cleanup() { F.Stop(); }

    void topLevelMenus()
    {
        QStringList names, captions;
        for (QAction *a : MainForm->menuBar()->actions()) {
            names << a->objectName();
            captions << a->text();
        }
        QCOMPARE(names, (QStringList{"File1", "Edit1", "View1", "Actions1", "Settings1", "Help1"}));
        QCOMPARE(captions, (QStringList{"&File", "&Edit", "&View", "&Actions", "&Settings", "&Help"}));
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "File1"
                              << QStringList{"New1|&New|Ctrl+N|", "Open1|&Open|Ctrl+O|", "Close1|&Close|Ctrl+F4|",
                                             "N3|-||", "Save1|&Save|Ctrl+S|", "SaveAs1|Save &As...||", "N2|-||",
                                             "Print1|&Print|Ctrl+P|", "PrintSetup1|Prin&t Setup...||", "N1|-||",
                                             "Exit1|E&xit||"};
        QTest::newRow("Edit") << "Edit1"
                              << QStringList{"Undo1|&Undo|Ctrl+Z|", "Repeatcommand1|&Redo|Ctrl+Shift+Z|", "N6|-||",
                                             "Cut1|Cu&t|Ctrl+X|", "Copy1|&Copy|Ctrl+C|", "Paste1|&Paste|Ctrl+V|",
                                             "SelectAll1|Select &All|Ctrl+A|", "N8|-||", "Find1|&Find...|Ctrl+F|",
                                             "SearchAgain1|&Search Again|F3|", "Replace1|R&eplace...||",
                                             "GoTo1|&Go To...||"};
        QTest::newRow("View") << "View1"
                              << QStringList{"EnvironmentOptions1|&Environment Options...||", "N4|-||",
                                             "Errormessages1|Error messages||checked"};
        QTest::newRow("Toolbars (hidden)") << "Toolbars1"
                                           << QStringList{"Toolbar1|&Toolbar||checked", "Statusbar2|&Statusbar||checked"};
        QTest::newRow("Actions") << "Actions1"
                                 << QStringList{"Validate1|&Validate by settings||", "ValidatebyHTML201|Validate by HTML 2.0||",
                                                "ValidatebyHTML321|Validate by HTML 3.2||",
                                                "ValidatebyHTML4011|Validate by HTML 4.01||",
                                                "ValidatebyXHTM101|Validate by XHTM 1.0||",
                                                "ValidatebyXHTM111|Validate by XHTM 1.1||"};
        QTest::newRow("Settings") << "Settings1"
                                  << QStringList{"Directories1|&Directories...||", "N9|-||",
                                                 "Charsetencodingautodetection1|Charset encoding autodetection||checked",
                                                 "Setcharsetbeforevalidation1|Set charset encoding before validation||checked"};
        QTest::newRow("Help") << "Help1" << QStringList{"About1|&About...||"};
        QTest::newRow("Popup") << "EditorPopup"
                               << QStringList{"Close2|&Close|Ctrl+F4|", "N7|-||", "Cut2|Cu&t|Ctrl+X|",
                                              "Copy2|&Copy|Ctrl+C|", "Paste2|&Paste|Ctrl+V|",
                                              "SelectAll2|Select &All|Ctrl+A|"};
    }
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QMenu *m = MainForm->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(Describe(m), items);
    }

    void toolbarsSubmenuIsHidden()
    {
        QMenu *view = MainForm->findChild<QMenu *>("View1");
        QMenu *toolbars = MainForm->findChild<QMenu *>("Toolbars1");
        QVERIFY(view->actions().contains(toolbars->menuAction()));
        QVERIFY(!toolbars->menuAction()->isVisible());
    }

    void toolBar()
    {
        QStringList seen;
        for (QAction *a : MainForm->ToolBar2->actions()) {
            if (a->isSeparator()) {
                seen << "-";
                continue;
            }
            QWidget *w = MainForm->ToolBar2->widgetForAction(a);
            if (auto *b = qobject_cast<QToolButton *>(w))
                seen << b->objectName() + "|" + b->toolTip() + (b->icon().isNull() ? "|no picture" : "");
            else if (w && a->isVisible())
                seen << w->objectName() + "|" + w->toolTip();
        }
        QCOMPARE(seen, (QStringList{"ToolButton1|New", "ToolButton2|Open", "ToolButton11|Save", "-",
                                    "ToolButton17|Undo", "ToolButton18|Redo", "-", "ToolButton35|Cut",
                                    "ToolButton36|Copy", "ToolButton37|Paste", "-", "ToolButton39|Find", "-",
                                    "ToolButton41|First error", "ToolButton42|Previous error",
                                    "ToolButton43|Next error", "ToolButton44|Last error", "-",
                                    "ToolButton46|Validate by settings", "-", "ToolButton48|Validate as HTML 2.0",
                                    "ToolButton49|Validate as HTML 3.2", "ToolButton50|Validate as HTML v4.01",
                                    "ToolButton51|Validate as XHTM v1.0", "ToolButton52|Validate as XHTM v1.1", "-",
                                    "ComboBox1|Charset encoding"}));
        QVERIFY(MainForm->cbHighlightedCaretLine->isChecked());
        QVERIFY(!MainForm->cbHighlightedCaretLine->isVisible());
    }

    void actionList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("hint");
        QTest::newRow("copy") << "EditCopy1" << "Edit" << "Copy";
        QTest::newRow("new") << "FileNew" << "File" << "New|";
        QTest::newRow("close") << "FileClose" << "File" << "Close|";
        QTest::newRow("select all") << "EditSelectAll" << "Edit" << "Select All|";
        QTest::newRow("save as") << "FileSaveAs" << "File" << "";
        QTest::newRow("search again") << "EditSearchAgain" << "Edit" << "";
    }
    void actionList()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, hint);
        auto *a = MainForm->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(a);
        QCOMPARE(a->property("category").toString(), category);
        QCOMPARE(a->property("hint").toString(), hint);
    }

    void updateRules()
    {
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        QApplication::clipboard()->clear();
        MainForm->UpdateActions();
        QVERIFY(!MainForm->EditCopy1->isEnabled());
        QVERIFY(!MainForm->EditCut1->isEnabled());
        QVERIFY(!MainForm->EditPaste1->isEnabled());
        QVERIFY(!MainForm->EditUndo->isEnabled());
        QVERIFY(!MainForm->EditRedo->isEnabled());
        QVERIFY(MainForm->EditFind->isEnabled());
        QVERIFY(!MainForm->EditSearchAgain->isEnabled());
        QVERIFY(!MainForm->findChild<QAction *>("Cut1")->isEnabled());
        QVERIFY(!MainForm->findChild<QAction *>("Cut2")->isEnabled());
        QVERIFY(MainForm->findChild<QToolButton *>("ToolButton35")->isEnabled()); // buttons stay enabled

        QTest::keyClicks(e, "word");
        e->SelectAll();
        QApplication::clipboard()->setText("clip");
        QVERIFY(MainForm->EditCopy1->isEnabled());
        QVERIFY(MainForm->EditCut1->isEnabled());
        QVERIFY(MainForm->EditPaste1->isEnabled());
        QVERIFY(MainForm->EditUndo->isEnabled());
        QVERIFY(MainForm->findChild<QAction *>("Copy2")->isEnabled());
        e->Undo();
        QVERIFY(MainForm->EditRedo->isEnabled());
        frmFind->SetFindText("x");
        QVERIFY(MainForm->EditSearchAgain->isEnabled());
    }

    void disabledShortcutDoesNotReachEditor()
    {
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        e->setText("abc");
        e->SetCaretXY(4, 1);
        QApplication::clipboard()->clear();
        MainForm->UpdateActions();
        QVERIFY(!MainForm->EditPaste1->isEnabled());
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e->text(), QString("abc"));
        // Enabled, the same key runs the command.
        QApplication::clipboard()->setText("Z");
        QVERIFY(MainForm->EditPaste1->isEnabled());
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QString("abcZ"));
    }

    void windowLayout()
    {
        // 713 x 580 is the client area below the menu bar; the frame belongs to the window manager.
        QCOMPARE(MainForm->width(), 713);
        QCOMPARE(MainForm->height() - MainForm->menuBar()->height(), 580);
        const QRect screen = MainForm->screen()->availableGeometry();
        QVERIFY(qAbs(MainForm->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(MainForm->frameGeometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(MainForm->PageControl1->currentIndex(), 0);
        QCOMPARE(MainForm->PageControl1->height(), 135);
        QCOMPARE(MainForm->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(MainForm->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        MainForm->PageControl1->setCurrentIndex(1);
        QVERIFY(MainForm->Memo1->horizontalScrollBar()->isVisible()); // even with nothing to scroll
        QVERIFY(!MainForm->Memo1->isReadOnly());
    }

    // The command table owns its keys in every control of the window, not only in the editor.
    void shortcutsBelongToTheCommandsEverywhere_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("command log") << "Memo1";
        QTest::newRow("charset box") << "ComboBox1";
        QTest::newRow("error list") << "ListBox1";
    }
    void shortcutsBelongToTheCommandsEverywhere()
    {
        QFETCH(QString, control);
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        e->setText("one two");
        MainForm->Memo1->setPlainText("memo");
        MainForm->ComboBox1->setEditText("latin");
        MainForm->ListBox1->addItem("row");
        MainForm->ListBox1->setCurrentRow(0);
        QWidget *w = MainForm->findChild<QWidget *>(control);
        QVERIFY(w);
        if (auto *box = qobject_cast<QComboBox *>(w))
            w = box->lineEdit();
        auto selectInControl = [&] {
            if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                memo->selectAll();
            if (auto *line = qobject_cast<QLineEdit *>(w))
                line->selectAll();
        };

        // Copy disabled (no selection in the document): the keys do nothing in the control either.
        e->SetCaretXY(1, 1);
        selectInControl();
        QApplication::clipboard()->setText("clip");
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("clip"));
        QCOMPARE(MainForm->Memo1->toPlainText(), QString("memo"));
        QCOMPARE(MainForm->ComboBox1->currentText(), QString("latin"));

        // Enabled commands act on the active document.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->SelText(), QString("one two"));
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("one two"));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QString("one twoone two"));
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), QString("one two"));
        QCOMPARE(MainForm->Memo1->toPlainText(), QString("memo"));
        QCOMPARE(MainForm->ComboBox1->currentText(), QString("latin"));
    }

    void printSetupOpensThePrinterDialog()
    {
        QString name, title, accept;
        QTimer::singleShot(0, MainForm, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                name = modal->objectName();
                title = modal->windowTitle();
                if (auto *buttons = modal->findChild<QDialogButtonBox *>())
                    if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
                        accept = ok->text();
                static_cast<QDialog *>(modal)->reject();
            }
        });
        MainForm->PrintSetup1->trigger();
        QCOMPARE(name, QString("PrinterSetupDialog"));
        // Nothing is printed from here, so the dialog does not offer to print.
        QCOMPARE(title, QString("Print Setup"));
        QCOMPARE(accept, QString("OK"));
        QVERIFY(F.Answers->Errors.isEmpty());
    }

    void printAndReplaceDoNothing()
    {
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        e->setText("abc");
        for (const char *name : {"Print1", "Replace1", "GoTo1", "Toolbar1", "Statusbar2"})
            MainForm->findChild<QAction *>(name)->trigger();
        QTest::keyClick(e, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(e->text(), QString("abc"));
        QVERIFY(MainForm->Toolbar1->isChecked());
        QVERIFY(MainForm->Statusbar2->isChecked());
        QCOMPARE(MainForm->PageCount(), 1);
        QVERIFY(F.Answers->Notices.isEmpty() && F.Answers->Errors.isEmpty());
    }

    void errorPanelToggle()
    {
        QAction *item = MainForm->Errormessages1;
        QVERIFY(MainForm->PageControl1->isVisible());
        QVERIFY(MainForm->Splitter1->isVisible());
        MainForm->ListBox1->addItem("kept");
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!MainForm->PageControl1->isVisible());
        QVERIFY(!MainForm->Splitter1->isVisible());
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(MainForm->PageControl1->isVisible());
        QVERIFY(MainForm->Splitter1->isVisible());
        QCOMPARE(MainForm->ListBox1->count(), 1);
        QCOMPARE(MainForm->PageControl1->tabText(0), QString("Error messages"));
        QCOMPARE(MainForm->PageControl1->tabText(1), QString("Command Log"));
    }
};

QTEST_MAIN(TestCommandTable)
#include "test_commandtable.moc"
