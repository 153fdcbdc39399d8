// Validation end to end in the real main window: the real onsgmls for the six profiles, and
// stand-in parser scripts for the ways a run can go wrong.
#include "app/Globals.h"
#include "platform/ImageList.h"
#include "tests/MainWindowFixture.h"
#include "validation/ValidationRun.h"
#include "validation/logic/Charset.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

namespace {
const QString kCongratulation = "Congratulations! No erros found.";
constexpr int kRunWait = 60000; // the parser's own time; generous for a loaded machine

QString Fixture(const QString &name) { return QString(TEST_DATA_DIR) + "/validation/" + name; }

QObject *Control(const QString &name)
{
    const std::pair<const char *, QObject *> controls[] = {
        {"ToolButton46", MainForm->ToolButton46}, {"Validate1", MainForm->Validate1},
        {"ToolButton48", MainForm->ToolButton48}, {"ValidatebyHTML201", MainForm->ValidatebyHTML201},
        {"ToolButton49", MainForm->ToolButton49}, {"ValidatebyHTML321", MainForm->ValidatebyHTML321},
        {"ToolButton50", MainForm->ToolButton50}, {"ValidatebyHTML4011", MainForm->ValidatebyHTML4011},
        {"ToolButton51", MainForm->ToolButton51}, {"ValidatebyXHTM101", MainForm->ValidatebyXHTM101},
        {"ToolButton52", MainForm->ToolButton52}, {"ValidatebyXHTM111", MainForm->ValidatebyXHTM111},
    };
    for (const auto &c : controls)
        if (name == c.first)
            return c.second;
    return nullptr;
}

QList<QObject *> ValidationControls()
{
    QList<QObject *> all;
    for (const char *name : {"ToolButton46", "Validate1", "ToolButton48", "ValidatebyHTML201", "ToolButton49",
                             "ValidatebyHTML321", "ToolButton50", "ValidatebyHTML4011", "ToolButton51",
                             "ValidatebyXHTM101", "ToolButton52", "ValidatebyXHTM111"})
        all << Control(name);
    return all;
}

bool IsEnabled(QObject *o)
{
    if (auto *a = qobject_cast<QAction *>(o))
        return a->isEnabled();
    return qobject_cast<QWidget *>(o)->isEnabled();
}

// Presses the control as a user would; true when a run was started.
bool Press(QObject *sender)
{
    if (auto *a = qobject_cast<QAction *>(sender))
        a->trigger();
    else
        qobject_cast<QToolButton *>(sender)->click();
    return MainForm->CurrentRun() && MainForm->CurrentRun()->IsRunning();
}

// Presses the control and waits until the run's result is presented.
bool Validate(QObject *sender)
{
    if (!Press(sender))
        return false;
    QSignalSpy spy(MainForm->CurrentRun(), &ValidationRun::finished);
    return spy.wait(kRunWait);
}

bool Validate(const char *control) { return Validate(Control(control)); }

QStringList Rows()
{
    QStringList rows;
    for (int i = 0; i < MainForm->ListBox1->count(); ++i)
        rows << MainForm->ListBox1->item(i)->text();
    return rows;
}

QList<int> ErrorMarkLines(const TMyMwCustomEdit *editor)
{
    QList<int> lines;
    for (const TMark &m : editor->Marks())
        if (!m.IsBookmark)
            lines << m.Line;
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool NavigationEnabled(bool enabled)
{
    for (QToolButton *b : {MainForm->ToolButton41, MainForm->ToolButton42, MainForm->ToolButton43,
                           MainForm->ToolButton44})
        if (b->isEnabled() != enabled)
            return false;
    return true;
}

QStringList LogLines()
{
    const QString text = MainForm->Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

QString Quoted(const QString &s)
{
    QString q = s;
    return "'" + q.replace("'", "'\\''") + "'";
}

// The white-on-blue question the editor asks for a painted line.
bool PaintedWhiteOnBlue(TMyMwCustomEdit *editor, int line)
{
    if (!editor->OnSpecialLineColors)
        return false;
    bool special = false;
    TColor fg = clNone, bg = clNone;
    editor->OnSpecialLineColors(editor, line, special, fg, bg);
    return special && fg == 0x00FFFFFF && bg == 0x00FF0000;
}

// The text from the caret to the end of its line.
QString TextAtCaret(TMyMwCustomEdit *editor)
{
    return editor->LineText(editor->CaretY()).mid(editor->CaretX() - 1);
}

// Whether the editor, shown in its tab, paints the line with the blue background.
bool ShownBlue(TMyMwCustomEdit *editor, int line)
{
    for (int i = 0; i < MainForm->PageCount(); ++i)
        if (MainForm->EditorOfPage(i) == editor)
            MainForm->PageControl->setCurrentIndex(i);
    QApplication::processEvents();
    const QImage image = editor->viewport()->grab().toImage();
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line - 1);
    const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, start)) +
                  int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line - 1)) / 2;
    return QColor(image.pixel(image.width() - 5, y)) == QColor(0, 0, 255);
}

