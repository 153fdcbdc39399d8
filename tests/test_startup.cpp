// Start-up: the first tab, the status bar, the global paths and their defaults.
#include "app/Globals.h"
#include "platform/Paths.h"
#include "tests/MainWindowFixture.h"
#include <QLabel>
#include <QToolButton>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT
    MainWindowFixture F;
private slots:
    void cleanup() { F.Stop(); }

    void firstShowingOpensOneUntitledTab()
    {
        F.Start();
        QCOMPARE(MainForm->windowTitle(), QString("Tagwarden v1.0"));
        QCOMPARE(MainForm->PageCount(), 1);
        QCOMPARE(F.Caption(0), QString("Untitled"));
        QCOMPARE(F.Active(), 0);
        QVERIFY(MainForm->ActiveEditor());
        QVERIFY(!MainForm->ActiveEditor()->Modified());
        QVERIFY(MainForm->ActiveEditor()->FileName.isEmpty());
        QCOMPARE(MainForm->StatusPanels[0]->text(), QString("1:1"));
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString(""));
        QCOMPARE(MainForm->StatusPanels[2]->text(), QString("Insert"));
        for (const char *name : {"ToolButton41", "ToolButton42", "ToolButton43", "ToolButton44"}) {
            auto *button = MainForm->findChild<QToolButton *>(name);
            QVERIFY2(button && !button->isEnabled(), name);
        }
    }

    void pathsWithoutSettingsFile()
    {
        F.Start();
        const QString dir = F.Env->ProgramDir();
        QCOMPARE(ProgramDir(), dir);
        QCOMPARE(NsgmlsPath, dir + "Sp/bin/nsgmls");
        QCOMPARE(CatalogPath, dir + "Sp/pubtext/html4.soc");
        QCOMPARE(DeclarationPath, dir + "Sp/pubtext/html4.dcl");
        QCOMPARE(InstallDir, dir);
        QVERIFY(InstallDir.endsWith('/'));
        // The errors file need not exist yet; its path is absolute all the same.
        QVERIFY(!ErrorsFilePath.isEmpty());
        QVERIFY(QFileInfo(ErrorsFilePath).isAbsolute());
        QCOMPARE(QFileInfo(ErrorsFilePath).fileName(), QString("errors.txt"));
        QCOMPARE(QFileInfo(BatchFilePath).fileName(), QString("validate.sh"));
    }

    void pathsFromSettingsFile()
    {
        F.Start("[paths]\r\nNSGMLS=/opt/sp/nsgmls\r\nsoc=/x/cat.soc\r\ndcl=\r\n");
        QCOMPARE(NsgmlsPath, QString("/opt/sp/nsgmls"));
        QCOMPARE(CatalogPath, QString("/x/cat.soc"));
        QCOMPARE(DeclarationPath, QString("")); // present but empty: no default
        QCOMPARE(InstallDir, F.Env->ProgramDir());
    }

    void settingsInProgramDirectoryAreNotRead()
    {
        F.Env = std::make_unique<TestEnvironment>();
        WriteFileBytes(F.Env->ProgramDir() + "tagwarden.ini", "[Paths]\nsoc=/wrong\n");
        F.Answers = std::make_unique<ScriptedPrompts>();
        CreateApplicationWindows();
        ShowMainWindow();
        QCOMPARE(CatalogPath, F.Env->ProgramDir() + "Sp/pubtext/html4.soc");
    }

    void leavingDoesNotWriteSettings()
    {
        F.Start();
        MainForm->close();
        QVERIFY(!QFile::exists(F.Env->IniPath()));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
