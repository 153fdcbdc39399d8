// The editor control's options, gutter, caret, modified flag and undo history.
#include "platform/TmwCustomEdit.h"
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

class TestEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<TmwCustomEdit> E;

    void Type(const QString &text)
    {
        for (QChar c : text) {
            if (c == '\n')
                QTest::keyClick(E.get(), Qt::Key_Return);
            else if (c == '\t')
                QTest::keyClick(E.get(), Qt::Key_Tab);
            else
                QTest::keyClicks(E.get(), QString(c));
        }
    }

private slots:
    void init()
    {
        E = std::make_unique<TmwCustomEdit>();
        E->resize(400, 300);
        E->show();
        QVERIFY(QTest::qWaitForWindowExposed(E.get()));
        E->setFocus();
    }
    void cleanup() { E.reset(); }

    void autoIndent_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("second");
        QTest::newRow("on") << true << "    b";
        QTest::newRow("off") << false << "b";
    }
    void autoIndent()
    {
        QFETCH(bool, on);
        QFETCH(QString, second);
        E->SetOptions(on ? mweoAutoIndent | mweoTabsToSpaces : mweoTabsToSpaces);
        E->setText("    a");
        E->SetCaretXY(6, 1);
        Type("\nb");
        QCOMPARE(E->LineText(2), second);
    }

    void tabsToSpacesAndSmartTabs_data()
    {
        QTest::addColumn<unsigned>("options");
        QTest::addColumn<QString>("line2");
        QTest::newRow("tab character") << 0u << "\tx";
        QTest::newRow("tabs to spaces") << unsigned(mweoTabsToSpaces) << "        x";
        QTest::newRow("smart tab to the next word above") << unsigned(mweoTabsToSpaces | mweoSmartTabs) << "abc x";
    }
    void tabsToSpacesAndSmartTabs()
    {
        QFETCH(unsigned, options);
        QFETCH(QString, line2);
        E->SetOptions(options);
        E->setText("abc def\n");
        E->SetCaretXY(1, 2);
        if (QString(QTest::currentDataTag()).startsWith("smart")) {
            Type("abc\tx");
        } else {
            Type("\tx");
        }
        QCOMPARE(E->LineText(2), line2);
    }

    void scrollPastEndOfLine()
    {
        E->setText("abc\nlonger line");
        E->SetOptions(mweoScrollPastEol);
        E->SetCaretXY(10, 1);
        QCOMPARE(E->CaretX(), 10);
        E->SetOptions(0);
        E->SetCaretXY(10, 1);
        QCOMPARE(E->CaretX(), 4); // just after the last character
        E->SetCaretXY(0, 99);
        QCOMPARE(E->CaretY(), 2);
        QCOMPARE(E->CaretX(), 1);
    }

    void halfPageScroll()
    {
        QString text;
        for (int i = 0; i < 300; ++i)
            text += QString("line %1\n").arg(i + 1);
        E->setText(text);
        const long onScreen = E->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
        E->SetOptions(mweoHalfPageScroll);
        E->SetCaretXY(1, 1);
        QTest::keyClick(E.get(), Qt::Key_PageDown);
        QCOMPARE(E->CaretY(), 1 + int(onScreen / 2));
        E->SetOptions(0);
        E->SetCaretXY(1, 1);
        QTest::keyClick(E.get(), Qt::Key_PageDown);
        QVERIFY(E->CaretY() > 1 + int(onScreen / 2));
    }

    void dropFilesOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }
    void dropFilesOnlyWhenAllowed()
    {
        QFETCH(bool, allowed);
        E->SetOptions(allowed ? mweoDropFiles : 0);
        QSignalSpy spy(E.get(), &TmwCustomEdit::OnDropFiles);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/tmp/a.html"), QUrl::fromLocalFile("/tmp/b.css")});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(E->viewport(), &enter);
        QCOMPARE(enter.isAccepted(), allowed);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(E->viewport(), &drop);
        QCOMPARE(spy.count(), allowed ? 1 : 0);
        if (allowed)
            QCOMPARE(spy[0][3].toStringList(), (QStringList{"/tmp/a.html", "/tmp/b.css"}));
        QCOMPARE(E->text(), QString()); // never inserted as text
    }

    void pressInSelectionWithoutDragEditingPlacesCaret()
    {
        E->setText("hello world");
        E->SetOptions(0);
        E->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0, 5);
        const long x = E->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, 2L);
        const long y = E->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, 2L);
        QTest::mousePress(E->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(int(x) + 1, int(y) + 3));
        QTest::mouseRelease(E->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(int(x) + 1, int(y) + 3));
        QVERIFY(!E->SelAvail());
    }

    void gutter()
    {
        E->SetGutterWidth(45);
        E->SetGutterShowLineNumbers(true);
        QCOMPARE(E->marginWidth(0), 45);
        QCOMPARE(E->marginType(0), QsciScintilla::NumberMargin);
        E->SetGutterWidth(-3);
        QCOMPARE(E->GutterWidth(), 0);
        QCOMPARE(E->marginWidth(0), 0);
    }

    void modifiedAndUndoHistory()
    {
        E->setText("abc");
        E->SetCaretXY(4, 1);
        Type("d");
        QVERIFY(E->Modified());
        E->SetModified(false);
        QVERIFY(!E->Modified());
        QVERIFY(E->CanUndo());
        E->ClearUndo();
        QVERIFY(!E->CanUndo());
        QVERIFY(!E->CanRedo());
        Type("x");
        QVERIFY(E->CanUndo());
        E->Undo();
        QVERIFY(E->CanRedo());
        QCOMPARE(E->text(), QString("abcd"));
    }

    void overwriteMode()
    {
        E->setText("abc");
        E->SetCaretXY(1, 1);
        QTest::keyClick(E.get(), Qt::Key_Insert);
        QVERIFY(!E->InsertMode());
        Type("X");
        QCOMPARE(E->text(), QString("Xbc"));
    }

    void commandKeysNeverReachTheText()
    {
        E->setText("abc");
        E->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0, 3);
        QApplication::clipboard()->setText("clip");
        for (auto key : {Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_A})
            QTest::keyClick(E.get(), key, Qt::ControlModifier);
        QCOMPARE(E->text(), QString("abc"));
    }

    void specialLineIsPaintedInItsColours()
    {
        E->SetGutterWidth(0);
        E->setText("one\ntwo two two\nthree");
        E->OnSpecialLineColors = [](TmwCustomEdit *, int line, bool &special, TColor &fg, TColor &bg) {
            if (line == 2) {
                special = true;
                fg = clWhite;
                bg = clBlue;
            }
        };
        E->Invalidate();
        QApplication::processEvents();
        const QImage image = E->viewport()->grab().toImage();
        const long lineStart = E->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1);
        const int y = int(E->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, lineStart)) +
                      int(E->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 1)) / 2;
        QCOMPARE(QColor(image.pixel(image.width() - 5, y)), QColor(0, 0, 255)); // the line's background
        QCOMPARE(QColor(image.pixel(image.width() - 5, 2)), QColor(Qt::white)); // other lines keep theirs
        int textPixels = 0;
        for (int x = 0; x < image.width() / 2; ++x)
            if (QColor(image.pixel(x, y)) == QColor(Qt::white))
                ++textPixels;
        QVERIFY(textPixels > 0); // white text on the blue line
        E->OnSpecialLineColors = nullptr;
        E->Invalidate();
        QApplication::processEvents();
        QCOMPARE(QColor(E->viewport()->grab().toImage().pixel(image.width() - 5, y)), QColor(Qt::white));
    }

    void selectAllPutsTheCaretAtTheEnd()
    {
        E->setText("ab\ncde");
        E->SetCaretXY(2, 1);
        QSignalSpy status(E.get(), &TmwCustomEdit::OnStatusChange);
        E->SelectAll();
        QCOMPARE(E->SelText(), QString("ab\ncde"));
        QCOMPARE(E->BlockBegin(), QPoint(1, 1));
        QCOMPARE(E->BlockEnd(), QPoint(4, 2));
        QCOMPARE(E->CaretY(), 2);
        QCOMPARE(E->CaretX(), 4);
        QTRY_VERIFY(status.count() > 0); // the status bar follows the caret there
    }

    void caretCountsCharacters()
    {
        E->setText("\t\xc3\xa9x");
        E->setText(QString::fromUtf8("\t\xc3\xa9x"));
        E->SetCaretXY(3, 1);
        QCOMPARE(E->CaretX(), 3);
        Type("|");
        QCOMPARE(E->LineText(1), QString::fromUtf8("\t\xc3\xa9|x"));
    }
};

QTEST_MAIN(TestEditor)
#include "test_editor.moc"
