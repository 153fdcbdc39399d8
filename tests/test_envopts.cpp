// The Environment Options dialog with the real main window: the colour page, the editor
// option store, OK and Cancel, and what reaches the settings file.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/TmwCustomHighLighter.h"
#include "platform/logic/IniFile.h"
#include "settings/TColorGrid.h"
#include "settings/TfrmEnvOpts.h"
#include "settings/logic/ColorValue.h"
#include "tests/TestSupport.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
const QStringList kHtmlElements = {"Asp", "Comment", "Escape ampersand", "Identifier", "Reserved word",
                                   "Space", "Symbol", "Text", "Unknown word", "Value"};

// Every key the first OK writes into a fresh settings file, with its value.
struct Key {
    const char *Section, *Name, *Value;
};
const Key kFreshFile[] = {
    {"HTML Document", "Asp", "0000FFFF:00000000:0:0:0:0"},
    {"HTML Document", "Comment", "1FFFFFFF:00808080:0:0:0:0"},
    {"HTML Document", "Escape ampersand", "1FFFFFFF:0000FF00:1:0:0:0"},
    {"HTML Document", "Identifier", "1FFFFFFF:1FFFFFFF:1:0:0:0"},
    {"HTML Document", "Reserved word", "1FFFFFFF:00FF0080:1:0:0:0"},
    {"HTML Document", "Space", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"HTML Document", "Symbol", "1FFFFFFF:1FFFFFFF:1:0:0:0"},
    {"HTML Document", "Text", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"HTML Document", "Unknown word", "1FFFFFFF:000000FF:1:0:0:0"},
    {"HTML Document", "Value", "1FFFFFFF:00FF8000:0:0:0:0"},
    {"General Multi-Highlighter", "Marker", "0000FFFF:1FFFFFFF:1:0:0:0"},
    {"Javascript", "Comment", "1FFFFFFF:1FFFFFFF:0:1:0:0"},
    {"Javascript", "Identifier", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Javascript", "Number", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Javascript", "Reserved word", "1FFFFFFF:1FFFFFFF:1:0:0:0"},
    {"Javascript", "Space", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Javascript", "String", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Javascript", "Symbol", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Cascading Stylesheets", "Comment", "1FFFFFFF:1FFFFFFF:0:1:0:0"},
    {"Cascading Stylesheets", "Identifier", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Cascading Stylesheets", "Key", "1FFFFFFF:1FFFFFFF:1:0:0:0"},
    {"Cascading Stylesheets", "Number", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Cascading Stylesheets", "Space", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Cascading Stylesheets", "String", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Cascading Stylesheets", "Symbol", "1FFFFFFF:1FFFFFFF:0:0:0:0"},
    {"Editor", "AutoIndent", "1"},
    {"Editor", "DragDropEditing", "1"},
    {"Editor", "DropFiles", "0"},
    {"Editor", "HalfPageScroll", "0"},
    {"Editor", "ScrollPastEol", "1"},
    {"Editor", "TabsToSpaces", "1"},
    {"Editor", "SmartTabs", "1"},
    {"Gutter", "ShowLineNumbers", "0"},
    {"Gutter", "GutterSize", "30"},
};

constexpr unsigned kStoreBits = mweoAutoIndent | mweoDragDropEditing | mweoDropFiles | mweoHalfPageScroll |
                                mweoScrollPastEol | mweoTabsToSpaces | mweoSmartTabs;

std::vector<TmwHighLightAttributes> ElementsOf(const TmwCustomHighLighter *highlighter)
{
    std::vector<TmwHighLightAttributes> out;
    for (int i = 0; i < highlighter->AttrCount(); ++i)
        out.push_back(highlighter->Attribute(i));
    return out;
}

// Whether the text at `needle` is painted struck out (as the comment element).
bool StruckOut(TMyMwCustomEdit *editor, const QByteArray &needle)
{
    const long pos = editor->text().toUtf8().indexOf(needle);
    if (pos < 0)
        return false;
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    const unsigned long indicator = TmwCustomHighLighter::StrikeIndicatorBase + 1;
    return editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)) == 1 &&
           editor->SendScintilla(QsciScintillaBase::SCI_INDICGETSTYLE, indicator) == QsciScintillaBase::INDIC_STRIKE &&
           editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, pos) != 0;
}

