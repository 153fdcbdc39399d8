// A damaged or unwritable tagwarden.ini with the real main window: the program still starts,
// reads what it can, reports a failed write, and never spoils the content it does not know.
#include "platform/TmwCustomHighLighter.h"
#include "platform/logic/IniFile.h"
#include "settings/TfrmEnvOpts.h"
#include "tests/MainWindowFixture.h"
#include "tests/ScratchMount.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

namespace {
QByteArray RandomBytes(int size)
{
    QRandomGenerator random(7);
    QByteArray bytes(size, '\0');
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const unsigned kToggled = mweoAutoIndent | mweoDropFiles | mweoSmartTabs;
} // namespace

class TestSettingsFaults : public QObject {
    Q_OBJECT
    MainWindowFixture F;
    ScratchMount FMount;

    // The program as it starts again on the same settings file.
    static void Restart()
    {
        DestroyApplicationWindows();
        CreateApplicationWindows();
        ShowMainWindow();
        QApplication::processEvents();
    }

    static void StartedWithOneUntitledTab()
    {
        QCOMPARE(MainForm->PageCount(), 1);
        QCOMPARE(MainWindowFixture::Caption(0), QString("Untitled"));
        QVERIFY(MainForm->ActiveEditor());
    }

    // Presses OK in the Environment Options dialog after `change`; returns the error its
    // saving raised.
    static QString PressOkInEnvironmentOptions(const std::function<void()> &change = [] {})
    {
        QTimer::singleShot(0, frmEnvOpts, [&] {
            change();
            frmEnvOpts->btnOk->click();
        });
        try {
            MainForm->EnvironmentOptions1Click();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

private slots:
    void cleanup()
    {
        FMount.Unmount();
        if (F.Env) // a failed check may have left the folder read-only
            ::chmod(F.Env->ConfigDir().toLocal8Bit().constData(), 0700);
        F.Stop();
    }

    void damagedContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<unsigned>("options"); // of the kToggled bits
        QTest::addColumn<int>("gutter");
        QTest::addColumn<QByteArrayList>("kept"); // pieces a write must leave byte for byte

        const QByteArray junk = RandomBytes(10 * 1024 * 1024);
        QTest::newRow("10 MB of random bytes, then a valid [Editor]")
            << junk + "\r\n[Editor]\r\nDropFiles=1\r\nSmartTabs=0\r\n" << unsigned(mweoAutoIndent | mweoDropFiles)
            << 30 << QByteArrayList{junk};

        const QByteArray longValue = "Note=" + QByteArray(5000, 'n') + "\r\n";
        QTest::newRow("values longer than 2047 characters")
            << "[Editor]\r\n" + longValue + "DropFiles=1\r\n[Gutter]\r\nGutterSize=" + QByteArray(2047, '0') +
                   "7\r\n"
            << unsigned(kToggled) << 0 << QByteArrayList{longValue};

        const QByteArray noEquals = "AutoIndent\r\njust words here\r\n=0\r\n";
        QTest::newRow("keys without \"=\"")
            << "[Editor]\r\n" + noEquals + "DropFiles=1\r\nSmartTabs 0\r\n" << unsigned(kToggled) << 30
            << QByteArrayList{noEquals, "SmartTabs 0\r\n"};

        const QByteArray second = "[Editor]\r\nDropFiles=0\r\nSmartTabs=0\r\n[Gutter]\r\nGutterSize=0\r\n";
        QTest::newRow("sections repeated")
            << "[Editor]\r\nDropFiles=1\r\n[Gutter]\r\nGutterSize=45\r\n" + second << unsigned(kToggled) << 45
            << QByteArrayList{second};
    }
    void damagedContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(unsigned, options);
        QFETCH(int, gutter);
        QFETCH(QByteArrayList, kept);
        F.Start(content);
        StartedWithOneUntitledTab();
        QVERIFY(F.Answers->Errors.isEmpty());
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        QCOMPARE(e->Options() & kToggled, options);
        QCOMPARE(e->GutterWidth(), gutter);

        // Write other values: each of the three boxes turned over, another width and colour.
        for (QCheckBox *box : {frmEnvOpts->cbAutoIndent, frmEnvOpts->cbDropFiles, frmEnvOpts->cbSmartTabs})
            box->setChecked(!box->isChecked());
        frmEnvOpts->cbxGutterSize->setCurrentText("12");
        TmwHighLightAttributes comment = MainForm->hkHTMLSyn1->Attribute(1);
        comment.Foreground = clTeal;
        MainForm->hkHTMLSyn1->SetAttribute(1, comment);
        MainForm->SaveSettings();
        const QByteArray written = F.Env->ReadIni();
        for (const QByteArray &piece : kept)
            QVERIFY2(written.contains(piece), piece.left(60).constData());
        if (content.startsWith(kept[0])) // what began the file still begins it
            QVERIFY(written.startsWith(kept[0]));

        Restart();
        StartedWithOneUntitledTab();
        QCOMPARE(MainForm->ActiveEditor()->Options() & kToggled, kToggled & ~options);
        QCOMPARE(MainForm->ActiveEditor()->GutterWidth(), 12);
        QCOMPARE(MainForm->hkHTMLSyn1->Attribute(1).Foreground, clTeal);
        // Writing what was read changes nothing.
        MainForm->SaveSettings();
        QVERIFY(F.Env->ReadIni() == written);
    }

