// The Find Text dialog and the editing and search commands, through the real main window.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "documents/TfrmFind.h"
#include "tests/EditorMarkers.h"
#include "tests/TestSupport.h"
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
constexpr unsigned Case = 1, Whole = 2, Back = 4, Entire = 8, SelOnly = 0x10;

// What one showing of the modal dialog saw.
struct DialogVisit {
    bool Shown = false;
    QString Offered; // the field's text when the dialog came up
};

// The options on the dialog as bits, to set them the way a user would.
void SetDialogOptions(unsigned bits)
{
    frmFind->cbMatchCase->setChecked(bits & Case);
    frmFind->cbWholeWord->setChecked(bits & Whole);
    (bits & Back ? frmFind->rbBackward : frmFind->rbForward)->setChecked(true);
    (bits & SelOnly ? frmFind->rbSelectedOnly : frmFind->rbGlobal)->setChecked(true);
    (bits & Entire ? frmFind->rbEntireScope : frmFind->rbFromCursor)->setChecked(true);
}

// Replaces the field's text by typing.
void TypeIntoField(const QString &text)
{
    auto *edit = frmFind->cbFindText->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}
} // namespace

class TestFind : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> FEnv;
    std::unique_ptr<ScriptedPrompts> FPrompts;

    TMyMwCustomEdit *Editor() const { return MainForm->ActiveEditor(); }
    void Load(const QString &marked);
    // Runs Find; once the dialog is up, `act` plays the user and must close it.
    DialogVisit Find(const std::function<void()> &act);
    DialogVisit FindAndPress(QPushButton *button, const std::function<void()> &fill = {});
    void ActivateMainWindow();
    void PressF3();

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dialogLayout_data();
    void dialogLayout();
    void dialogKeys();
    void accessKeyThenEnter_data();
    void accessKeyThenEnter();
    void findOffersWordAtCaret_data();
    void findOffersWordAtCaret();
    void findSearches_data();
    void findSearches();
    void searchAgainWalksOn_data();
    void searchAgainWalksOn();
    void searchAgainInsideSelectionKeepsMatch();
    void cancelKeepsTypedTextAndLastOptions();
    void emptyFieldDisablesSearchAgain();
    void historyKeepsEveryAcceptedText();
    void cutRemovesSelection_data();
    void cutRemovesSelection();
    void cutWithoutSelectionDoesNothing();
};

void TestFind::initTestCase()
{
    FEnv = std::make_unique<TestEnvironment>();
    FPrompts = std::make_unique<ScriptedPrompts>();
    CreateApplicationWindows();
    ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    QVERIFY(Editor());
}

void TestFind::init()
{
    SetDialogOptions(0);
    Editor()->setFocus();
}

void TestFind::cleanupTestCase()
{
    DestroyApplicationWindows();
    FPrompts.reset();
    FEnv.reset();
}

void TestFind::Load(const QString &marked)
{
    markers::Load(*Editor(), marked);
    Editor()->ClearUndo();
    QCoreApplication::processEvents();
}

DialogVisit TestFind::Find(const std::function<void()> &act)
{
    auto visit = std::make_shared<DialogVisit>();
    QTimer::singleShot(0, frmFind, [visit, act] {
        if (QApplication::activeModalWidget() != frmFind)
            return; // never press a hidden dialog's buttons
        visit->Shown = true;
        visit->Offered = frmFind->FindText();
        act();
    });
    MainForm->EditFind->trigger();
    return *visit;
}

