// The settings file read at the first showing and written by SaveSettings; the editor
// option store handed to every new editor.
#include "platform/TmwCustomHighLighter.h"
#include "settings/TfrmEnvOpts.h"
#include "tests/MainWindowFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

class TestSettingsFile : public QObject {
    Q_OBJECT
    MainWindowFixture F;
private slots:
    void cleanup() { F.Stop(); }

    void defaultsWithoutFile()
    {
        F.Start();
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        QCOMPARE(e->Options(), unsigned(mweoAutoIndent | mweoDragDropEditing | mweoScrollPastEol |
                                        mweoTabsToSpaces | mweoSmartTabs));
        QCOMPARE(e->GutterWidth(), 30);
        QVERIFY(!e->GutterShowLineNumbers());
        QVERIFY(frmEnvOpts->cbGutterVisible->isChecked());
    }

    void booleanKeys_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("dropFiles"); // default false
        QTest::addColumn<bool>("autoIndent"); // default true
        QTest::newRow("2") << QByteArray("2") << true << true;
        QTest::newRow("0x10") << QByteArray("0x10") << true << true;
        QTest::newRow("$0") << QByteArray("$0") << false << false;
        QTest::newRow("0") << QByteArray("0") << false << false;
        QTest::newRow("a word gives the default") << QByteArray("yes") << false << true;
        QTest::newRow("empty gives the default") << QByteArray("") << false << true;
    }
    void booleanKeys()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, dropFiles);
        QFETCH(bool, autoIndent);
        F.Start("[Editor]\r\nDropFiles=" + value + "\r\nAutoIndent=" + value + "\r\n");
        const unsigned options = MainForm->ActiveEditor()->Options();
        QCOMPARE(bool(options & mweoDropFiles), dropFiles);
        QCOMPARE(bool(options & mweoAutoIndent), autoIndent);
    }

    void gutterSize_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("width"); // -1: no tab, the conversion error is shown
        QTest::addColumn<QString>("error");
        QTest::newRow("0") << QByteArray("0") << false << 0 << "";
        QTest::newRow("256") << QByteArray("256") << true << 256 << "";
        QTest::newRow("-5") << QByteArray("-5") << false << 0 << "";
        QTest::newRow("empty") << QByteArray("") << false << -1 << "'' is not a valid integer value";
        QTest::newRow("letters") << QByteArray("wide") << false << -1 << "'wide' is not a valid integer value";
    }
    void gutterSize()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, visible);
        QFETCH(int, width);
        QFETCH(QString, error);
        F.Start("[Gutter]\r\nShowLineNumbers=1\r\nGutterSize=" + value + "\r\n");
        QCOMPARE(frmEnvOpts->cbxGutterSize->currentText(), QString::fromLatin1(value));
        if (width < 0) {
            QCOMPARE(F.Answers->Errors, QStringList{error});
            QCOMPARE(MainForm->PageCount(), 0);
            return;
        }
        QVERIFY(F.Answers->Errors.isEmpty());
        QCOMPARE(frmEnvOpts->cbGutterVisible->isChecked(), visible);
        QCOMPARE(MainForm->ActiveEditor()->GutterWidth(), width);
    }

    void coloursAreRead()
    {
        F.Start("[html document]\r\ncomment=000000FF:0000FF00:1:1:0:1\r\n[Javascript]\r\nString=00FF0000:junk\r\n");
        const TmwHighLightAttributes &comment = MainForm->hkHTMLSyn1->Attribute(1);
        QCOMPARE(comment.Name, std::string("Comment"));
        QCOMPARE(comment.Background, TColor(0x000000FF));
        QCOMPARE(comment.Foreground, TColor(0x0000FF00));
        QCOMPARE(comment.Style, unsigned(fsBold | fsItalic | fsStrikeOut));
        const TmwHighLightAttributes &string = MainForm->mwJScriptSyn1->Attribute(5);
        QCOMPARE(string.Name, std::string("String"));
        QCOMPARE(string.Background, TColor(0x00FF0000));
        QCOMPARE(string.Foreground, TColor(0x1FFFFFFF)); // no second ':' : left as it was
    }

    void firstSaveWritesEverySectionInOrder()
    {
        F.Start();
        MainForm->SaveSettings();
        const QString ini = QString::fromLatin1(F.Env->ReadIni());
        const QStringList order = {"[HTML Document]", "[General Multi-Highlighter]", "[Javascript]",
                                   "[Cascading Stylesheets]", "[Editor]", "[Gutter]"};
        int at = -1;
        for (const QString &section : order) {
            const int next = ini.indexOf(section);
            QVERIFY2(next > at, qPrintable(section));
            at = next;
        }
        QVERIFY(!ini.contains("[Paths]"));
        for (const char *line : {"Asp=0000FFFF:00000000:0:0:0:0", "Comment=1FFFFFFF:00808080:0:0:0:0",
                                 "Escape ampersand=1FFFFFFF:0000FF00:1:0:0:0", "Reserved word=1FFFFFFF:00FF0080:1:0:0:0",
                                 "Value=1FFFFFFF:00FF8000:0:0:0:0", "Marker=0000FFFF:1FFFFFFF:1:0:0:0",
                                 "AutoIndent=1", "DropFiles=0", "SmartTabs=1", "ShowLineNumbers=0", "GutterSize=30"})
            QVERIFY2(ini.contains(QString(line) + "\r\n"), line);
    }

    void newEditorTakesTheStore()
    {
        F.Start();
        frmEnvOpts->cbAutoIndent->setChecked(false);
        frmEnvOpts->cbHalfPageScroll->setChecked(true);
        frmEnvOpts->cbShowLineNumbers->setChecked(true);
        frmEnvOpts->cbxGutterSize->setCurrentText("45");
        TMyMwCustomEdit *first = MainForm->ActiveEditor();
        MainForm->FileNewExecute();
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        QVERIFY(!(e->Options() & mweoAutoIndent));
        QVERIFY(e->Options() & mweoHalfPageScroll);
        QCOMPARE(e->GutterWidth(), 45);
        QVERIFY(e->GutterShowLineNumbers());
        QVERIFY(first->Options() & mweoAutoIndent); // older editors keep theirs
        frmEnvOpts->cbGutterVisible->setChecked(false);
        MainForm->FileNewExecute();
        QCOMPARE(MainForm->ActiveEditor()->GutterWidth(), 0);
    }
};

QTEST_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