    void unwritable_data()
    {
        QTest::addColumn<bool>("directory"); // a directory in the file's place, else a read-only folder
        QTest::newRow("folder read-only") << false;
        QTest::newRow("a directory in its place") << true;
    }
    void unwritable()
    {
        QFETCH(bool, directory);
        F.Env = std::make_unique<TestEnvironment>();
        F.Answers = std::make_unique<ScriptedPrompts>();
        const QString dir = F.Env->ConfigDir();
        const QByteArray content = "[Editor]\r\nDropFiles=1\r\n[Other]\r\nmine=kept\r\n";
        if (directory) {
            QVERIFY(QDir().mkdir(F.Env->IniPath()));
            WriteFileBytes(F.Env->IniPath() + "/inside", "untouched");
        } else if (::geteuid() == 0) {
            // File modes do not stop root: the folder is a file system of its own, read-only.
            if (!FMount.Mount(dir, 64))
                QSKIP(qPrintable("cannot make a read-only folder: " + FMount.Error()));
            F.Env->WriteIni(content);
            QVERIFY(FMount.SetReadOnly(true));
        } else {
            F.Env->WriteIni(content);
            QVERIFY(::chmod(dir.toLocal8Bit().constData(), 0555) == 0);
        }
        const QStringList entries = Entries(dir);
        CreateApplicationWindows();
        ShowMainWindow();
        QApplication::processEvents();
        StartedWithOneUntitledTab();
        QVERIFY(F.Answers->Errors.isEmpty());
        QCOMPARE(bool(MainForm->ActiveEditor()->Options() & mweoDropFiles), !directory);

        QCOMPARE(PressOkInEnvironmentOptions(), QString("Unable to write to tagwarden.ini"));
        QCOMPARE(Entries(dir), entries);
        if (directory)
            QCOMPARE(ReadFileBytes(F.Env->IniPath() + "/inside"), QByteArray("untouched"));
        else
            QCOMPARE(F.Env->ReadIni(), content);
        StartedWithOneUntitledTab();

        // Writable again: the next OK writes, and the unknown section is still there.
        if (directory)
            QVERIFY(QDir(F.Env->IniPath()).removeRecursively());
        else if (::geteuid() == 0)
            QVERIFY(FMount.SetReadOnly(false));
        else
            QVERIFY(::chmod(dir.toLocal8Bit().constData(), 0700) == 0);
        QCOMPARE(PressOkInEnvironmentOptions([&] { frmEnvOpts->cbDropFiles->setChecked(directory); }), QString());
        QCOMPARE(QString::fromStdString(TIniFile(F.Env->IniPath().toStdString()).ReadString("Other", "mine", "")),
                 directory ? QString() : QString("kept"));
        Restart();
        QCOMPARE(bool(MainForm->ActiveEditor()->Options() & mweoDropFiles), directory);
    }
};

QTEST_MAIN(TestSettingsFaults)
#include "test_settingsfaults.moc"
