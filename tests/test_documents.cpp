// Document tabs and files: highlighter choice, opening, saving, closing and its questions.
#include "platform/TmwCustomHighLighter.h"
#include "tests/MainWindowFixture.h"
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <functional>

namespace {
// What a real file dialog showed when it opened; `act` then closes it.
struct DialogSeen {
    QStringList Types;
    QString Type, Name, Folder;
};
void VisitFileDialog(DialogSeen &seen, const std::function<void(QFileDialog *)> &act)
{
    QTimer::singleShot(0, MainForm, [&seen, act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto *types = dialog->findChild<QComboBox *>("fileTypeCombo")) {
            for (int i = 0; i < types->count(); ++i)
                seen.Types << types->itemText(i);
            seen.Type = types->currentText();
        }
        if (auto *name = dialog->findChild<QLineEdit *>("fileNameEdit"))
            seen.Name = name->text();
        seen.Folder = dialog->directory().absolutePath();
        act(dialog);
    });
}
} // namespace

class TestDocuments : public QObject {
    Q_OBJECT
    MainWindowFixture F;

    void OpenUntitled(int total)
    {
        while (MainForm->PageCount() < total)
            MainForm->FileNewExecute();
    }

private slots:
    void init() { F.Start(); }
    void cleanup() { F.Stop(); }

    void filterList()
    {
        QCOMPARE(MainForm->FilterList(),
                 QString("All known files|*.htm;*.html;*.xml;*.js;*.css;|HTML Document (*.htm,*.html,*.xml)|"
                         "*.htm;*.html;*.xml|Javascript files (*.js)|*.js|Cascading Stylesheets (*.css)|*.css|"
                         "All files (*.*)|*.*"));
    }