bool Alive(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    const int close = s.lastIndexOf(") ");
    return close >= 0 && s.mid(close + 2, 1) != "Z";
}
} // namespace

class TestValidation : public QObject {
    Q_OBJECT
    MainWindowFixture F;

    TMyMwCustomEdit *Open(const QString &path)
    {
        if (!MainForm->OpenDocument(path))
            return nullptr;
        return MainForm->ActiveEditor();
    }

    // A stand-in for nsgmls: finds the errors file after -f and the document as the last argument.
    QString FakeParser(const QString &body, bool executable = true)
    {
        const QString path = F.Env->TempDir() + "/fake-nsgmls";
        WriteFileBytes(path, ("#!/bin/sh\nerr=\nwhile [ $# -gt 1 ]; do\n  [ \"$1\" = -f ] && err=$2\n  shift\ndone\n"
                              "doc=$1\n" + body + "\n")
                                 .toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                        (executable ? QFile::ExeOwner : QFile::Permissions()));
        return path;
    }

private slots:
    void init()
    {
        F.Start();
        QDir::setCurrent(F.Env->TempDir());
    }
    void cleanup()
    {
        ValidationRun::SetDefaultTimeLimit(60000);
        F.Stop();
    }

    void profiles_data()
    {
        QTest::addColumn<QString>("validControl");
        QTest::addColumn<QString>("invalidControl");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("marks");
        const QStringList html401 = {"Line: 5 Column: 16 -> there is no attribute \"SIZE\"",
                                     "Line: 5 Column: 19 -> element \"FONT\" undefined"};
        QTest::newRow("by settings") << "ToolButton46" << "Validate1" << "html401" << html401 << QList<int>{5};
        QTest::newRow("HTML 2.0") << "ToolButton48" << "ValidatebyHTML201" << "html20"
                                  << QStringList{"Line: 5 Column: 16 -> there is no attribute \"SIZE\"",
                                                 "Line: 5 Column: 17 -> element \"FONT\" undefined"}
                                  << QList<int>{5};
        QTest::newRow("HTML 3.2") << "ValidatebyHTML321" << "ToolButton49" << "html32"
                                  << QStringList{"Line: 5 Column: 10 -> element \"SPAN\" undefined"} << QList<int>{5};
        QTest::newRow("HTML 4.01") << "ToolButton50" << "ValidatebyHTML4011" << "html401" << html401
                                   << QList<int>{5};
        QTest::newRow("XHTML 1.0") << "ValidatebyXHTM101" << "ToolButton51" << "xhtml10"
                                   << QStringList{"Line: 6 Column: 8 -> element \"B\" undefined"} << QList<int>{6};
        QTest::newRow("XHTML 1.1") << "ToolButton52" << "ValidatebyXHTM111" << "xhtml11"
                                   << QStringList{"Line: 6 Column: 8 -> element \"u\" undefined"} << QList<int>{6};
    }
    // An invalid document gives the parser's own diagnostics; a valid one afterwards clears them.
    void profiles()
    {
        QFETCH(QString, validControl);
        QFETCH(QString, invalidControl);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, marks);

        TMyMwCustomEdit *invalid = Open(Fixture(name + "-invalid.html"));
        QVERIFY(invalid);
        QVERIFY(Validate(Control(invalidControl)));
        QCOMPARE(F.Answers->Errors, QStringList());
        QCOMPARE(Rows(), rows);
        QCOMPARE(ErrorMarkLines(invalid), marks);
        QVERIFY(NavigationEnabled(true));
        QVERIFY(!F.Answers->Notices.contains(kCongratulation));

