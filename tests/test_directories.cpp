// The Directories dialog: what it shows, what Save writes and puts in use, and what Close
// leaves alone.
#include "app/Globals.h"
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "platform/logic/IniFile.h"
#include "settings/TForm2.h"
#include "tests/TestSupport.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
// Also records what each file dialog was asked for.
class RecordingPrompts : public ScriptedPrompts {
public:
    QStringList Filters, DefaultExts;
    QString OpenFile(QWidget *parent, const QString &filter, const QString &defaultExt) override
    {
        Filters << filter;
        DefaultExts << defaultExt;
        return ScriptedPrompts::OpenFile(parent, filter, defaultExt);
    }
};
} // namespace

class TestDirectories : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<RecordingPrompts> prompts;

    void Start(const QByteArray &ini = QByteArray())
    {
        if (!ini.isNull())
            env->WriteIni(ini);
        CreateApplicationWindows();
        ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    }

    // Opens the dialog through the menu command and runs `whileOpen` on it; a dialog still
    // open afterwards is closed, so a failed check never leaves the test waiting.
    void RunDialog(const std::function<void(TForm2 *)> &whileOpen)
    {
        bool ran = false;
        QPointer<TForm2> opened;
        QTimer::singleShot(0, MainForm, [&] {
            opened = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
            QVERIFY(opened);
            ran = true;
            whileOpen(opened);
            if (opened && opened->isVisible())
                opened->close();
        });
        MainForm->Directories1Click();
        QVERIFY(ran);
        QVERIFY2(opened.isNull(), "the dialog is destroyed when it closes");
    }

    QString Value(const char *key)
    {
        return QString::fromStdString(TIniFile(env->IniPath().toStdString()).ReadString("Paths", key, "<missing>"));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        prompts = std::make_unique<RecordingPrompts>();
    }
    void cleanup()
    {
        DestroyApplicationWindows();
        prompts.reset();
        env.reset();
    }

    void defaultsAreThePathsInUse()
    {
        Start();
        const QString program = env->ProgramDir();
        QCOMPARE(CatalogPath, program + "Sp/pubtext/html4.soc");
        RunDialog([&](TForm2 *dlg) {
            QCOMPARE(dlg->windowTitle(), QString("Directiories Settings"));
            QCOMPARE(dlg->findChild<QLineEdit *>("Edit2")->text(), CatalogPath);
            QCOMPARE(dlg->findChild<QLineEdit *>("Edit3")->text(), DeclarationPath);
            QCOMPARE(dlg->findChild<QLineEdit *>("Edit5")->text(), InstallDir);
            QCOMPARE(dlg->Edit5->text(), program);
        });
    }

    void showsTheFileValues()
    {
        // A key present with an empty value shows empty, not the default.
        Start("[Paths]\r\nsoc=/srv/cat.soc\r\ndcl=\r\ninstall=/opt/tw\r\n");
        RunDialog([](TForm2 *dlg) {
            QCOMPARE(dlg->Edit2->text(), QString("/srv/cat.soc"));
            QCOMPARE(dlg->Edit3->text(), QString());
            QCOMPARE(dlg->Edit5->text(), QString("/opt/tw"));
        });
    }

    void save_data()
    {
        QTest::addColumn<QString>("soc");
        QTest::addColumn<QString>("dcl");
        QTest::addColumn<QString>("install");
        QTest::newRow("edited paths") << "/data/my.soc" << "/data/my.dcl" << "/opt/tagwarden/";
        QTest::newRow("empty catalog") << "" << "/data/my.dcl" << "/opt/tagwarden/";
        QTest::newRow("install without separator") << "/a b/x.soc" << "/a b/x.dcl" << "/opt/tagwarden";
    }
    void save()
    {
        QFETCH(QString, soc);
        QFETCH(QString, dcl);
        QFETCH(QString, install);
        Start();
        const QString nsgmls = NsgmlsPath;
        RunDialog([&](TForm2 *dlg) {
            dlg->Edit2->setText(soc);
            dlg->Edit3->setText(dcl);
            dlg->Edit5->setText(install);
            QTest::mouseClick(dlg->findChild<QPushButton *>("Button3"), Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            // In use at once, before the dialog closes.
            QCOMPARE(CatalogPath, soc);
            QCOMPARE(DeclarationPath, dcl);
            QCOMPARE(InstallDir, install);
        });
        QVERIFY(prompts->Errors.isEmpty());
        QCOMPARE(Value("nsgmls"), QString("<missing>"));
        QCOMPARE(NsgmlsPath, nsgmls);
        const QByteArray file = env->ReadIni();
        QVERIFY(!file.toLower().contains("nsgmls"));
        QCOMPARE(Value("soc"), soc);
        QCOMPARE(Value("dcl"), dcl);
        QCOMPARE(Value("install"), install);
    }

    void closeDiscardsEdits()
    {
        const QByteArray ini = "[Paths]\r\nsoc=/srv/cat.soc\r\n";
        Start(ini);
        const QString catalog = CatalogPath, install = InstallDir;
        RunDialog([](TForm2 *dlg) {
            dlg->Edit2->setText("/elsewhere.soc");
            dlg->Edit5->setText("");
            QTest::mouseClick(dlg->findChild<QPushButton *>("Button4"), Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
        });
        QCOMPARE(env->ReadIni(), ini);
        QCOMPARE(CatalogPath, catalog);
        QCOMPARE(InstallDir, install);
        RunDialog([](TForm2 *dlg) { QCOMPARE(dlg->Edit2->text(), QString("/srv/cat.soc")); });
    }

    void browse_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("defaultExt");
        const QString soc = "SGML Open style entity catalog file (*.soc)|*.soc";
        const QString dcl = "SGML Declaration files (*.dcl)|*.dcl";
        QTest::newRow("catalog chosen") << "Button2" << "Edit2" << "/srv/new.soc" << soc << "*.soc";
        QTest::newRow("catalog cancelled") << "Button2" << "Edit2" << "" << soc << "*.soc";
        QTest::newRow("declaration chosen") << "Button5" << "Edit3" << "/srv/new.dcl" << dcl << "*.dcl";
        QTest::newRow("declaration cancelled") << "Button5" << "Edit3" << "" << dcl << "*.dcl";
    }
    void browse()
    {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        QFETCH(QString, answer);
        QFETCH(QString, filter);
        QFETCH(QString, defaultExt);
        TForm2 dlg;
        dlg.show();
        auto *field = dlg.findChild<QLineEdit *>(edit);
        field->setText("/before");
        prompts->OpenFileAnswers << answer;
        QTest::mouseClick(dlg.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(field->text(), answer.isEmpty() ? QString("/before") : answer);
        QCOMPARE(prompts->Filters, QStringList{filter});
        QCOMPARE(prompts->DefaultExts, QStringList{defaultExt});
        QVERIFY(!QFile::exists(env->IniPath()));
    }

    void writeFailureKeepsPathsInUse()
    {
        Start();
        // A folder in place of the settings file: nothing can replace it.
        QVERIFY(QDir().mkpath(env->IniPath()));
        const QString catalog = CatalogPath;
        RunDialog([](TForm2 *dlg) {
            dlg->Edit2->setText("/new.soc");
            dlg->Button3->click();
            QVERIFY(dlg->isVisible());
        });
        QCOMPARE(prompts->Errors, QStringList{"Unable to write to tagwarden.ini"});
        QCOMPARE(CatalogPath, catalog);
    }

    void tabOrder()
    {
        TForm2 dlg;
        const QStringList expected = {"Edit2", "Button2", "Button3", "Button4", "Edit3", "Button5", "Edit5"};
        QStringList chain;
        QWidget *w = dlg.Edit2;
        for (int i = 0; i < expected.size(); ++i, w = w->nextInFocusChain()) {
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            chain << w->objectName();
        }
        QCOMPARE(chain, expected);
    }
};

QTEST_MAIN(TestDirectories)
#include "test_directories.moc"