DialogVisit TestFind::FindAndPress(QPushButton *button, const std::function<void()> &fill)
{
    return Find([button, fill] {
        if (fill)
            fill();
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

// The offscreen platform has no window manager to hand the activation back to the main window
// when the dialog closes; without it the window's shortcuts would not see any key.
void TestFind::ActivateMainWindow()
{
    MainForm->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(MainForm));
    Editor()->setFocus();
}

void TestFind::PressF3()
{
    QTRY_VERIFY(MainForm->EditSearchAgain->isEnabled());
    ActivateMainWindow();
    QTest::keyClick(Editor(), Qt::Key_F3);
}

void TestFind::dialogLayout_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("designSize");
    QTest::newRow("small font: the design's sizes") << 8 << true;
    QTest::newRow("large font: the layout scaled") << 20 << false;
}

// The design's fixed layout, scaled as a whole when the font needs more room, so that every
// caption fits its control.
void TestFind::dialogLayout()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, designSize);
    const QFont appFont = QApplication::font();
    QFont font = appFont;
    font.setPixelSize(pixelSize);
    QApplication::setFont(font);
    TfrmFind dialog;
    QApplication::setFont(appFont);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Find Text"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const double factor = dialog.width() / 346.0;
    if (designSize)
        QCOMPARE(dialog.size(), QSize(346, 159));
    else
        QVERIFY(factor > 1.2);
    auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    auto scaled = [factor](const QRect &r) {
        return QRect(qRound(r.x() * factor), qRound(r.y() * factor), qRound(r.width() * factor),
                     qRound(r.height() * factor));
    };
    QVERIFY(near(dialog.height(), qRound(159 * factor)));
    const struct {
        const char *Name, *Parent, *Caption;
        QRect Geometry;
    } rows[] = {
        {"Label1", "frmFind", "Text to find:", {8, 12, 56, 13}},
        {"cbFindText", "frmFind", "", {72, 8, 185, 21}},
        {"GroupBox1", "frmFind", " Options ", {8, 32, 121, 57}},
        {"cbMatchCase", "GroupBox1", "&Case sensitive", {8, 16, 97, 17}},
        {"cbWholeWord", "GroupBox1", "&Whole words only", {8, 32, 105, 17}},
        {"btnFind", "frmFind", "Find", {264, 8, 75, 25}},
        {"btnCancel", "frmFind", "Cancel", {264, 40, 75, 25}},
        {"GroupBox2", "frmFind", " Direction ", {136, 32, 121, 57}},
        {"rbForward", "GroupBox2", "Forwar&d", {8, 16, 105, 17}},
        {"rbBackward", "GroupBox2", "&Backward", {8, 32, 105, 17}},
        {"GroupBox3", "frmFind", " Scope ", {8, 96, 121, 57}},
        {"rbGlobal", "GroupBox3", "&Global", {8, 16, 105, 17}},
        {"rbSelectedOnly", "GroupBox3", "&Selected only", {8, 32, 105, 17}},
        {"GroupBox4", "frmFind", " Origin ", {136, 96, 121, 57}},
        {"rbFromCursor", "GroupBox4", "&From cursor", {8, 16, 105, 17}},
        {"rbEntireScope", "GroupBox4", "&Entire scope", {8, 32, 105, 17}},
    };
    for (const auto &row : rows) {
        QWidget *w = dialog.findChild<QWidget *>(row.Name);
        QVERIFY2(w, row.Name);
        QCOMPARE(w->parentWidget()->objectName(), QString(row.Parent));
        const QRect want = scaled(row.Geometry), got = w->geometry();
        QVERIFY2(near(got.x(), want.x()) && near(got.y(), want.y()) && near(got.width(), want.width()) &&
                     near(got.height(), want.height()),
                 row.Name);
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QLabel *>(w))
            QVERIFY2(w->sizeHint().width() <= w->width(), row.Name);
        QString caption;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            caption = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            caption = g->title();
        else if (auto *l = qobject_cast<QLabel *>(w))
            caption = l->text();
        QCOMPARE(caption, QString(row.Caption));
    }
    QVERIFY(dialog.btnFind->isDefault());
    QVERIFY(dialog.cbFindText->isEditable());
    QCOMPARE(dialog.cbFindText->count(), 0);
    QVERIFY(dialog.FindText().isEmpty());
    for (QAbstractButton *off : {static_cast<QAbstractButton *>(dialog.cbMatchCase), static_cast<QAbstractButton *>(dialog.cbWholeWord),
                                 static_cast<QAbstractButton *>(dialog.rbBackward), static_cast<QAbstractButton *>(dialog.rbSelectedOnly),
                                 static_cast<QAbstractButton *>(dialog.rbEntireScope)})
        QVERIFY2(!off->isChecked(), qPrintable(off->objectName()));
    QVERIFY(dialog.rbForward->isChecked() && dialog.rbGlobal->isChecked() && dialog.rbFromCursor->isChecked());

    // Each group's radio buttons exclude each other only.
    dialog.rbBackward->setChecked(true);
    dialog.rbEntireScope->setChecked(true);
    QVERIFY(!dialog.rbForward->isChecked());
    QVERIFY(dialog.rbGlobal->isChecked());
    QVERIFY(!dialog.rbFromCursor->isChecked());

    // Tab order: the field, the options, Find, Cancel, then the three radio groups.
    const QStringList order = {"cbFindText", "cbMatchCase", "cbWholeWord", "btnFind", "btnCancel", "rbForward",
                               "rbBackward", "rbGlobal", "rbSelectedOnly", "rbFromCursor", "rbEntireScope"};
    QStringList chain;
    QWidget *w = dialog.cbFindText;
    do {
        if (order.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != dialog.cbFindText);
    QCOMPARE(chain, order);
}

