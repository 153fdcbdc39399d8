// The About box: the credits memo, filled once per opening and read-only.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "settings/TAboutForm.h"
#include "tests/TestSupport.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

class TestAbout : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ScriptedPrompts> prompts;

    // Opens the box through the menu command and returns the memo's lines.
    QStringList OpenAndRead()
    {
        QStringList lines;
        QPointer<TAboutForm> opened;
        QTimer::singleShot(0, MainForm, [&] {
            opened = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
            [&] {
                QVERIFY(opened);
                QCOMPARE(opened->windowTitle(), QString("About Tagwarden "));
                auto *memo = opened->findChild<QPlainTextEdit *>("Memo1");
                QVERIFY(memo && memo->isReadOnly());
                lines = memo->toPlainText().split('\n');
            }();
            if (opened)
                opened->Button1->click();
            // Closed in every case, so a failed check never leaves the test waiting.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modal->close();
                QFAIL("OK did not close the box");
            }
        });
        MainForm->About1Click();
        [&] { QVERIFY2(opened.isNull(), "the box is destroyed when it closes"); }();
        return lines;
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

    void sameCreditsEachOpening()
    {
        CreateApplicationWindows();
        ShowMainWindow();
        const QStringList first = OpenAndRead();
        QCOMPARE(first.size(), 42);
        QCOMPARE(first.mid(0, 3), (QStringList{"", "Credits:", " "}));
        QCOMPARE(first.mid(4, 3), (QStringList{" ", "Thanks to:", " "}));
        QVERIFY(first[3].contains("QScintilla"));
        for (int i = 7; i < 42; ++i)
            QVERIFY2(!first[i].trimmed().isEmpty(), qPrintable(QString("line %1").arg(i)));
        QCOMPARE(OpenAndRead(), first);
    }

    void typingChangesNothing()
    {
        TAboutForm box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QString before = box.Memo1->toPlainText();
        box.Memo1->setFocus();
        QTest::keyClicks(box.Memo1, "typed");
        QTest::keyClick(box.Memo1, Qt::Key_Backspace);
        QTest::keyClick(box.Memo1, Qt::Key_Delete);
        QTest::keyClick(box.Memo1, Qt::Key_Return);
        QCOMPARE(box.Memo1->toPlainText(), before);
        QCOMPARE(box.Memo1->document()->blockCount(), 42);
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