    void highlighterByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::newRow("htm") << "a.htm" << "HTML Document";
        QTest::newRow("Htm any case") << "b.Htm" << "HTML Document";
        QTest::newRow("HTML") << "c.HTML" << "HTML Document";
        QTest::newRow("xml") << "d.xml" << "HTML Document";
        QTest::newRow("css") << "e.css" << "Cascading Stylesheets";
        QTest::newRow("js") << "f.js" << "Javascript";
        QTest::newRow("txt") << "g.txt" << "";
        QTest::newRow("no extension") << "Makefile" << "";
        QTest::newRow("dot in folder only") << "dir.html/plain" << "";
    }
    void highlighterByExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        if (name.contains('/'))
            QDir().mkpath(F.Env->TempDir() + "/" + name.section('/', 0, 0));
        const QString path = F.WriteFile(name, "<p>x</p>\n");
        QVERIFY(MainForm->OpenDocument(path));
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        QCOMPARE(e->HighLighter() ? e->HighLighter()->LanguageName() : QString(), language);
        QCOMPARE(F.Caption(F.Active()), name.section('/', -1));
        QCOMPARE(e->FileName, path);
    }

    void openSeveralFilesInListOrder()
    {
        const QString a = F.WriteFile("a.html", "a\n"), b = F.WriteFile("b.css", "b\n"), c = F.WriteFile("c.js", "c\n");
        F.Answers->OpenAnswers << QStringList{a, F.Env->TempDir() + "/missing.html", b, c};
        MainForm->FileOpenExecute();
        QCOMPARE(MainForm->PageCount(), 4);
        QCOMPARE(F.Caption(1), QString("a.html"));
        QCOMPARE(F.Caption(2), QString("b.css"));
        QCOMPARE(F.Caption(3), QString("c.js"));
        QCOMPARE(F.Active(), 3);
        QVERIFY(F.Answers->Errors.isEmpty() && F.Answers->Notices.isEmpty());
    }

    void failedOpenActivatesFirstTab()
    {
        OpenUntitled(5);
        MainForm->PageControl->setCurrentIndex(2);
        QVERIFY(!MainForm->OpenDocument(F.Env->TempDir())); // a directory cannot be read
        QCOMPARE(MainForm->PageCount(), 5);
        QCOMPARE(F.Active(), 0);
    }

    void sameFileTwiceGivesTwoTabs()
    {
        const QString a = F.WriteFile("a.html", "a\n");
        MainForm->OpenDocument(a);
        MainForm->OpenDocument(a);
        QCOMPARE(MainForm->PageCount(), 3);
        QVERIFY(MainForm->EditorOfPage(1) != MainForm->EditorOfPage(2));
    }

    // The real dialogs: the filter list's own descriptions, the Open dialog's remembered entry
    // and the Save dialog's last name.
    void realFileDialogs()
    {
        const QString css = F.WriteFile("b.css", "b{}\n");
        const QString target = F.Env->TempDir() + "/saved.html";
        SetPrompts(nullptr);
        DialogSeen first, second, saveFirst, saveSecond;
        VisitFileDialog(first, [css](QFileDialog *d) {
            d->selectNameFilter(d->nameFilters().value(3));
            d->selectFile(css);
            static_cast<QDialog *>(d)->accept(); // the dialog's own checks run
        });
        MainForm->FileOpenExecute();
        VisitFileDialog(second, [](QFileDialog *d) { d->reject(); });
        MainForm->FileOpenExecute();
        VisitFileDialog(saveFirst, [target](QFileDialog *d) {
            d->selectFile(target);
            static_cast<QDialog *>(d)->accept(); // the dialog's own checks run
        });
        MainForm->FileSaveAsExecute();
        MainForm->FileNewExecute();
        VisitFileDialog(saveSecond, [](QFileDialog *d) { d->reject(); });
        MainForm->FileSaveAsExecute();
        SetPrompts(F.Answers.get());

        const QStringList types{"All known files", "HTML Document (*.htm,*.html,*.xml)", "Javascript files (*.js)",
                                "Cascading Stylesheets (*.css)", "All files (*.*)"};
        QCOMPARE(first.Types, types);
        QCOMPARE(first.Type, types[0]); // index 10 lies beyond the list
        QCOMPARE(MainForm->PageCount(), 3);
        QCOMPARE(F.Caption(1), QString("saved.html"));
        QCOMPARE(MainForm->OpenDialogFilterIndex, 4);
        QCOMPARE(second.Type, types[3]);
        QCOMPARE(saveFirst.Types, types);
        QCOMPARE(saveFirst.Name, QString());
        QCOMPARE(ReadFileBytes(target), QByteArray("b{}\r\n"));
        QCOMPARE(saveSecond.Name, QString("saved.html"));
        QCOMPARE(saveSecond.Folder, QFileInfo(target).absolutePath());
        QCOMPARE(F.Caption(2), QString("Untitled")); // the cancelled dialog named nothing
    }

    void closeActivation_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("activeAfter");
        QTest::addColumn<int>("countAfter");
        QTest::newRow("only tab") << 1 << 0 << 0 << 1;
        QTest::newRow("first of three") << 3 << 0 << 1 << 2;
        QTest::newRow("middle of three") << 3 << 1 << 1 << 2;
        QTest::newRow("last of three") << 3 << 2 << 1 << 2;
        QTest::newRow("second of five") << 5 << 1 << 1 << 4;
    }
    void closeActivation()
    {
        QFETCH(int, count);
        QFETCH(int, closed);
        QFETCH(int, activeAfter);
        QFETCH(int, countAfter);
        OpenUntitled(count);
        QList<TMyMwCustomEdit *> editors;
        for (int i = 0; i < count; ++i)
            editors << MainForm->EditorOfPage(i);
        MainForm->PageControl->setCurrentIndex(closed);
        MainForm->ListBox1->addItem("old row");
        MainForm->FileCloseExecute();
        QCOMPARE(MainForm->PageCount(), countAfter);
        QCOMPARE(F.Active(), activeAfter);
        QVERIFY(F.Answers->Questions.isEmpty());
        QCOMPARE(MainForm->ListBox1->count(), 0);
        if (count == 1)
            QCOMPARE(F.Caption(0), QString("Untitled"));
        else // the expected tab is the one that stood at that place among the survivors
            QCOMPARE(MainForm->EditorOfPage(activeAfter), editors[activeAfter < closed ? activeAfter : activeAfter + 1]);
    }

    void closeQuestions_data()
    {
        QTest::addColumn<int>("answer");     // TModalResult
        QTest::addColumn<QString>("saveAs"); // "" = cancel the Save As dialog
        QTest::addColumn<bool>("tabClosed");
        QTest::addColumn<bool>("fileWritten");
        QTest::newRow("cancel") << int(TModalResult::Cancel) << "x.html" << false << false;
        QTest::newRow("no") << int(TModalResult::No) << "x.html" << true << false;
        QTest::newRow("yes, saved") << int(TModalResult::Yes) << "x.html" << true << true;
        QTest::newRow("yes, save as cancelled keeps the text") << int(TModalResult::Yes) << "" << false << false;
    }
    void closeQuestions()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, tabClosed);
        QFETCH(bool, fileWritten);
        QPointer<TMyMwCustomEdit> e = MainForm->ActiveEditor();
        e->setText("typed");
        QVERIFY(e->Modified());
        F.Answers->Answers << TModalResult(answer);
        const QString target = saveAs.isEmpty() ? QString() : F.Env->TempDir() + "/" + saveAs;
        F.Answers->SaveAnswers << target;
        MainForm->FileCloseExecute();
        QCOMPARE(F.Answers->Questions, QStringList{"Confirm|Save changes to file ?"});
        QCOMPARE(MainForm->PageCount(), 1);
        QCOMPARE(!e.isNull() && MainForm->ActiveEditor() == e, !tabClosed);
        QCOMPARE(QFile::exists(F.Env->TempDir() + "/x.html"), fileWritten);
        if (fileWritten)
            QCOMPARE(ReadFileBytes(target), QByteArray("typed\r\n"));
    }

    void closingProgramAsksInTabOrder()
    {
        const QString a = F.WriteFile("a.html", "a\n"), b = F.WriteFile("b.html", "b\n");
        MainForm->OpenDocument(a);
        MainForm->OpenDocument(b);
        MainForm->EditorOfPage(1)->setText("A2");
        MainForm->EditorOfPage(2)->setText("B2");
        MainForm->PageControl->setCurrentIndex(1);
        // Cancel at the first: nothing saved, the program stays.
        F.Answers->Answers << TModalResult::Cancel;
        QVERIFY(!MainForm->FormCloseQuery());
        QCOMPARE(F.Answers->Questions, QStringList{"Confirm|Save changes to file " + a + "?"});
        QCOMPARE(ReadFileBytes(a), QByteArray("a\n"));
        // No, then Yes: the second is saved while the first tab is active.
        F.Answers->Questions.clear();
        F.Answers->Answers << TModalResult::No << TModalResult::Yes;
        QVERIFY(MainForm->FormCloseQuery());
        QCOMPARE(F.Answers->Questions.size(), 2);
        QCOMPARE(ReadFileBytes(a), QByteArray("a\n"));
        QCOMPARE(ReadFileBytes(b), QByteArray("B2\r\n"));
    }

    void closingProgramWithUntitledCancelledSaveAsStays()
    {
        MainForm->ActiveEditor()->setText("precious");
        F.Answers->Answers << TModalResult::Yes;
        F.Answers->SaveAnswers << "";
        QVERIFY(!MainForm->FormCloseQuery());
    }

    void lineEndsWrittenAsCrLf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("no final line end") << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
        QTest::newRow("mixed, empty lines") << QByteArray("a\r\n\n\rb") << QByteArray("a\r\n\r\n\r\nb\r\n");
        QTest::newRow("latin-1 bytes kept") << QByteArray("caf\xe9\n") << QByteArray("caf\xe9\r\n");
        QTest::newRow("utf-8 kept") << QByteArray("caf\xc3\xa9\n") << QByteArray("caf\xc3\xa9\r\n");
        QTest::newRow("NUL ends the text") << QByteArray("ab\0cd\n", 6) << QByteArray("ab\r\n");
    }
    void lineEndsWrittenAsCrLf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString path = F.WriteFile("doc.html", bytes);
        QVERIFY(MainForm->OpenDocument(path));
        MainForm->FileSaveExecute();
        QCOMPARE(ReadFileBytes(path), saved);
        QVERIFY(F.Answers->Errors.isEmpty());
    }

    void failedSaveKeepsOldFileAndModifiedFlag()
    {
        const QString dir = F.Env->TempDir() + "/ro";
        QDir().mkpath(dir);
        const QString path = dir + "/doc.html";
        WriteFileBytes(path, "old\n");
        QVERIFY(MainForm->OpenDocument(path));
        MainForm->ActiveEditor()->setText("new");
        // Replace the file's folder by something that cannot hold a temporary file.
        QVERIFY(QDir(dir).removeRecursively());
        WriteFileBytes(dir, "I am a file now");
        MainForm->FileSaveExecute();
        QCOMPARE(F.Answers->Errors.size(), 1);
        QVERIFY(F.Answers->Errors[0].contains(path));
        QVERIFY(MainForm->ActiveEditor()->Modified());
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString("Modified"));
        QCOMPARE(ReadFileBytes(dir), QByteArray("I am a file now"));
        // Close with Yes keeps the tab when the write fails.
        F.Answers->Answers << TModalResult::Yes;
        MainForm->FileCloseExecute();
        QCOMPARE(MainForm->PageCount(), 2);
    }

    void saveAsRenamesKeepsHighlighter()
    {
        const QString a = F.WriteFile("a.html", "x\n");
        MainForm->OpenDocument(a);
        TmwCustomHighLighter *before = MainForm->ActiveEditor()->HighLighter();
        const QString target = F.WriteFile("existing.css", "to be replaced");
        F.Answers->SaveAnswers << target;
        MainForm->FileSaveAsExecute();
        QCOMPARE(F.Caption(F.Active()), QString("existing.css"));
        QCOMPARE(MainForm->ActiveEditor()->HighLighter(), before);
        QCOMPARE(ReadFileBytes(target), QByteArray("x\r\n"));
        QVERIFY(F.Answers->Questions.isEmpty());
    }

    void statusBarFollowsCaretAndModes()
    {
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        QString text;
        for (int i = 0; i < 12; ++i)
            text += "line\tabcdef\n";
        e->setText(text);
        e->SetCaretXY(5, 12);
        QCOMPARE(MainForm->StatusPanels[0]->text(), QString("12:5"));
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString("Modified"));
        QTest::keyClick(e, Qt::Key_Insert);
        QCOMPARE(MainForm->StatusPanels[2]->text(), QString("Overwrite"));
        QTest::keyClick(e, Qt::Key_Insert);
        QCOMPARE(MainForm->StatusPanels[2]->text(), QString("Insert"));
    }

    void statusBarShowsTheTabInFront()
    {
        MainForm->ActiveEditor()->setText("one\ntwo\nthree");
        MainForm->ActiveEditor()->SetCaretXY(3, 2);
        MainForm->FileNewExecute();
        QCOMPARE(MainForm->StatusPanels[0]->text(), QString("1:1"));
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString(""));
        MainForm->PageControl->setCurrentIndex(0);
        QCOMPARE(MainForm->StatusPanels[0]->text(), QString("2:3"));
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString("Modified"));
    }

    void droppedFilesOpenInNewTabs()
    {
        const QString a = F.WriteFile("a.html", "a\n"), b = F.WriteFile("b.js", "b\n");
        emit MainForm->ActiveEditor()->OnDropFiles(MainForm->ActiveEditor(), 0, 0, {a, F.Env->TempDir(), b});
        QCOMPARE(MainForm->PageCount(), 3);
        QCOMPARE(F.Caption(2), QString("b.js"));
    }

    void largeAndBinaryFilesOpen()
    {
        QByteArray big(50 * 1024 * 1024, 'a');
        for (int i = 1000; i < big.size(); i += 1000)
            big[i] = '\n';
        QByteArray binary;
        for (int i = 1; i < 256; ++i)
            binary.append(char(i));
        QByteArray longLine(10 * 1024 * 1024, 'x');
        for (const QByteArray &bytes : {big, binary, longLine}) {
            const QString path = F.WriteFile("f.bin", bytes);
            QVERIFY(MainForm->OpenDocument(path));
            MainForm->FileSaveExecute();
            QByteArray expected = bytes;
            expected.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
            if (!expected.endsWith("\r\n"))
                expected += "\r\n";
            QCOMPARE(ReadFileBytes(path).size(), expected.size());
            QVERIFY(ReadFileBytes(path) == expected);
            MainForm->FileCloseExecute();
        }
    }
};

QTEST_MAIN(TestDocuments)
#include "test_documents.moc"