// Enter presses Find (adding the text to the history), Escape and the title bar's close
// button cancel; the field reports every change of its text.
void TestFind::dialogKeys()
{
    TfrmFind dialog;
    QSignalSpy changed(&dialog, &TfrmFind::FindTextChanged);
    dialog.SetFindText(QStringLiteral("abc"));
    QVERIFY(changed.count() >= 1);

    const struct {
        const char *Name;
        std::function<void()> Close;
        int Result;
        int History;
    } rows[] = {
        {"Enter", [&] { QTest::keyClick(dialog.cbFindText->lineEdit(), Qt::Key_Return); }, QDialog::Accepted, 1},
        {"Escape", [&] { QTest::keyClick(dialog.cbFindText->lineEdit(), Qt::Key_Escape); }, QDialog::Rejected, 1},
        {"close", [&] { dialog.close(); }, QDialog::Rejected, 1},
        {"Find", [&] { QTest::mouseClick(dialog.btnFind, Qt::LeftButton); }, QDialog::Accepted, 2},
        {"Cancel", [&] { QTest::mouseClick(dialog.btnCancel, Qt::LeftButton); }, QDialog::Rejected, 2},
    };
    for (const auto &row : rows) {
        bool shown = false;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.isVisible();
            if (shown)
                row.Close();
        });
        QCOMPARE(dialog.exec(), row.Result);
        QVERIFY2(shown, row.Name);
        QCOMPARE(dialog.cbFindText->count(), row.History);
        QCOMPARE(dialog.FindText(), QStringLiteral("abc"));
    }

    changed.clear();
    dialog.cbFindText->lineEdit()->selectAll();
    QTest::keyClicks(dialog.cbFindText->lineEdit(), QStringLiteral("xy"));
    QCOMPARE(dialog.FindText(), QStringLiteral("xy"));
    QCOMPARE(changed.count(), 2);
}

void TestFind::accessKeyThenEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<unsigned>("start"); // the options shown before the key
    QTest::addColumn<unsigned>("options");
    QTest::newRow("Alt+C: case sensitive") << int(Qt::Key_C) << 0u << Case;
    QTest::newRow("Alt+W: whole words") << int(Qt::Key_W) << 0u << Whole;
    QTest::newRow("Alt+B: backward") << int(Qt::Key_B) << 0u << Back;
    QTest::newRow("Alt+D: forward again") << int(Qt::Key_D) << Back << 0u;
    QTest::newRow("Alt+S: selected only") << int(Qt::Key_S) << 0u << SelOnly;
    QTest::newRow("Alt+G: global again") << int(Qt::Key_G) << SelOnly << 0u;
    QTest::newRow("Alt+E: entire scope") << int(Qt::Key_E) << 0u << Entire;
    QTest::newRow("Alt+F: from cursor again") << int(Qt::Key_F) << Entire << 0u;
    QTest::newRow("Alt+C twice: off again") << int(Qt::Key_C) << Case << 0u;
}