QString IniValue(const TestEnvironment &env, const char *section, const char *key)
{
    return QString::fromStdString(TIniFile(env.IniPath().toStdString()).ReadString(section, key, "<missing>"));
}
} // namespace

class TestEnvOpts : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ScriptedPrompts> prompts;

    void Start(const QByteArray &ini = QByteArray())
    {
        if (!ini.isNull())
            env->WriteIni(ini);
        CreateApplicationWindows();
        ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
        QCOMPARE(MainForm->PageCount(), 1);
    }

    // Runs the dialog through the menu command; `whileOpen` acts on it. A dialog that is still
    // open afterwards is cancelled, so a failed check never leaves the test waiting.
    void RunDialog(const std::function<void(TfrmEnvOpts *)> &whileOpen)
    {
        bool ran = false;
        QTimer::singleShot(0, frmEnvOpts, [&] {
            ran = true;
            whileOpen(frmEnvOpts);
            if (frmEnvOpts->isVisible())
                frmEnvOpts->reject();
        });
        MainForm->EnvironmentOptions1Click();
        QVERIFY(ran);
    }

    TMyMwCustomEdit *OpenHtml(const QString &name, const QByteArray &text)
    {
        const QString path = env->TempDir() + "/" + name;
        WriteFileBytes(path, text);
        if (!MainForm->OpenDocument(path))
            return nullptr;
        return MainForm->ActiveEditor();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        prompts = std::make_unique<ScriptedPrompts>();
    }
    void cleanup()
    {
        DestroyApplicationWindows();
        prompts.reset();
        env.reset();
    }

    void gridSignalsAndLookUp()
    {
        TColorGrid grid;
        QSignalSpy changes(&grid, &TColorGrid::OnChange);
        grid.SetForegroundIndex(3);
        grid.SetBackgroundIndex(3);
        grid.SetBackgroundIndex(3);
        QCOMPARE(changes.count(), 2); // the program's changes too, but only real changes
        grid.SetForegroundIndex(-1);
        QCOMPARE(grid.ForegroundIndex(), -1);
        QCOMPARE(changes.count(), 3);

        QCOMPARE(TColorGrid::IndexOfColor(clGray), 8);
        QCOMPARE(TColorGrid::IndexOfColor(clNone), -1);
        QCOMPARE(TColorGrid::IndexOfColor(0x00FF0080), -1);
        QCOMPARE(TColorGrid::ColorOf(TColorGrid::IndexOfColor(clTeal)), clTeal);
        // System colours are looked up by what they currently show.
        const QPalette saved = QApplication::palette();
        QPalette navyWindow = saved;
        navyWindow.setColor(QPalette::Base, QColor(0, 0, 0x80));
        QApplication::setPalette(navyWindow);
        QCOMPARE(TColorGrid::IndexOfColor(clWindow), TColorGrid::IndexOfColor(clNavy));
        QApplication::setPalette(saved);
    }

    void listsAndPages()
    {
        Start();
        RunDialog([](TfrmEnvOpts *dlg) {
            auto *page = dlg->findChild<QTabWidget *>("PageControl1");
            QVERIFY(page);
            QCOMPARE(page->currentWidget()->objectName(), QString("TabSheet1"));
            auto *languages = dlg->findChild<QListWidget *>("lbLanguage");
            QCOMPARE(languages->count(), 1);
            QCOMPARE(languages->item(0)->text(), QString("HTML Document"));
            auto *elements = dlg->findChild<QListWidget *>("lbElement");
            QStringList names;
            for (int i = 0; i < elements->count(); ++i)
                names << elements->item(i)->text();
            QCOMPARE(names, kHtmlElements);
            QCOMPARE(elements->currentRow(), 0);
            elements->setCurrentRow(4);
            page->setCurrentWidget(dlg->findChild<QWidget *>("tsEditor"));
        });
        RunDialog([](TfrmEnvOpts *dlg) {
            QCOMPARE(dlg->PageControl1->currentWidget()->objectName(), QString("tsEditor"));
            QCOMPARE(dlg->lbElement->currentRow(), 0); // the first element again
        });
    }

    // Centred on the screen, wherever the main window stands.
    void centredOnTheScreen()
    {
        Start();
        MainForm->setGeometry(0, 0, 500, 400);
        const QPoint screenCentre = MainForm->screen()->availableGeometry().center();
        QVERIFY(MainForm->frameGeometry().center() != screenCentre);
        for (int showing = 0; showing < 2; ++showing) {
            QPoint centre;
            RunDialog([&](TfrmEnvOpts *dlg) { centre = dlg->frameGeometry().center(); });
            QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
            MainForm->move(120, 80);
        }
    }

    void gridClicks_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("cell");
        QTest::addColumn<TColor>("foreground");
        QTest::addColumn<TColor>("background");
        QTest::newRow("Asp, left on red") << 0 << int(Qt::LeftButton) << 9 << clRed << clYellow;
        QTest::newRow("Asp, right on blue") << 0 << int(Qt::RightButton) << 12 << clBlack << clBlue;
        QTest::newRow("Comment, left on lime keeps no background") << 1 << int(Qt::LeftButton) << 10 << clLime << clNone;
        QTest::newRow("Comment, right on white") << 1 << int(Qt::RightButton) << 15 << clGray << clWhite;
        QTest::newRow("Reserved word, off-grid foreground kept") << 4 << int(Qt::RightButton) << 7 << TColor(0x00FF0080)
                                                              << clSilver;
    }
    void gridClicks()
    {
        QFETCH(int, element);
        QFETCH(int, button);
        QFETCH(int, cell);
        QFETCH(TColor, foreground);
        QFETCH(TColor, background);
        Start();
        const TmwHighLightAttributes before = MainForm->hkHTMLSyn1->Attribute(element);
        RunDialog([&](TfrmEnvOpts *dlg) {
            auto *grid = dlg->findChild<TColorGrid *>("ColorGrid");
            QVERIFY(grid);
            dlg->lbElement->setCurrentRow(element);
            QCOMPARE(grid->ForegroundIndex(), TColorGrid::IndexOfColor(before.Foreground));
            QCOMPARE(grid->BackgroundIndex(), TColorGrid::IndexOfColor(before.Background));
            QTest::mouseClick(grid, Qt::MouseButton(button), {}, grid->CellRect(cell).center());
            const TmwHighLightAttributes edited = dlg->WorkingCopy()->Attribute(element);
            QCOMPARE(edited.Foreground, foreground);
            QCOMPARE(edited.Background, background);
            QCOMPARE(edited.Style, before.Style);
            QCOMPARE(edited.Name, before.Name);
            // Nothing reaches the main window before OK.
            QCOMPARE(MainForm->hkHTMLSyn1->Attribute(element), before);
            dlg->btnOk->click();
        });
        const TmwHighLightAttributes after = MainForm->hkHTMLSyn1->Attribute(element);
        QCOMPARE(after.Foreground, foreground);
        QCOMPARE(after.Background, background);
    }

    void selectingAnElementKeepsEarlierEdits()
    {
        Start();
        RunDialog([](TfrmEnvOpts *dlg) {
            QTest::mouseClick(dlg->ColorGrid, Qt::LeftButton, {}, dlg->ColorGrid->CellRect(13).center());
            dlg->lbElement->setCurrentRow(1); // Comment: no background cell, gray foreground
            QCOMPARE(dlg->ColorGrid->ForegroundIndex(), TColorGrid::IndexOfColor(clGray));
            QCOMPARE(dlg->ColorGrid->BackgroundIndex(), -1);
            QCOMPARE(dlg->WorkingCopy()->Attribute(1).Background, clNone);
            dlg->lbElement->setCurrentRow(0);
            QCOMPARE(dlg->WorkingCopy()->Attribute(0).Foreground, clFuchsia);
            QCOMPARE(dlg->ColorGrid->ForegroundIndex(), 13);
            QCOMPARE(dlg->ColorGrid->BackgroundIndex(), TColorGrid::IndexOfColor(clYellow));
        });
    }

    void strikeOutComment()
    {
        Start();
        TMyMwCustomEdit *first = OpenHtml("a.html", "<p>a</p>\n<!-- first -->\n");
        TMyMwCustomEdit *second = OpenHtml("b.htm", "<!-- second -->\n");
        QVERIFY(first && second);
        RunDialog([](TfrmEnvOpts *dlg) {
            dlg->lbElement->setCurrentRow(1);
            QCOMPARE(dlg->lbElement->currentItem()->text(), QString("Comment"));
            QVERIFY(!dlg->cbStrikeOut->isChecked());
            QTest::mouseClick(dlg->cbStrikeOut, Qt::LeftButton);
            QVERIFY(dlg->cbStrikeOut->isChecked());
            QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
        });
        QCOMPARE(IniValue(*env, "HTML Document", "Comment"), QString("1FFFFFFF:00808080:0:0:0:1"));
        QCOMPARE(MainForm->hkHTMLSyn1->Attribute(1).Style, unsigned(fsStrikeOut));
        QVERIFY(MainForm->hkHTMLSyn1->font(1).strikeOut());
        for (TMyMwCustomEdit *editor : {first, second}) {
            QCOMPARE(editor->HighLighter(), MainForm->hkHTMLSyn1);
            QVERIFY(StruckOut(editor, "first") || StruckOut(editor, "second"));
            QVERIFY(!StruckOut(editor, "<p>") && !StruckOut(editor, "\n"));
        }
    }

    void accessKeyThenEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<unsigned>("style");
        QTest::newRow("Alt+B: bold") << int(Qt::Key_B) << unsigned(fsBold);
        QTest::newRow("Alt+I: italic") << int(Qt::Key_I) << unsigned(fsItalic);
        QTest::newRow("Alt+U: underline") << int(Qt::Key_U) << unsigned(fsUnderline);
        QTest::newRow("Alt+S: strike out") << int(Qt::Key_S) << unsigned(fsStrikeOut);
    }
    // A style box's access key takes effect at once: OK by Enter right after it applies and
    // saves the style.
    void accessKeyThenEnter()
    {
        QFETCH(int, key);
        QFETCH(unsigned, style);
        Start();
        bool active = false;
        RunDialog([&](TfrmEnvOpts *dlg) {
            dlg->lbElement->setCurrentRow(1);
            dlg->activateWindow();
            active = QTest::qWaitFor([dlg] { return QApplication::activeWindow() == dlg; });
            if (active)
                QTest::keyClick(dlg->lbElement, Qt::Key(key), Qt::AltModifier);
            QTest::keyClick(dlg->lbElement, Qt::Key_Return);
            QVERIFY(!dlg->isVisible());
        });
        QVERIFY(active);
        QCOMPARE(MainForm->hkHTMLSyn1->Attribute(1).Style, style);
        TmwHighLightAttributes written = MainForm->hkHTMLSyn1->Attribute(1);
        TextToAttributes(IniValue(*env, "HTML Document", "Comment").toStdString(), written);
        QCOMPARE(written.Style, style);
    }

    void cancelLeavesEverything()
    {
        const QByteArray ini = "[HTML Document]\r\nAsp=000000FF:00FF0000:0:0:0:0\r\n";
        Start(ini);
        const auto before = ElementsOf(MainForm->hkHTMLSyn1);
        QCOMPARE(before[0].Background, clRed);
        RunDialog([](TfrmEnvOpts *dlg) {
            QTest::mouseClick(dlg->ColorGrid, Qt::LeftButton, {}, dlg->ColorGrid->CellRect(3).center());
            QTest::mouseClick(dlg->ColorGrid, Qt::RightButton, {}, dlg->ColorGrid->CellRect(4).center());
            dlg->lbElement->setCurrentRow(1);
            QTest::mouseClick(dlg->cbStrikeOut, Qt::LeftButton);
            dlg->lbElement->setCurrentRow(9);
            QTest::mouseClick(dlg->cbItalic, Qt::LeftButton);
            QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
        });
        QVERIFY(ElementsOf(MainForm->hkHTMLSyn1) == before);
        QCOMPARE(env->ReadIni(), ini);
        RunDialog([&](TfrmEnvOpts *dlg) {
            QVERIFY(ElementsOf(dlg->WorkingCopy()) == before);
            QCOMPARE(dlg->ColorGrid->ForegroundIndex(), TColorGrid::IndexOfColor(clBlue));
            QCOMPARE(dlg->ColorGrid->BackgroundIndex(), TColorGrid::IndexOfColor(clRed));
            dlg->lbElement->setCurrentRow(1);
            QVERIFY(!dlg->cbStrikeOut->isChecked());
        });
    }

    void firstOkWritesEveryKey()
    {
        Start();
        QVERIFY(!QFile::exists(env->IniPath()));
        RunDialog([](TfrmEnvOpts *dlg) { dlg->btnOk->click(); });
        for (const Key &key : kFreshFile)
            QCOMPARE(IniValue(*env, key.Section, key.Name), QString(key.Value));
        // The whole file: six sections in the highlighters' order, then Editor and Gutter, each
        // with its keys in the order they are handled; no Paths section.
        QByteArray expected;
        QByteArray section;
        for (const Key &key : kFreshFile) {
            if (section != key.Section) {
                section = key.Section;
                expected += "[" + section + "]\r\n";
            }
            expected += QByteArray(key.Name) + "=" + key.Value + "\r\n";
        }
        QCOMPARE(env->ReadIni(), expected);
    }

    void okRewritesChangedForms()
    {
        // Readable but not canonical forms come back in the written form; unknown keys stay.
        Start("[HTML Document]\nComment=1fffffff:00808080:0:0:0:A\nNoSuchElement=x\n"
              "[Editor]\nAutoIndent=0x10\nDropFiles=word\n[Gutter]\nGutterSize=45\n[Other]\nk=v\n");
        RunDialog([](TfrmEnvOpts *dlg) { dlg->btnOk->click(); });
        QCOMPARE(IniValue(*env, "HTML Document", "Comment"), QString("1FFFFFFF:00808080:0:0:0:1"));
        QCOMPARE(IniValue(*env, "HTML Document", "NoSuchElement"), QString("x"));
        QCOMPARE(IniValue(*env, "Editor", "AutoIndent"), QString("1"));
        QCOMPARE(IniValue(*env, "Editor", "DropFiles"), QString("0"));
        QCOMPARE(IniValue(*env, "Gutter", "GutterSize"), QString("45"));
        QCOMPARE(IniValue(*env, "Other", "k"), QString("v"));
        QCOMPARE(IniValue(*env, "Javascript", "Comment"), QString("1FFFFFFF:1FFFFFFF:0:1:0:0"));
    }

    void okAppliesStoreToEveryTab_data()
    {
        QTest::addColumn<unsigned>("options");
        QTest::addColumn<bool>("gutterVisible");
        QTest::addColumn<bool>("lineNumbers");
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<bool>("expectedNumbers");
        QTest::newRow("all on, gutter 45 with numbers") << kStoreBits << true << true << "45" << 45 << true;
        QTest::newRow("all off, gutter 30") << 0u << true << false << "30" << 30 << false;
        QTest::newRow("some, gutter hidden keeps numbers")
            << unsigned(mweoDropFiles | mweoHalfPageScroll | mweoSmartTabs) << false << false << "45" << 0 << true;
        QTest::newRow("gutter width 0") << unsigned(mweoAutoIndent) << true << true << "0" << 0 << true;
    }
    void okAppliesStoreToEveryTab()
    {
        QFETCH(unsigned, options);
        QFETCH(bool, gutterVisible);
        QFETCH(bool, lineNumbers);
        QFETCH(QString, width);
        QFETCH(int, expectedWidth);
        QFETCH(bool, expectedNumbers);
        Start();
        MainForm->FileNewExecute();
        MainForm->FileNewExecute();
        QCOMPARE(MainForm->PageCount(), 3);
        std::vector<unsigned> otherBits;
        for (int i = 0; i < 3; ++i) {
            MainForm->EditorOfPage(i)->SetGutterShowLineNumbers(true);
            otherBits.push_back(MainForm->EditorOfPage(i)->Options() & ~kStoreBits);
        }
        RunDialog([&](TfrmEnvOpts *dlg) {
            const std::pair<const char *, unsigned> boxes[] = {
                {"cbAutoIndent", mweoAutoIndent},       {"cbDragDropEditing", mweoDragDropEditing},
                {"cbDropFiles", mweoDropFiles},         {"cbHalfPageScroll", mweoHalfPageScroll},
                {"cbScrollPastEol", mweoScrollPastEol}, {"cbTabsToSpaces", mweoTabsToSpaces},
                {"cbSmartTabs", mweoSmartTabs}};
            for (const auto &[name, bit] : boxes) {
                auto *box = dlg->findChild<QCheckBox *>(name);
                QVERIFY2(box, name);
                box->setChecked(options & bit);
            }
            dlg->findChild<QCheckBox *>("cbGutterVisible")->setChecked(gutterVisible);
            dlg->findChild<QCheckBox *>("cbShowLineNumbers")->setChecked(lineNumbers);
            dlg->findChild<QComboBox *>("cbxGutterSize")->setCurrentText(width);
            dlg->btnOk->click();
            QVERIFY(!dlg->isVisible());
        });
        for (int i = 0; i < 3; ++i) {
            TMyMwCustomEdit *editor = MainForm->EditorOfPage(i);
            QCOMPARE(editor->Options() & kStoreBits, options);
            QCOMPARE(editor->Options() & ~kStoreBits, otherBits[i]);
            QCOMPARE(editor->GutterWidth(), expectedWidth);
            QCOMPARE(editor->GutterShowLineNumbers(), expectedNumbers);
        }
        // The next showing reads the active editor back.
        RunDialog([&](TfrmEnvOpts *dlg) {
            QCOMPARE(dlg->cbGutterVisible->isChecked(), expectedWidth > 0);
            QCOMPARE(dlg->cbxGutterSize->currentText(), QString::number(expectedWidth));
            QCOMPARE(dlg->cbSmartTabs->isChecked(), bool(options & mweoSmartTabs));
        });
    }

    void badGutterWidthKeepsDialogOpen_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("gutterVisible");
        QTest::newRow("letters") << "abc" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("decimal point") << "3.5" << true;
        QTest::newRow("letters, gutter hidden") << "4x" << false;
    }
    void badGutterWidthKeepsDialogOpen()
    {
        QFETCH(QString, width);
        QFETCH(bool, gutterVisible);
        const QByteArray ini = "[Gutter]\r\nGutterSize=30\r\n";
        Start(ini);
        MainForm->FileNewExecute();
        const auto colours = ElementsOf(MainForm->hkHTMLSyn1);
        const unsigned options = MainForm->EditorOfPage(0)->Options();
        RunDialog([&](TfrmEnvOpts *dlg) {
            QTest::mouseClick(dlg->ColorGrid, Qt::LeftButton, {}, dlg->ColorGrid->CellRect(9).center());
            dlg->cbAutoIndent->setChecked(!dlg->cbAutoIndent->isChecked());
            dlg->cbGutterVisible->setChecked(gutterVisible);
            dlg->cbxGutterSize->setCurrentText(width);
            dlg->btnOk->click();
            QCOMPARE(prompts->Errors, QStringList{"'" + width + "' is not a valid integer value"});
            QVERIFY(dlg->isVisible());
        });
        QCOMPARE(env->ReadIni(), ini);
        QVERIFY(ElementsOf(MainForm->hkHTMLSyn1) == colours);
        QCOMPARE(MainForm->EditorOfPage(0)->Options(), options);
        QCOMPARE(MainForm->EditorOfPage(0)->GutterWidth(), 30);
    }

    void cancelledStoreReachesNewEditorsOnly()
    {
        Start();
        const bool smart = MainForm->ActiveEditor()->Options() & mweoSmartTabs;
        RunDialog([&](TfrmEnvOpts *dlg) {
            dlg->cbSmartTabs->setChecked(!smart);
            dlg->btnCancel->click();
        });
        MainForm->FileNewExecute();
        QCOMPARE(bool(MainForm->EditorOfPage(0)->Options() & mweoSmartTabs), smart);
        QCOMPARE(bool(MainForm->EditorOfPage(1)->Options() & mweoSmartTabs), !smart);
        QVERIFY(!QFile::exists(env->IniPath()));
    }
};

QTEST_MAIN(TestEnvOpts)
#include "test_envopts.moc"
