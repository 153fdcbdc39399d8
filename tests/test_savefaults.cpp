// Saving a document whose file can no longer be written: its folder became read-only, its path
// became a directory, its file system is full. The old file stays, the text stays modified,
// the error names the file, and the program does not close over the unsaved text.
#include "tests/MainWindowFixture.h"
#include "tests/ScratchMount.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>
#include <sys/stat.h>

namespace {
enum class Fault { ReadOnlyFolder, PathIsDirectory, FullFileSystem };

QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Lines of `count` characters each, so the saved bytes are easy to foresee.
QString Lines(int lines, int count)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QString(count, QChar('a' + i % 26)) + (i + 1 < lines ? "\n" : "");
    return text;
}
} // namespace

Q_DECLARE_METATYPE(Fault)

class TestSaveFaults : public QObject {
    Q_OBJECT
    MainWindowFixture F;
    ScratchMount FMount;

    // Makes `dir` refuse new files for everybody: a read-only tmpfs as root, else file modes.
    QString MakeReadOnly(const QString &dir)
    {
        if (::geteuid() == 0)
            return FMount.SetReadOnly(true) ? QString() : FMount.Error();
        ::chmod(dir.toLocal8Bit().constData(), 0555);
        QFile probe(dir + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return "file modes do not stop this user from writing";
        }
        return QString();
    }

    void UndoReadOnly(const QString &dir)
    {
        if (::geteuid() == 0)
            QVERIFY(FMount.SetReadOnly(false));
        else
            ::chmod(dir.toLocal8Bit().constData(), 0755);
    }

private slots:
    void init() { F.Start(); }
    void cleanup()
    {
        FMount.Unmount();
        if (F.Env) // a failed check may have left the folder read-only
            ::chmod((F.Env->TempDir() + "/docs").toLocal8Bit().constData(), 0755);
        F.Stop();
    }

    void saveFails_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("folder became read-only") << Fault::ReadOnlyFolder;
        QTest::newRow("path became a directory") << Fault::PathIsDirectory;
        QTest::newRow("file system full") << Fault::FullFileSystem;
    }
    void saveFails()
    {
        QFETCH(Fault, fault);
        const QString dir = F.Env->TempDir() + "/docs";
        QVERIFY(QDir().mkpath(dir));
        // As root only a file system of its own is read-only or full for the program.
        if ((fault == Fault::ReadOnlyFolder && ::geteuid() == 0) || fault == Fault::FullFileSystem)
            if (!FMount.Mount(dir, 64))
                QSKIP(qPrintable("no small file system for this case: " + FMount.Error()));
        const QString path = dir + "/page.html";
        const QByteArray old = "<p>old</p>\r\n";
        WriteFileBytes(path, old);
        QVERIFY(MainForm->OpenDocument(path));
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        // 40 KB: more than a full disk takes, less than the 64 KB one holds once it has room.
        const QString text = Lines(400, 100);
        e->setText(text);
        QByteArray expected = text.toUtf8().replace("\n", "\r\n") + "\r\n";

        switch (fault) {
        case Fault::ReadOnlyFolder:
            if (const QString why = MakeReadOnly(dir); !why.isEmpty())
                QSKIP(qPrintable("cannot make a read-only folder: " + why));
            break;
        case Fault::PathIsDirectory:
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
            WriteFileBytes(path + "/inside.txt", "untouched");
            break;
        case Fault::FullFileSystem:
            QVERIFY(FillFileSystem(dir + "/filler"));
            break;
        }
        const QStringList entriesBefore = Entries(dir);
        auto unchanged = [&] {
            QCOMPARE(Entries(dir), entriesBefore); // no temporary file left behind either
            if (fault == Fault::PathIsDirectory)
                QCOMPARE(ReadFileBytes(path + "/inside.txt"), QByteArray("untouched"));
            else
                QCOMPARE(ReadFileBytes(path), old);
        };

        MainForm->FileSaveExecute();
        unchanged();
        QCOMPARE(F.Answers->Errors.size(), 1);
        QVERIFY2(F.Answers->Errors[0].contains(path), qPrintable(F.Answers->Errors[0]));
        QVERIFY(F.Answers->Notices.isEmpty());
        QVERIFY(e->Modified());
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString("Modified"));
        QCOMPARE(e->text(), text);

        // Closing the program asks; Yes with the write failing again keeps the program open.
        F.Answers->Answers << TModalResult::Yes;
        QVERIFY(!MainForm->close());
        QVERIFY(MainForm->isVisible());
        QCOMPARE(F.Answers->Questions, QStringList{"Confirm|Save changes to file " + path + "?"});
        QCOMPARE(F.Answers->Errors.size(), 2);
        QVERIFY(F.Answers->Errors[1].contains(path));
        unchanged();
        QVERIFY(e->Modified());

        // Once the file can be written again the whole text is still there to be saved.
        switch (fault) {
        case Fault::ReadOnlyFolder:
            UndoReadOnly(dir);
            break;
        case Fault::PathIsDirectory:
            QVERIFY(QDir(path).removeRecursively());
            break;
        case Fault::FullFileSystem:
            QVERIFY(QFile::remove(dir + "/filler"));
            break;
        }
        F.Answers->Answers << TModalResult::Yes;
        QVERIFY(MainForm->FormCloseQuery());
        QCOMPARE(F.Answers->Errors.size(), 2);
        QCOMPARE(ReadFileBytes(path), expected);
        QVERIFY(!e->Modified());
        QCOMPARE(Entries(dir), QStringList{"page.html"});
    }
};

QTEST_MAIN(TestSaveFaults)
#include "test_savefaults.moc"