// An access key takes effect at once: Enter pressed right after it searches with the option
// it set, and the closed dialog already shows that option.
void TestFind::accessKeyThenEnter()
{
    QFETCH(int, key);
    QFETCH(unsigned, start);
    QFETCH(unsigned, options);
    Load(QStringLiteral("|foo"));
    SetDialogOptions(start);
    bool active = false; // access keys reach only the active window
    const DialogVisit visit = Find([key, &active] {
        frmFind->activateWindow();
        active = QTest::qWaitFor([] { return QApplication::activeWindow() == frmFind; });
        if (active)
            QTest::keyClick(frmFind->cbFindText->lineEdit(), Qt::Key(key), Qt::AltModifier);
        QTest::keyClick(frmFind->cbFindText->lineEdit(), Qt::Key_Return);
    });
    QVERIFY(visit.Shown);
    QVERIFY(active);
    QVERIFY(!frmFind->isVisible());
    QCOMPARE(MainForm->SearchOptions, options);
    QCOMPARE(frmFind->cbMatchCase->isChecked(), bool(options & Case));
    QCOMPARE(frmFind->cbWholeWord->isChecked(), bool(options & Whole));
    QCOMPARE(frmFind->rbBackward->isChecked(), bool(options & Back));
    QCOMPARE(frmFind->rbSelectedOnly->isChecked(), bool(options & SelOnly));
    QCOMPARE(frmFind->rbEntireScope->isChecked(), bool(options & Entire));
}

void TestFind::findOffersWordAtCaret_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("afterCancel");

    QTest::newRow("caret inside a word: caret to its end") << "alpha be|ta gamma" << "beta" << "alpha beta| gamma";
    QTest::newRow("caret end of a selection inside a word: the selection stays")
        << "^alpha be|ta gamma" << "beta" << "^alpha be|ta gamma";
    QTest::newRow("backward selection: the selection stays") << "al|pha beta^" << "alpha" << "al|pha beta^";
    QTest::newRow("caret at the end of a line with a selection: the selected text")
        << "one\n^two three|\nfour" << "two three" << "one\n^two three|\nfour";
    QTest::newRow("empty line") << "abc\n|\ndef" << "" << "abc\n|\ndef";
    QTest::newRow("between blanks") << "abc | def" << "" << "abc | def";
}

void TestFind::findOffersWordAtCaret()
{
    QFETCH(QString, before);
    QFETCH(QString, offered);
    QFETCH(QString, afterCancel);
    Load(before);
    frmFind->SetFindText(QStringLiteral("previous"));
    MainForm->SearchOptions = Back;
    const int history = frmFind->cbFindText->count();

    const DialogVisit visit = FindAndPress(frmFind->btnCancel);
    QVERIFY(visit.Shown);
    QCOMPARE(visit.Offered, offered);
    QCOMPARE(markers::Show(*Editor()), afterCancel);
    QCOMPARE(frmFind->FindText(), offered);
    QCOMPARE(MainForm->SearchOptions, Back);
    QCOMPARE(frmFind->cbFindText->count(), history);
}

void TestFind::findSearches_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text"); // empty: the word Find offered
    QTest::addColumn<unsigned>("options");
    QTest::addColumn<QString>("after");

    QTest::newRow("forward from the cursor skips the word under the caret")
        << "foo x fo|o y foo" << "" << 0u << "foo x foo y ^foo|";
    QTest::newRow("backward finds the word under the caret")
        << "foo x fo|o y foo" << "" << Back << "foo x |foo^ y foo";
    QTest::newRow("entire scope: the first occurrence") << "foo x foo y fo|o" << "" << Entire << "^foo| x foo y foo";
    QTest::newRow("entire scope backward: the last occurrence")
        << "fo|o x foo y foo" << "" << (Entire | Back) << "foo x foo y |foo^";
    QTest::newRow("case ignored") << "Foo x | FOO" << "foo" << 0u << "Foo x  ^FOO|";
    QTest::newRow("case sensitive") << "Foo x | FOO foo" << "foo" << Case << "Foo x  FOO ^foo|";
    QTest::newRow("whole words") << "| foobar foo" << "foo" << Whole << " foobar ^foo|";
    QTest::newRow("selected only") << "foo ^x foo y| foo" << "foo" << SelOnly << "foo x ^foo| y foo";
    QTest::newRow("selected only, nothing selected: from the caret")
        << "foo x | foo" << "foo" << SelOnly << "foo x  ^foo|";
    QTest::newRow("nothing found: no change") << "foo | bar" << "zzz" << 0u << "foo | bar";
}

void TestFind::findSearches()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(unsigned, options);
    QFETCH(QString, after);
    Load(before);
    const DialogVisit visit = FindAndPress(frmFind->btnFind, [&] {
        if (!text.isEmpty())
            frmFind->SetFindText(text);
        SetDialogOptions(options);
    });
    QVERIFY(visit.Shown);
    QCOMPARE(MainForm->SearchOptions, options);
    QCOMPARE(markers::Show(*Editor()), after);
}

