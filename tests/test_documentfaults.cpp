// Documents that are no plain text: NUL bytes, binary junk, invalid UTF-8, UTF-16 with a byte
// order mark, a 10 MB line, a 100 MB file. Each opens, shows what it can, tells when text is
// cut off, saves unedited to its own bytes (but the line ends and the NUL rule), and the
// window goes on working.
#include "tests/MainWindowFixture.h"
#include <QLabel>
#include <QtTest>

namespace {
// Where two byte strings first differ, for a readable failure on megabytes.
QByteArray Difference(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return QByteArray();
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    return "sizes " + QByteArray::number(actual.size()) + " and " + QByteArray::number(expected.size()) +
           ", first difference at byte " + QByteArray::number(i) + ": " + actual.mid(i, 16).toHex(' ') + " | " +
           expected.mid(i, 16).toHex(' ');
}

QByteArray Utf16Le(const QString &text)
{
    return QByteArray("\xFF\xFE") +
           QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QByteArray Utf16Be(const QString &text)
{
    QByteArray bytes("\xFE\xFF");
    for (QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}
} // namespace

class TestDocumentFaults : public QObject {
    Q_OBJECT
    MainWindowFixture F;

private slots:
    void init() { F.Start(); }
    void cleanup() { F.Stop(); }

    void strangeDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");     // the editor's text; for the big ones how line 1 begins
        QTest::addColumn<int>("lines");
        QTest::addColumn<QByteArray>("saved");  // the file after saving it unedited
        QTest::addColumn<bool>("cut");          // a NUL byte ended the text: the user is told

        QTest::newRow("NUL inside a line")
            << QByteArrayLiteral("<p>kept</p>\r\nline two\0after the NUL\r\nmore\n") << "<p>kept</p>\nline two" << 2
            << QByteArray("<p>kept</p>\r\nline two\r\n") << true;

        // Every byte value but NUL, 256 times, then a NUL and more of the same.
        QByteArray block;
        for (int c = 1; c < 256; ++c)
            block.append(char(c));
        const QByteArray blockShown = QByteArray(block).replace('\r', '\n');
        // Its LF and its lone CR (before 0x0E) are line ends.
        const QByteArray blockSaved = QByteArray(block).replace('\n', "\r\n").replace("\r\x0e", "\r\n\x0e");
        QTest::newRow("binary junk with a NUL late in it")
            << block.repeated(256) + '\0' + block << QString::fromLatin1(blockShown.repeated(256)) << 513
            << blockSaved.repeated(256) + "\r\n" << true;

        const QByteArray invalid = "<p>caf\xC3\xA9 \xC3\x28 \xED\xA0\x80 \xF4\x90\x80\x80 \xC0\xAF \xFF</p>";
        QTest::newRow("invalid UTF-8") << invalid + "\n" << QString::fromLatin1(invalid) << 1 << invalid + "\r\n"
                                       << false;

        // U+4E2D U+6587 U+5B57 U+7B26: no byte of them is NUL, CR or LF.
        const QByteArray cjk = Utf16Le(QString::fromUtf8("\u4E2D\u6587\u5B57\u7B26"));
        QTest::newRow("UTF-16LE with BOM, no NUL, CR or LF byte")
            << cjk << QString::fromLatin1(cjk) << 1 << cjk + "\r\n" << false;
        // U+4E0D is the bytes 0D 4E: that CR is a line end like any other.
        const QByteArray withCr = Utf16Le(QString::fromUtf8("\u4E0D\u4E2D"));
        QTest::newRow("UTF-16LE with BOM, a CR byte in a character")
            << withCr << QString::fromLatin1("\xFF\xFE\nN-N") << 2 << QByteArray("\xFF\xFE\r\nN-N\r\n") << false;
        QTest::newRow("UTF-16LE with BOM, ASCII text")
            << Utf16Le("<p>hello</p>\r\n") << QString::fromLatin1("\xFF\xFE<") << 1 << QByteArray("\xFF\xFE<\r\n")
            << true;
        QTest::newRow("UTF-16BE with BOM, ASCII text")
            << Utf16Be("<p>hello</p>\r\n") << QString::fromLatin1("\xFE\xFF") << 1 << QByteArray("\xFE\xFF\r\n")
            << true;

        const QByteArray longLine = "<p>" + QByteArray(10 * 1024 * 1024, 'x') + "\xC3\xA9</p>";
        QTest::newRow("a single line of 10 MB") << longLine << "<p>xxxx" << 1 << longLine + "\r\n" << false;

        const QByteArray line = "<p>" + QByteArray(95, 'y') + "</p>"; // 102 bytes with its LF
        const int count = 100 * 1024 * 1024 / 102;
        QTest::newRow("100 MB") << (line + "\n").repeated(count) << QString(line) << count
                                << (line + "\r\n").repeated(count) << false;
    }
    void strangeDocuments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(int, lines);
        QFETCH(QByteArray, saved);
        QFETCH(bool, cut);
        const QString path = F.WriteFile("doc.html", bytes);
        QVERIFY(MainForm->OpenDocument(path));
        TMyMwCustomEdit *e = MainForm->ActiveEditor();
        QCOMPARE(e->FileName, path);
        QVERIFY(F.Answers->Errors.isEmpty());
        if (bytes.size() < 1024 * 1024)
            QCOMPARE(e->text(), shown);
        else
            QVERIFY(e->LineText(1).startsWith(shown));
        QCOMPARE(e->LineCount(), lines);
        // Text that is not shown is text a save would drop: the user hears of it.
        QCOMPARE(F.Answers->Notices.size(), cut ? 1 : 0);
        if (cut)
            QVERIFY2(F.Answers->Notices[0].contains(path) && F.Answers->Notices[0].contains("NUL"),
                     qPrintable(F.Answers->Notices[0]));
        QVERIFY(!e->Modified());

        MainForm->FileSaveExecute();
        QVERIFY2(Difference(ReadFileBytes(path), saved).isEmpty(), Difference(ReadFileBytes(path), saved).constData());
        QVERIFY(F.Answers->Errors.isEmpty());
        QCOMPARE(F.Answers->Notices.size(), cut ? 1 : 0);

        // The window goes on working: typing edits the text and the status bar follows.
        QCOMPARE(MainForm->StatusPanels[0]->text(), QString("1:1"));
        QTest::keyClicks(e, "Z");
        QVERIFY(e->Modified());
        // The caret's new place is reported when the editor next updates its view.
        QTRY_COMPARE(MainForm->StatusPanels[0]->text(), QString("1:2"));
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString("Modified"));
        MainForm->FileSaveExecute();
        QVERIFY(!e->Modified());
        QCOMPARE(MainForm->StatusPanels[1]->text(), QString());
        const QByteArray edited = "Z" + saved;
        QVERIFY2(Difference(ReadFileBytes(path), edited).isEmpty(), Difference(ReadFileBytes(path), edited).constData());
        QVERIFY(F.Answers->Errors.isEmpty());
    }
};

QTEST_MAIN(TestDocumentFaults)
#include "test_documentfaults.moc"