        TMyMwCustomEdit *valid = Open(Fixture(name + "-valid.html"));
        QVERIFY(valid);
        QVERIFY(Validate(Control(validControl)));
        QCOMPARE(F.Answers->Errors, QStringList());
        QCOMPARE(F.Answers->Notices, QStringList{kCongratulation});
        QCOMPARE(Rows(), QStringList());
        QCOMPARE(ErrorMarkLines(valid), QList<int>());
        QVERIFY(NavigationEnabled(false));
        QVERIFY(!MainForm->cbHighlightedCaretLine->isChecked());
        for (QObject *c : ValidationControls())
            QVERIFY(IsEnabled(c));
    }

    // Lines 5, 5, 7, 5: four rows, one mark on 5 and one on 7; a bookmark does not survive a run.
    void marksAndNavigation()
    {
        TMyMwCustomEdit *e = Open(Fixture("marks-5-5-7-5.html"));
        QVERIFY(e);
        e->SetBookMark(1, 2, 1);
        e->SetCaretXY(4, 1);
        QVERIFY(Validate("ToolButton50"));
        QCOMPARE(Rows(), (QStringList{"Line: 5 Column: 7 -> element \"FOO\" undefined",
                                      "Line: 5 Column: 20 -> element \"BAR\" undefined",
                                      "Line: 7 Column: 3 -> end tag for \"B\" omitted, but its declaration does "
                                      "not permit this",
                                      "Line: 5 Column: 29 -> start tag was here"}));
        const std::vector<TMark> all = e->Marks();
        QCOMPARE(int(all.size()), 2);
        QCOMPARE(ErrorMarkLines(e), (QList<int>{5, 7}));
        for (const TMark &m : all) {
            QCOMPARE(m.ImageIndex, 11);
            QVERIFY(m.Visible);
            QCOMPARE(m.Column, 4); // the caret's column when the mark was made
        }
        QCOMPARE(e->BookMarkOptions.BookmarkImages, &ImageList());
        QCOMPARE(e->BookMarkOptions.LeftMargin, 2);
        QCOMPARE(e->BookMarkOptions.Xoffset, 12);
        QVERIFY(NavigationEnabled(true));
        QCOMPARE(MainForm->ListBox1->currentRow(), -1); // nothing selected by the run

        auto step = [&](QToolButton *button, int row, int line, const QString &atCaret) {
            button->click();
            QCOMPARE(MainForm->ListBox1->currentRow(), row);
            QCOMPARE(e->CaretY(), line);
            QVERIFY2(TextAtCaret(e).startsWith(atCaret), qPrintable(TextAtCaret(e)));
            QVERIFY(PaintedWhiteOnBlue(e, line));
            QVERIFY(!PaintedWhiteOnBlue(e, line == 5 ? 7 : 5));
        };
        step(MainForm->ToolButton43, 0, 5, ">a</foo>");      // Next with no selection: the first row
        step(MainForm->ToolButton42, 0, 5, ">a</foo>");      // Previous on the first: stays
        step(MainForm->ToolButton43, 1, 5, ">b</bar>");
        step(MainForm->ToolButton43, 2, 7, ">");
        step(MainForm->ToolButton43, 3, 5, "<b>bold");       // the start tag itself
        step(MainForm->ToolButton43, 3, 5, "<b>bold");       // Next on the last: stays
        step(MainForm->ToolButton41, 0, 5, ">a</foo>");
        step(MainForm->ToolButton44, 3, 5, "<b>bold");
        step(MainForm->ToolButton42, 2, 7, ">");
        QVERIFY(MainForm->cbHighlightedCaretLine->isChecked());
        QCOMPARE(e->Marks().size(), all.size()); // stepping adds no marks
    }

    // A row selected by the user moves the caret of the editor now active.
    void clickingARowUsesTheActiveEditor()
    {
        QVERIFY(Open(Fixture("marks-5-5-7-5.html")));
        QVERIFY(Validate("ToolButton50"));
        TMyMwCustomEdit *other = Open(Fixture("html401-valid.html"));
        QVERIFY(other);
        QListWidgetItem *item = MainForm->ListBox1->item(2);
        QTest::mouseClick(MainForm->ListBox1->viewport(), Qt::LeftButton, {},
                          MainForm->ListBox1->visualItemRect(item).center());
        QCOMPARE(MainForm->ListBox1->currentRow(), 2);
        QCOMPARE(other->CaretY(), 7);
        QVERIFY(PaintedWhiteOnBlue(other, 7));
    }

    void columns_data()
    {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("bytes") << "<Unknown charset>"
                               << QStringList{"Line: 3 Column: 9 -> element \"BAR\" undefined",
                                              "Line: 4 Column: 11 -> element \"BAR\" undefined"};
        QTest::newRow("utf-8") << "utf-8"
                               << QStringList{"Line: 3 Column: 9 -> element \"BAR\" undefined",
                                              "Line: 4 Column: 9 -> element \"BAR\" undefined"};
    }
    // Tabs count as one character; é is one character or two bytes, as SP_ENCODING says. Either
    // way the caret lands right behind the undefined name.
    void columns()
    {
        QFETCH(QString, charset);
        QFETCH(QStringList, rows);
        TMyMwCustomEdit *e = Open(Fixture("columns.html"));
        QVERIFY(e);
        MainForm->Charsetencodingautodetection1->setChecked(false);
        MainForm->ComboBox1->setEditText(charset);
        QVERIFY(Validate("ToolButton50"));
        QCOMPARE(Rows(), rows);
        MainForm->ToolButton41->click();
        QCOMPARE(e->CaretY(), 3);
        QCOMPARE(TextAtCaret(e), QString("></p>"));
        QCOMPARE(e->CaretX(), 10);
        MainForm->ToolButton43->click();
        QCOMPARE(e->CaretY(), 4);
        QCOMPARE(TextAtCaret(e), QString("></p>"));
        QCOMPARE(e->CaretX(), 10);
    }

    // With "utf-8" the parser writes its messages in UTF-8; the list shows them as such.
    void utf8Messages()
    {
        QVERIFY(Open(Fixture("xhtml11-utf8-name.html")));
        QVERIFY(Validate("ToolButton52"));
        QCOMPARE(MainForm->ComboBox1->currentText(), QString("utf-8")); // detected
        QCOMPARE(Rows(), QStringList{QString::fromUtf8("Line: 6 Column: 10 -> element \"föö\" undefined")});
        MainForm->ToolButton41->click();
        QCOMPARE(TextAtCaret(MainForm->ActiveEditor()), QString(">unknown</föö> element.</p>"));
    }

    void clamping_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("scrollPastEol");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        // Line 2 of the document is "<title>x</title>", 16 characters.
        QTest::newRow("past the end") << "2:40" << false << 2 << 17;
        QTest::newRow("past the end, virtual space") << "2:40" << true << 2 << 41;
        QTest::newRow("no position") << "0:0" << false << 1 << 1;
        QTest::newRow("below the last line") << "99:3" << false << 3 << 4;
    }
    void clamping()
    {
        QFETCH(QString, position);
        QFETCH(bool, scrollPastEol);
        QFETCH(int, line);
        QFETCH(int, column);
        const QString doc = F.WriteFile("short.html", "<!DOCTYPE x>\n<title>x</title>\n<p>x\n");
        TMyMwCustomEdit *e = Open(doc);
        QVERIFY(e);
        NsgmlsPath = FakeParser(QString("echo \"fake:$doc:%1:E: here\" > \"$err\"; exit 1").arg(position));
        QVERIFY(Validate("ToolButton46"));
        QCOMPARE(Rows().size(), 1);
        e->SetOptions(scrollPastEol ? e->Options() | mweoScrollPastEol : e->Options() & ~mweoScrollPastEol);
        MainForm->ToolButton41->click();
        QCOMPARE(e->CaretY(), line);
        QCOMPARE(e->CaretX(), column);
    }

    void charsetReachesTheScript_data()
    {
        QTest::addColumn<bool>("detect");
        QTest::addColumn<bool>("setCharset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected"); // the SP_ENCODING line, empty for none
        QTest::newRow("detected") << true << true << "big5" << "export SP_ENCODING='utf-8'";
        QTest::newRow("typed") << false << true << "ucs-2" << "export SP_ENCODING='ucs-2'";
        QTest::newRow("unknown") << false << true << "<Unknown charset>" << "";
        QTest::newRow("empty") << false << true << "" << "";
        QTest::newRow("switched off") << true << false << "" << "";
        QTest::newRow("quotes and commands") << false << true << "x'; touch marker; '"
                                             << "export SP_ENCODING='x'\\''; touch marker; '\\'''";
    }
    void charsetReachesTheScript()
    {
        QFETCH(bool, detect);
        QFETCH(bool, setCharset);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const QString doc = F.WriteFile("meta.html", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
                                                     "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                                     "charset=utf-8\">\n<title>x</title><p>x</p>\n");
        QVERIFY(Open(doc));
        MainForm->Charsetencodingautodetection1->setChecked(detect);
        MainForm->Setcharsetbeforevalidation1->setChecked(setCharset);
        MainForm->ComboBox1->setEditText(typed);
        QVERIFY(Validate("ToolButton46"));
        const QStringList script = QString::fromUtf8(ReadFileBytes(BatchFilePath)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(script.value(0), QString("#!/bin/sh"));
        QCOMPARE(script.value(1), QString("export SP_CHARSET_FIXED=YES"));
        QCOMPARE(script.size(), expected.isEmpty() ? 3 : 4);
        if (!expected.isEmpty())
            QCOMPARE(script.value(2), expected);
        QVERIFY(script.last().startsWith("exec '"));
        QVERIFY(!QFile::exists(F.Env->TempDir() + "/marker"));
        QVERIFY(!QFile::exists(F.Env->ProgramDir() + "marker"));
    }

    void charsetBoxAndSwitches()
    {
        QComboBox *box = MainForm->ComboBox1;
        QCOMPARE(box->count(), 38);
        QCOMPARE(box->itemText(0), QString("<Unknown charset>"));
        QCOMPARE(box->itemText(37), QString("iso-8859-9"));
        QCOMPARE(box->currentText(), QString("<Unknown charset>"));
        for (QAction *item : {MainForm->Charsetencodingautodetection1, MainForm->Setcharsetbeforevalidation1}) {
            QVERIFY(item->isChecked());
            item->trigger();
            QVERIFY(!item->isChecked());
            item->trigger();
            QVERIFY(item->isChecked());
        }
    }

    // Two runs log four lines: each the parser command line and the start command.
    void commandLog()
    {
        const QString doc = Fixture("html401-valid.html");
        QVERIFY(Open(doc));
        QVERIFY(Validate("ToolButton50"));
        QVERIFY(Open(Fixture("xhtml11-valid.html")));
        QVERIFY(Validate("ToolButton52"));
        const QString sp = F.Env->ProgramDir() + "Sp/";
        const QString html401 = Quoted(sp + "bin/nsgmls") + " -s -c " + Quoted(sp + "pubtext/html4.cat") +
                                " -c " + Quoted(sp + "pubtext/html4.dcl") + " -f " + Quoted(ErrorsFilePath) +
                                " \"$1\"";
        const QString xhtml11 = Quoted(sp + "bin/nsgmls") + " -s -c " + Quoted(sp + "pubtext/xhtml11.cat") +
                                " -f " + Quoted(ErrorsFilePath) + " \"$1\"";
        QCOMPARE(LogLines(), (QStringList{html401, "/bin/sh " + Quoted(BatchFilePath) + " " + Quoted(doc), xhtml11,
                                          "/bin/sh " + Quoted(BatchFilePath) + " " +
                                              Quoted(Fixture("xhtml11-valid.html"))}));
        QCOMPARE(QString::fromUtf8(ReadFileBytes(BatchFilePath)).split('\n', Qt::SkipEmptyParts).last(),
                 "exec " + xhtml11);
    }

    void installDirWithoutSlash()
    {
        InstallDir = F.Env->ProgramDir().chopped(1);
        QVERIFY(Open(Fixture("html32-invalid.html")));
        QVERIFY(Validate("ToolButton49"));
        QCOMPARE(Rows(), QStringList{"Line: 5 Column: 10 -> element \"SPAN\" undefined"});
        QVERIFY(LogLines().first().contains(Quoted(InstallDir + "/Sp/pubtext/html32.soc")));
    }

    // Names the shell would act on reach the parser as they are, and nothing else runs.
    void shellMetacharactersInPaths()
    {
        const QString odd = F.Env->TempDir() + "/we ird'\"$(touch marker1)`touch marker2`;*\nz:5:";
        QVERIFY(QDir().mkpath(odd));
        const QString doc = odd + "/a b;c*:7:E: x.html";
        QVERIFY(QFile::copy(Fixture("html401-invalid.html"), doc));
        ErrorsFilePath = odd + "/errors $(touch marker3).txt";
        BatchFilePath = odd + "/validate `touch marker4`.sh";
        QVERIFY(Open(doc));
        QVERIFY(Validate("ToolButton50"));
        QCOMPARE(F.Answers->Errors, QStringList());
        QCOMPARE(Rows(), (QStringList{"Line: 5 Column: 16 -> there is no attribute \"SIZE\"",
                                      "Line: 5 Column: 19 -> element \"FONT\" undefined"}));
        QCOMPARE(ErrorMarkLines(MainForm->ActiveEditor()), QList<int>{5});
        for (const char *marker : {"marker1", "marker2", "marker3", "marker4"}) {
            QVERIFY(!QFile::exists(F.Env->TempDir() + "/" + marker));
            QVERIFY(!QFile::exists(F.Env->ProgramDir() + marker));
        }
    }

    // The parser did not give a result: the user is told why, and no old result remains.
    void parserFailures_data()
    {
        QTest::addColumn<QString>("body"); // empty: there is no parser file at all
        QTest::addColumn<bool>("executable");
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << "" << true << 60000 << "was not found";
        QTest::newRow("not executable") << "exit 0" << false << 60000 << "not an executable";
        QTest::newRow("hangs") << "sleep 30" << true << 300 << "did not finish";
        QTest::newRow("crashes") << "kill -SEGV $$" << true << 60000 << "crashed";
        QTest::newRow("exits 1 silently") << ": > \"$err\"; exit 1" << true << 60000 << "exit status 1";
        QTest::newRow("exits 2 silently") << ": > \"$err\"; exit 2" << true << 60000 << "exit status 2";
        QTest::newRow("writes no errors file") << "exit 0" << true << 60000 << "left no errors file";
    }
    void parserFailures()
    {
        QFETCH(QString, body);
        QFETCH(bool, executable);
        QFETCH(int, timeLimit);
        QFETCH(QString, cause);
        TMyMwCustomEdit *e = Open(Fixture("marks-5-5-7-5.html"));
        QVERIFY(e);
        QVERIFY(Validate("ToolButton50")); // an earlier result that must not survive
        QCOMPARE(Rows().size(), 4);
        WriteFileBytes(ErrorsFilePath, "nsgmls:" + e->FileName.toUtf8() + ":3:3:E: stale\n");

        NsgmlsPath = body.isEmpty() ? F.Env->TempDir() + "/no-such-nsgmls" : FakeParser(body, executable);
        ValidationRun::SetDefaultTimeLimit(timeLimit);
        if (Press(MainForm->ToolButton50)) {
            QSignalSpy spy(MainForm->CurrentRun(), &ValidationRun::finished);
            QVERIFY(spy.wait(kRunWait));
        }
        QCOMPARE(F.Answers->Errors.size(), 1);
        QVERIFY2(F.Answers->Errors.first().contains(cause), qPrintable(F.Answers->Errors.first()));
        QVERIFY2(F.Answers->Errors.first().contains(NsgmlsPath), qPrintable(F.Answers->Errors.first()));
        QVERIFY(!F.Answers->Notices.contains(kCongratulation));
        QCOMPARE(Rows(), QStringList());
        QCOMPARE(ErrorMarkLines(e), QList<int>());
        QVERIFY(NavigationEnabled(false));
        for (QObject *c : ValidationControls())
            QVERIFY(IsEnabled(c));
    }

    // Stopping at the time limit also stops what the parser started.
    void timeLimitStopsChildren()
    {
        QVERIFY(Open(Fixture("html401-valid.html")));
        const QString pidFile = F.Env->TempDir() + "/child.pid";
        NsgmlsPath = FakeParser("sleep 30 & echo $! > '" + pidFile + "'; wait");
        ValidationRun::SetDefaultTimeLimit(1500); // time enough for the script to write its child's pid
        QVERIFY(Validate("ToolButton46"));
        QCOMPARE(MainForm->CurrentRun()->outcome(), ValidationRun::Outcome::TimedOut);
        const qint64 child = ReadFileBytes(pidFile).trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!Alive(child), 10000);
    }

    void parserOutput_data()
    {
        QTest::addColumn<QByteArray>("output"); // @ stands for the document's path
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("marks");
        QTest::newRow("blank lines around and between")
            << QByteArray("\nf:@:5:1:E: first\n\n  \nf:@:7:2:E: second\n\n") << 1
            << QStringList{"Line: 5 Column: 1 -> first", "Line: 7 Column: 2 -> second"} << QList<int>{5, 7};
        QTest::newRow("CR LF line ends") << QByteArray("f:@:2:1:E: one\r\nf:@:3:1:E: two\r\n") << 1
                                         << QStringList{"Line: 2 Column: 1 -> one", "Line: 3 Column: 1 -> two"}
                                         << QList<int>{2, 3};
        QTest::newRow("a warning with status 0") << QByteArray("f:@:2:3:W: only a warning\n") << 0
                                                 << QStringList{"Line: 2 Column: 3 -> only a warning"}
                                                 << QList<int>{2};
        QTest::newRow("row without a position")
            << QByteArray("f:E: cannot open \"gone\"\nf:@:4:1:E: later\n") << 1
            << QStringList{"Line: 0 Column: 0 -> cannot open \"gone\"", "Line: 4 Column: 1 -> later"}
            << QList<int>{4};
        QTest::newRow("status 2 with diagnostics") << QByteArray("f:@:3:1:E: reported\n") << 2
                                                   << QStringList{"Line: 3 Column: 1 -> reported"} << QList<int>{3};
        QTest::newRow("largest column") << QByteArray("f:@:2:2147483647:E: far right\n") << 1
                                        << QStringList{"Line: 2 Column: 2147483647 -> far right"} << QList<int>{2};
    }
    void parserOutput()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, marks);
        const QString doc = F.WriteFile("doc.html", "1\n2\n3\n4\n5\n6\n7\n8\n");
        TMyMwCustomEdit *e = Open(doc);
        QVERIFY(e);
        const QString content = F.WriteFile("output.txt", output.replace("@", doc.toUtf8()));
        NsgmlsPath = FakeParser(QString("cat '%1' > \"$err\"; exit %2").arg(content).arg(exitCode));
        QVERIFY(Validate("ToolButton46"));
        QCOMPARE(F.Answers->Errors, QStringList());
        QCOMPARE(F.Answers->Notices, QStringList());
        QCOMPARE(Rows(), rows);
        QCOMPARE(ErrorMarkLines(e), marks);
        QVERIFY(NavigationEnabled(true));
    }

    // The raw table keeps each diagnostic line as the parser wrote it, paths included.
    void rawLinesKeepThePaths()
    {
        const QString doc = F.WriteFile("a:3:E: b.html", "1\n2\n3\n");
        QVERIFY(Open(doc));
        NsgmlsPath = FakeParser("printf '%s\\n\\n%s\\n' \"f:$doc:2:1:E: one\" \"$0:E: two\" > \"$err\"; exit 1");
        QVERIFY(Validate("ToolButton46"));
        QCOMPARE(ErrorCount, 2);
        QCOMPARE(QString::fromStdString(ErrorLines[1]), "f:" + doc + ":2:1:E: one");
        QCOMPARE(QString::fromStdString(ErrorLines[2]), NsgmlsPath + ":E: two");
        QCOMPARE(Rows(), (QStringList{"Line: 2 Column: 1 -> one", "Line: 0 Column: 0 -> two"}));
    }

    void moreThanAThousandDiagnostics()
    {
        TMyMwCustomEdit *e = Open(Fixture("html401-valid.html"));
        QVERIFY(e);
        NsgmlsPath = FakeParser("i=1; while [ $i -le 2000 ]; do echo \"f:$doc:$i:1:E: number $i\"; i=$((i+1)); "
                                "done > \"$err\"; exit 1");
        QVERIFY(Validate("ToolButton46"));
        const QStringList rows = Rows();
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.first(), QString("Line: 1 Column: 1 -> number 1"));
        QCOMPARE(rows.last(), QString("Line: 1000 Column: 1 -> number 1000"));
        QCOMPARE(F.Answers->Notices.size(), 1);
        QVERIFY2(F.Answers->Notices.first().contains("2000") && F.Answers->Notices.first().contains("1000"),
                 qPrintable(F.Answers->Notices.first()));
        MainForm->ToolButton44->click();
        QCOMPARE(MainForm->ListBox1->currentRow(), 999);
    }

    void binaryJunk()
    {
        QVERIFY(Open(Fixture("html401-valid.html")));
        NsgmlsPath = FakeParser("printf 'junk\\000\\001\\002\\377\\200 more\\n\\033[31mcolour\\n\\a\\b\\f' > \"$err\"; "
                                "exit 1");
        QVERIFY(Validate("ToolButton46"));
        QVERIFY(!F.Answers->Notices.contains(kCongratulation));
        const QStringList rows = Rows();
        QCOMPARE(rows.size(), 3);
        for (const QString &row : rows) {
            QVERIFY(row.startsWith("Line: 0 Column: 0 -> "));
            for (const QChar c : row)
                QVERIFY2(c.category() != QChar::Other_Control, qPrintable(row));
        }
    }

    void untitledDocument()
    {
        QVERIFY(MainForm->ActiveEditor()->FileName.isEmpty());
        QVERIFY(!Press(MainForm->ToolButton46));
        QCOMPARE(F.Answers->Notices.size(), 1);
        QVERIFY(F.Answers->Notices.first().contains("Save it first"));
        QCOMPARE(LogLines(), QStringList());
        QVERIFY(!QFile::exists(BatchFilePath));
    }

    void deletedFile()
    {
        const QString doc = F.WriteFile("gone.html", "<p>x</p>\n");
        QVERIFY(Open(doc));
        QVERIFY(QFile::remove(doc));
        QVERIFY(!Press(MainForm->Validate1));
        QCOMPARE(F.Answers->Errors.size(), 1);
        QVERIFY(F.Answers->Errors.first().contains(doc));
        QCOMPARE(LogLines(), QStringList());

        // The detection on its own says so in its own words and keeps the combo's text.
        MainForm->ComboBox1->setEditText("big5");
        MainForm->DetectCharset();
        QCOMPARE(F.Answers->Notices, QStringList{"File " + doc + " does not exist !"});
        QCOMPARE(MainForm->ComboBox1->currentText(), QString("big5"));
    }

    // While a run waits for its parser no second one can start; its result arrives alone.
    void secondValidationWhileRunning()
    {
        const QString doc = F.WriteFile("doc.html", "1\n2\n3\n");
        QVERIFY(Open(doc));
        const QString gate = F.Env->TempDir() + "/go";
        NsgmlsPath = FakeParser("while [ ! -e '" + gate + "' ]; do sleep 0.05; done\n"
                                "echo \"f:$doc:2:1:E: late\" > \"$err\"; exit 1");
        QVERIFY(Press(MainForm->ToolButton46));
        ValidationRun *run = MainForm->CurrentRun();
        QSignalSpy spy(run, &ValidationRun::finished);
        for (QObject *c : ValidationControls())
            QVERIFY(!IsEnabled(c));
        QVERIFY(!Press(MainForm->ToolButton48) || MainForm->CurrentRun() == run);
        MainForm->Validate1Click(MainForm->ValidatebyXHTM111);
        QCOMPARE(MainForm->CurrentRun(), run);
        QCOMPARE(LogLines().size(), 2);
        WriteFileBytes(gate, "");
        QVERIFY(spy.wait(kRunWait));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(Rows(), QStringList{"Line: 2 Column: 1 -> late"});
        for (QObject *c : ValidationControls())
            QVERIFY(IsEnabled(c));
    }

    // Text typed into the charset box stays as typed: no completion, no change of case.
    void typedCharsetIsKept_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("capitals of a listed name") << "UTF-8";
        QTest::newRow("start of a listed name") << "utf";
        QTest::newRow("start of a later name") << "is8859-";
        QTest::newRow("unlisted name") << "koi8-r";
    }
    void typedCharsetIsKept()
    {
        QFETCH(QString, typed);
        QComboBox *box = MainForm->ComboBox1;
        MainForm->activateWindow();
        box->lineEdit()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->currentText(), typed);
        QCOMPARE(box->count(), 38);
    }

    // The charset text belongs to the window, not to a document.
    void charsetTextSurvivesTabs()
    {
        QVERIFY(Open(Fixture("html401-valid.html")));
        MainForm->ComboBox1->setEditText("big5");
        QVERIFY(Open(Fixture("xhtml11-valid.html")));
        MainForm->PageControl->setCurrentIndex(0);
        MainForm->PageControl->setCurrentIndex(1);
        MainForm->FileCloseExecute();
        QCOMPARE(MainForm->ComboBox1->currentText(), QString("big5"));
    }

    // Closing a tab empties the list but leaves the buttons enabled; they then do nothing.
    void navigationAfterTheListWasEmptied()
    {
        QVERIFY(Open(Fixture("marks-5-5-7-5.html")));
        QVERIFY(Validate("ToolButton50"));
        QVERIFY(Open(Fixture("html401-valid.html")));
        MainForm->FileCloseExecute();
        QCOMPARE(Rows(), QStringList());
        QVERIFY(NavigationEnabled(true));
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        e->SetCaretXY(2, 3);
        for (QToolButton *b : {MainForm->ToolButton41, MainForm->ToolButton42, MainForm->ToolButton43,
                               MainForm->ToolButton44}) {
            b->click();
            QCOMPARE(MainForm->ListBox1->currentRow(), -1);
            QCOMPARE(e->CaretY(), 3);
            QCOMPARE(e->CaretX(), 2);
        }
    }

    // A name set by the detection shows its start, as a name set at start-up does.
    void detectedNameShowsItsStart()
    {
        QVERIFY(Open(Fixture("html401-valid.html")));
        MainForm->ComboBox1->setEditText("big5");
        QVERIFY(Validate("ToolButton50"));
        QCOMPARE(MainForm->ComboBox1->currentText(), QString("<Unknown charset>"));
        QCOMPARE(MainForm->ComboBox1->lineEdit()->cursorPosition(), 0);
    }

    // A hidden error panel is shown again by a run, with rows or without.
    void hiddenErrorPanelIsShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("rows") << "html401-invalid.html" << 2;
        QTest::newRow("no rows") << "html401-valid.html" << 0;
    }
    void hiddenErrorPanelIsShown()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QVERIFY(Open(Fixture(name)));
        MainForm->Errormessages1->trigger();
        QVERIFY(!MainForm->Errormessages1->isChecked());
        QVERIFY(!MainForm->PageControl1->isVisibleTo(MainForm));
        QVERIFY(Validate("ToolButton50"));
        QCOMPARE(Rows().size(), rows);
        QVERIFY(MainForm->Errormessages1->isChecked());
        QVERIFY(MainForm->PageControl1->isVisibleTo(MainForm));
    }

    // Every editor that took the handler paints the current HighlightedLine, and none paints
    // it once the highlighting is off: also editors in tabs that were not in front.
    void otherEditorsFollowTheHighlighting_data()
    {
        QTest::addColumn<QString>("second"); // validated in the second tab
        QTest::addColumn<bool>("selectInSecond");
        QTest::addColumn<QList<int>>("blueInFirst");
        QTest::newRow("a clean run switches it off") << "html401-valid.html" << false << QList<int>{};
        QTest::newRow("a row selected elsewhere moves it") << "marks-5-5-7-5.html" << true << QList<int>{7};
    }
    void otherEditorsFollowTheHighlighting()
    {
        QFETCH(QString, second);
        QFETCH(bool, selectInSecond);
        QFETCH(QList<int>, blueInFirst);
        TMyMwCustomEdit *first = Open(Fixture("marks-5-5-7-5.html"));
        QVERIFY(first);
        QVERIFY(Validate("ToolButton50"));
        MainForm->ToolButton41->click(); // line 5
        QVERIFY(ShownBlue(first, 5));

        const QString copy = F.Env->TempDir() + "/" + second;
        QVERIFY(QFile::copy(Fixture(second), copy));
        TMyMwCustomEdit *other = Open(copy);
        QVERIFY(other && other != first);
        QVERIFY(Validate("ToolButton50"));
        if (selectInSecond)
            for (QToolButton *b : {MainForm->ToolButton41, MainForm->ToolButton43, MainForm->ToolButton43})
                b->click(); // row 2, line 7
        for (int line : {5, 7})
            QCOMPARE(ShownBlue(first, line), blueInFirst.contains(line));
    }

    // The validated tab may close while its parser runs; the result is dropped, nothing breaks.
    void closingTheTabDuringARun()
    {
        const QString doc = F.WriteFile("doc.html", "1\n2\n3\n");
        QVERIFY(Open(doc));
        const QString gate = F.Env->TempDir() + "/go";
        NsgmlsPath = FakeParser("while [ ! -e '" + gate + "' ]; do sleep 0.05; done\n"
                                "echo \"f:$doc:2:1:E: late\" > \"$err\"; exit 1");
        QVERIFY(Press(MainForm->ToolButton46));
        QSignalSpy spy(MainForm->CurrentRun(), &ValidationRun::finished);
        MainForm->FileCloseExecute();
        WriteFileBytes(gate, "");
        QVERIFY(spy.wait(kRunWait));
        QCOMPARE(Rows(), QStringList());
        QCOMPARE(F.Answers->Notices, QStringList());
        QCOMPARE(F.Answers->Errors, QStringList());
        QCOMPARE(ErrorMarkLines(MainForm->ActiveEditor()), QList<int>());
        QVERIFY(NavigationEnabled(false));
        for (QObject *c : ValidationControls())
            QVERIFY(IsEnabled(c));
    }
};

QTEST_MAIN(TestValidation)
#include "test_validation.moc"