void TestFind::searchAgainWalksOn_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<unsigned>("options");
    QTest::addColumn<QStringList>("steps"); // after Find, then after each F3

    QTest::newRow("entire scope forward")
        << "foo a foo b fo|o c" << Entire
        << QStringList{"^foo| a foo b foo c", "foo a ^foo| b foo c", "foo a foo b ^foo| c", "foo a foo b ^foo| c"};
    QTest::newRow("backward from the cursor")
        << "foo a foo b foo| c" << Back
        << QStringList{"foo a foo b |foo^ c", "foo a |foo^ b foo c", "|foo^ a foo b foo c", "|foo^ a foo b foo c"};
    QTest::newRow("entire scope backward")
        << "fo|o a foo b foo c" << (Entire | Back)
        << QStringList{"foo a foo b |foo^ c", "foo a |foo^ b foo c", "|foo^ a foo b foo c", "|foo^ a foo b foo c"};
}

void TestFind::searchAgainWalksOn()
{
    QFETCH(QString, before);
    QFETCH(unsigned, options);
    QFETCH(QStringList, steps);
    Load(before);
    QVERIFY(FindAndPress(frmFind->btnFind, [&] { SetDialogOptions(options); }).Shown);
    QCOMPARE(markers::Show(*Editor()), steps[0]);
    for (int i = 1; i < steps.size(); ++i) {
        PressF3();
        QCOMPARE(MainForm->SearchOptions, options & ~Entire);
        QCOMPARE(markers::Show(*Editor()), steps[i]);
    }
}

void TestFind::searchAgainInsideSelectionKeepsMatch()
{
    Load(QStringLiteral("foo ^x foo y foo| z foo"));
    QVERIFY(FindAndPress(frmFind->btnFind, [] {
                frmFind->SetFindText(QStringLiteral("foo"));
                SetDialogOptions(SelOnly);
            }).Shown);
    QCOMPARE(markers::Show(*Editor()), QStringLiteral("foo x ^foo| y foo z foo"));
    PressF3();
    QCOMPARE(markers::Show(*Editor()), QStringLiteral("foo x ^foo| y foo z foo"));
}

// Cancel keeps a typed text; F3 searches for it with the options of the last accepted Find,
// not with what the dialog shows now.
void TestFind::cancelKeepsTypedTextAndLastOptions()
{
    Load(QStringLiteral("|foo Foo bar Bar"));
    QVERIFY(FindAndPress(frmFind->btnFind, [] {
                frmFind->SetFindText(QStringLiteral("Foo"));
                SetDialogOptions(Case);
            }).Shown);
    QCOMPARE(markers::Show(*Editor()), QStringLiteral("foo ^Foo| bar Bar"));
    const int history = frmFind->cbFindText->count();

    QVERIFY(FindAndPress(frmFind->btnCancel, [] {
                TypeIntoField(QStringLiteral("Bar"));
                SetDialogOptions(Back);
            }).Shown);
    QCOMPARE(frmFind->FindText(), QStringLiteral("Bar"));
    QCOMPARE(frmFind->cbFindText->count(), history);
    QCOMPARE(markers::Show(*Editor()), QStringLiteral("foo ^Foo| bar Bar"));
    PressF3();
    QCOMPARE(markers::Show(*Editor()), QStringLiteral("foo Foo bar ^Bar|"));
}

// "&Search Again" follows the field: enabled while it holds text, whether the text came from the
// word at the caret or from typing, and disabled when it is emptied.
void TestFind::emptyFieldDisablesSearchAgain()
{
    Load(QStringLiteral("wo|rd\n\nword word"));
    QVERIFY(FindAndPress(frmFind->btnCancel).Shown);
    QCoreApplication::processEvents();
    QVERIFY(MainForm->EditSearchAgain->isEnabled());

    Editor()->SetCaretXY(1, 2);
    QVERIFY(FindAndPress(frmFind->btnCancel).Shown);
    QCoreApplication::processEvents();
    QVERIFY(frmFind->FindText().isEmpty());
    QVERIFY(!MainForm->EditSearchAgain->isEnabled());
    const QString before = markers::Show(*Editor());
    ActivateMainWindow();
    QTest::keyClick(Editor(), Qt::Key_F3);
    QCOMPARE(markers::Show(*Editor()), before);

    // Only the field changes here, the editor does not.
    QVERIFY(FindAndPress(frmFind->btnCancel, [] { TypeIntoField(QStringLiteral("word")); }).Shown);
    QCoreApplication::processEvents();
    QVERIFY(MainForm->EditSearchAgain->isEnabled());
    Editor()->SetCaretXY(3, 1);
    QVERIFY(FindAndPress(frmFind->btnCancel, [] { TypeIntoField(QString()); }).Shown);
    QCoreApplication::processEvents();
    QVERIFY(frmFind->FindText().isEmpty());
    QVERIFY(!MainForm->EditSearchAgain->isEnabled());
}

// The history holds every accepted text in order, the same text as often as it was accepted,
// typed or put there by Find; a cancelled text is not added.
void TestFind::historyKeepsEveryAcceptedText()
{
    Load(QStringLiteral("|foo foo foo foo"));
    const int start = frmFind->cbFindText->count();
    for (int i = 0; i < 3; ++i)
        QVERIFY(FindAndPress(frmFind->btnFind, [] { frmFind->SetFindText(QStringLiteral("foo")); }).Shown);
    QVERIFY(FindAndPress(frmFind->btnFind, [] { frmFind->SetFindText(QString()); }).Shown);
    QVERIFY(FindAndPress(frmFind->btnCancel, [] { frmFind->SetFindText(QStringLiteral("not kept")); }).Shown);
    QVERIFY(FindAndPress(frmFind->btnFind, [] { TypeIntoField(QStringLiteral("fo")); }).Shown);

    QStringList added;
    for (int i = start; i < frmFind->cbFindText->count(); ++i)
        added << frmFind->cbFindText->itemText(i);
    QCOMPARE(added, (QStringList{"foo", "foo", "foo", "", "fo"}));
    QCOMPARE(frmFind->FindText(), QStringLiteral("fo"));
}

void TestFind::cutRemovesSelection_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu action") << "action";
    QTest::newRow("popup item") << "popup";
    QTest::newRow("Ctrl+X") << "key";
    QTest::newRow("tool button") << "button";
}

// Cut takes the selection out as one undoable change; Paste puts it back in.
void TestFind::cutRemovesSelection()
{
    QFETCH(QString, how);
    QApplication::clipboard()->setText(QStringLiteral("old"));
    Load(QStringLiteral("alpha ^beta| gamma"));
    if (how == "action") {
        MainForm->EditCut1->trigger();
    } else if (how == "popup") {
        auto *item = MainForm->EditorPopup->findChild<QAction *>("Cut2");
        QVERIFY(item);
        MainForm->UpdateActions();
        item->trigger();
    } else if (how == "key") {
        ActivateMainWindow();
        QTRY_VERIFY(MainForm->EditCut1->isEnabled());
        QTest::keyClick(Editor(), Qt::Key_X, Qt::ControlModifier);
    } else {
        auto *button = MainForm->findChild<QToolButton *>("ToolButton35");
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("beta"));
    QCOMPARE(markers::Show(*Editor()), QStringLiteral("alpha | gamma"));

    MainForm->EditPaste1->trigger();
    QCOMPARE(Editor()->text(), QStringLiteral("alpha beta gamma"));
    MainForm->EditUndo->trigger();
    QCOMPARE(Editor()->text(), QStringLiteral("alpha  gamma"));
    MainForm->EditUndo->trigger();
    QCOMPARE(Editor()->text(), QStringLiteral("alpha beta gamma"));
    QVERIFY(!Editor()->CanUndo());
}

void TestFind::cutWithoutSelectionDoesNothing()
{
    QApplication::clipboard()->setText(QStringLiteral("old"));
    Load(QStringLiteral("alpha be|ta"));
    auto *button = MainForm->findChild<QToolButton *>("ToolButton35");
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(markers::Show(*Editor()), QStringLiteral("alpha be|ta"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old"));
    QVERIFY(!Editor()->CanUndo());
}

QTEST_MAIN(TestFind)
#include "test_find.moc"
