// The errors file: line splitting, position and message parsing, decoding, and real onsgmls
// output kept in tests/data/errors/ (regenerated here by the installed parser to prove it real).
#include "validation/logic/ErrorsFile.h"

#include "documents/logic/DocumentCodec.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

std::string Bytes(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }
QByteArray ToQ(const std::string &s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

QStringList ToList(const std::vector<std::string> &lines)
{
    QStringList out;
    for (const std::string &l : lines)
        out << QString::fromLatin1(ToQ(l));
    return out;
}

QString ErrorsDir() { return QStringLiteral(TEST_DATA_DIR "/errors"); }

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// "line|column|message" for every row, as the error table would hold them.
QStringList ParsedRows(const std::string &decoded)
{
    QStringList rows;
    for (const std::string &l : SplitTextLines(decoded)) {
        const ErrorPosition p = ParseErrorPosition(l);
        rows << QStringLiteral("%1|%2|%3").arg(p.Line).arg(p.Column).arg(QString::fromUtf8(ToQ(ExtractMessageText(l))));
    }
    return rows;
}

} // namespace

class TestErrorsFile : public QObject {
    Q_OBJECT
private slots:
    void splitTextLines_data();
    void splitTextLines();
    void parsePosition_data();
    void parsePosition();
    void lastRowDecidesParseFailed_data();
    void lastRowDecidesParseFailed();
    void messageText_data();
    void messageText();
    void decode_data();
    void decode();
    void decodeNeverFails_data();
    void decodeNeverFails();
    void fixtures_data();
    void fixtures();
    void fixturesAreRealParserOutput_data();
    void fixturesAreRealParserOutput();
};

void TestErrorsFile::splitTextLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty text is one empty line") << QByteArray() << QStringList{""};
    QTest::newRow("no line end") << QByteArray("a") << QStringList{"a"};
    QTest::newRow("final CR LF adds no line") << QByteArray("a\r\n") << QStringList{"a"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("LF alone, as onsgmls writes") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("two LF") << QByteArray("\n\n") << QStringList{"", ""};
    QTest::newRow("trailing empty line kept") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("empty line in the middle") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
    QTest::newRow("char 26 ends the text") << QByteArray("a\x1A" "b\nc") << QStringList{"a"};
    QTest::newRow("char 26 first") << QByteArray("\x1A" "abc") << QStringList{""};
    QTest::newRow("char 26 after a line end") << QByteArray("a\n\x1A") << QStringList{"a"};
    QTest::newRow("char 26 between CR and LF") << QByteArray("a\r\x1A\nb") << QStringList{"a"};
    QTest::newRow("NUL is an ordinary byte") << QByteArray("a\0b\n", 4) << QStringList{QString::fromLatin1("a\0b", 3)};
}

void TestErrorsFile::splitTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(ToList(SplitTextLines(Bytes(bytes))), lines);
}

void TestErrorsFile::parsePosition_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("lineNo");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("failed");
    QTest::newRow("drive letter skipped") << QByteArray("prog:C:\\doc\\a.htm:12:5:E: some text") << 12 << 5 << false;
    QTest::newRow("warning line") << QByteArray("prog:C:\\doc\\a.htm:3:1:W: some text") << 3 << 1 << false;
    QTest::newRow("onsgmls with absolute path") << QByteArray("onsgmls:/home/ann/doc.html:5:15:E: element \"BLINK\" undefined") << 5 << 15 << false;
    QTest::newRow("reference line without type") << QByteArray("onsgmls:/home/ann/doc.html:6:5: start tag was here") << 6 << 5 << false;
    QTest::newRow("column 0 of the parser") << QByteArray("onsgmls:<OSFD>0:1:0:E: end of document in prolog") << 1 << 0 << false;
    QTest::newRow("empty line cannot be read") << QByteArray() << 0 << 0 << true;
    QTest::newRow("line field 12a is no integer") << QByteArray("prog:a.htm:12a:5:E: x") << 0 << 5 << false;
    QTest::newRow("column with a leading blank") << QByteArray("prog:a.htm:4: 7:E: x") << 4 << 7 << false;
    QTest::newRow("line field with a trailing blank") << QByteArray("prog:a.htm:12 :3:E: x") << 0 << 3 << false;
    QTest::newRow("11-digit line keeps 10 digits") << QByteArray("prog:a.htm:12345678901:3:E: x") << 1234567890 << 3 << false;
    QTest::newRow("11-digit column keeps 10 digits") << QByteArray("prog:a.htm:3:12345678901:E: x") << 3 << 1234567890 << false;
    QTest::newRow("10 digits beyond 32 bits") << QByteArray("prog:a.htm:9999999999:3:E: x") << 0 << 3 << false;
    QTest::newRow("hexadecimal field reads as hex") << QByteArray("prog:a.htm:0x1F:2:E: x") << 31 << 2 << false;
    QTest::newRow("no ':' followed by a digit") << QByteArray("onsgmls:E: cannot open \"/x\" (No such file or directory)") << 0 << 0 << false;
    QTest::newRow("invalid location") << QByteArray("onsgmls:(invalid location):E: invalid filename \"\"") << 0 << 0 << false;
    QTest::newRow("':' before a sign does not count") << QByteArray("p:a:-3:4:E: x") << 4 << 0 << false;
    QTest::newRow("later ':' digit in the message ignored") << QByteArray("p:a:3:4:E: see b:99:88: there") << 3 << 4 << false;
    QTest::newRow("first column char taken even when ':'") << QByteArray("p:a:3::5:E: x") << 3 << 0 << false;
    QTest::newRow("line field runs to the end") << QByteArray("p:a:12") << 12 << 0 << false;
    QTest::newRow("column field runs to the end") << QByteArray("p:a:12:5") << 12 << 5 << false;
    QTest::newRow("line ends after the line field's ':'") << QByteArray("p:a:12:") << 12 << 0 << false;
    QTest::newRow("column field of one ':' at the end") << QByteArray("p:a:12::") << 12 << 0 << false;
    QTest::newRow("line ends with ':'") << QByteArray("abc:") << 0 << 0 << false;
    QTest::newRow("line starts with ':' digit") << QByteArray(":5") << 5 << 0 << false;
    QTest::newRow("blank line is readable") << QByteArray(" ") << 0 << 0 << false;
}

void TestErrorsFile::parsePosition()
{
    QFETCH(QByteArray, line);
    QFETCH(int, lineNo);
    QFETCH(int, column);
    QFETCH(bool, failed);
    const ErrorPosition p = ParseErrorPosition(Bytes(line));
    QCOMPARE(p.Line, lineNo);
    QCOMPARE(p.Column, column);
    QCOMPARE(p.ParseFailed, failed);
    QCOMPARE(ErrorLineOf(Bytes(line)), lineNo);
    QCOMPARE(ErrorColumnOf(Bytes(line)), column);
}

// Once the table is filled, the flag of the last row's reading is what the error list sees.
void TestErrorsFile::lastRowDecidesParseFailed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("lastFailed");
    QTest::newRow("empty file") << QByteArray() << 1 << true;
    QTest::newRow("diagnostics then one empty line") << QByteArray("p:a:1:2:E: x\np:a:3:4:E: y\n\n") << 3 << true;
    QTest::newRow("empty line in the middle") << QByteArray("p:a:1:2:E: x\n\np:a:3:4:E: y\n") << 3 << false;
    QTest::newRow("last line without position") << QByteArray("p:a:1:2:E: x\nonsgmls:E: cannot open \"/x\"\n") << 2 << false;
}

void TestErrorsFile::lastRowDecidesParseFailed()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(bool, lastFailed);
    const std::vector<std::string> lines = SplitTextLines(DecodeErrorsFile(Bytes(file), ""));
    QCOMPARE(static_cast<int>(lines.size()), rows);
    bool failed = false;
    for (const std::string &l : lines)
        failed = ParseErrorPosition(l).ParseFailed;
    QCOMPARE(failed, lastFailed);
}

void TestErrorsFile::messageText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("error") << QByteArray("prog:C:\\doc\\a.htm:12:5:E: some text") << QByteArray("some text");
    QTest::newRow("warning: after the first ': '") << QByteArray("prog:C:\\doc\\a.htm:3:1:W: some text") << QByteArray("some text");
    QTest::newRow("'E: ' inside a warning's text") << QByteArray("p:a:3:1:W: text with E: inside") << QByteArray("inside");
    QTest::newRow("lower-case 'e: ' is not 'E: '") << QByteArray("p:a:1:1:W: x e: y") << QByteArray("x e: y");
    QTest::newRow("reference line") << QByteArray("onsgmls:h401.html:6:5: start tag was here") << QByteArray("start tag was here");
    QTest::newRow("no position") << QByteArray("onsgmls:E: cannot open \"/x\" (No such file or directory)") << QByteArray("cannot open \"/x\" (No such file or directory)");
    QTest::newRow("nothing after 'E: '") << QByteArray("p:a:1:1:E: ") << QByteArray();
    QTest::newRow("neither marker: the whole line") << QByteArray("p:a:1:1:E:") << QByteArray("p:a:1:1:E:");
    QTest::newRow("plain text: the whole line") << QByteArray("Segmentation fault") << QByteArray("Segmentation fault");
    QTest::newRow("empty line") << QByteArray() << QByteArray();
}

void TestErrorsFile::messageText()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, message);
    QCOMPARE(ToQ(ExtractMessageText(Bytes(line))), message);
}

void TestErrorsFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("spEncoding");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-16LE with BOM") << QByteArray("\xFF\xFE" "f\0\xF6\0\xF6\0\n\0", 10) << "unicode" << QString::fromUtf8("föö\n");
    QTest::newRow("UTF-16BE with BOM") << QByteArray("\xFE\xFF\0f\0\xF6\0\xF6", 8) << "" << QString::fromUtf8("föö");
    QTest::newRow("UTF-16 surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << "" << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("UTF-16 lone high surrogate") << QByteArray("\xFF\xFE\x3D\xD8" "a\0", 6) << "" << QString::fromUtf8("\xEF\xBF\xBD" "a");
    QTest::newRow("UTF-16 lone low surrogate") << QByteArray("\xFF\xFE\x00\xDE", 4) << "" << QString::fromUtf8("\xEF\xBF\xBD");
    QTest::newRow("UTF-16 odd last byte") << QByteArray("\xFF\xFE" "a\0b", 5) << "" << QString::fromUtf8("a\xEF\xBF\xBD");
    QTest::newRow("only a BOM") << QByteArray("\xFF\xFE") << "" << QString();
    QTest::newRow("UTF-8 kept") << QByteArray("f\xC3\xB6\xC3\xB6") << "utf-8" << QString::fromUtf8("föö");
    QTest::newRow("UTF-8 without SP_ENCODING") << QByteArray("f\xC3\xB6\xC3\xB6") << "" << QString::fromUtf8("föö");
    QTest::newRow("UTF-8 BOM dropped") << QByteArray("\xEF\xBB\xBF" "a") << "" << QString("a");
    QTest::newRow("Latin-1 byte for byte") << QByteArray("f\xF6\xF6") << "" << QString::fromUtf8("föö");
    QTest::newRow("one bad byte makes all Latin-1") << QByteArray("\xC3\xB6 \xF6") << "utf-8" << QString::fromUtf8("Ã¶ ö");
    QTest::newRow("empty") << QByteArray() << "" << QString();
}

void TestErrorsFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, spEncoding);
    QFETCH(QString, text);
    QCOMPARE(QString::fromUtf8(ToQ(DecodeErrorsFile(Bytes(bytes), spEncoding.toStdString()))), text);
}

void TestErrorsFile::decodeNeverFails_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    QTest::newRow("every byte value") << all;
    QTest::newRow("every byte value after a UTF-16 BOM") << QByteArray("\xFF\xFE") + all;
    QTest::newRow("truncated UTF-8") << QByteArray("abc\xE2\x82");
    QTest::newRow("one byte") << QByteArray("\xFF");
    QTest::newRow("onsgmls under SP_ENCODING=unicode") << ReadAll(ErrorsDir() + "/internal-unicode.txt");
}

void TestErrorsFile::decodeNeverFails()
{
    QFETCH(QByteArray, bytes);
    const std::string decoded = DecodeErrorsFile(Bytes(bytes), "");
    QVERIFY(IsValidUtf8(decoded));
    QVERIFY(!SplitTextLines(decoded).empty());
}

void TestErrorsFile::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("spEncoding");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("HTML 4.01 with W3C catalog") << "html401.txt" << "" << QStringList{
        "5|15|element \"BLINK\" undefined",
        "6|17|end tag for \"B\" omitted, but its declaration does not permit this",
        "6|5|start tag was here",
        "7|16|required attribute \"ALT\" not specified",
        "7|16|document type does not allow element \"IMG\" here; missing one of \"P\", \"H1\", \"H2\", \"H3\", \"H4\", \"H5\", \"H6\", \"DIV\", \"ADDRESS\" start-tag",
        "9|4|cannot generate system identifier for general entity \"nosuch\"",
        "9|4|general entity \"nosuch\" not defined and no default entity",
        "9|10|reference to entity \"nosuch\" for which no system identifier could be generated",
        "9|3|entity was defined here"};
    // Without SP_ENCODING the parser counts bytes and quotes them raw.
    QTest::newRow("UTF-8 document, no SP_ENCODING") << "internal-bytes.txt" << "" << QStringList{
        "7|11|element \"BAR\" undefined",
        "8|8|element \"BAR\" undefined",
        "9|8|character \":\" is not allowed in the value of attribute \"ID\"",
        "10|8|non SGML character number 159",
        QString::fromUtf8("10|12|character \"Ã\" not allowed in attribute specification list"),
        "10|12|element \"B\" undefined"};
    QTest::newRow("UTF-8 document, SP_ENCODING=utf-8") << "internal-utf8.txt" << "utf-8" << QStringList{
        "7|9|element \"BAR\" undefined",
        "8|8|element \"BAR\" undefined",
        "9|8|character \":\" is not allowed in the value of attribute \"ID\"",
        QString::fromUtf8("10|10|character \"ä\" not allowed in attribute specification list"),
        "10|10|element \"B\" undefined"};
    QTest::newRow("valid document: empty file") << "valid.txt" << "" << QStringList{"0|0|"};
    QTest::newRow("missing document, relative name") << "missing.txt" << "" << QStringList{
        "0|0|cannot find \"missing.sgml\"; tried \"missing.sgml\", \"/usr/local/share/sgml/missing.sgml\", \"/usr/share/sgml/missing.sgml\""};
    QTest::newRow("missing document, absolute name") << "missing-absolute.txt" << "" << QStringList{
        "0|0|cannot open \"/nonexistent/missing.html\" (No such file or directory)"};
    QTest::newRow("empty catalog argument") << "empty-catalog.txt" << "" << QStringList{"0|0|invalid filename \"\""};
}

void TestErrorsFile::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, spEncoding);
    QFETCH(QStringList, rows);
    QFile f(ErrorsDir() + "/" + file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const std::string decoded = DecodeErrorsFile(Bytes(f.readAll()), spEncoding.toStdString());
    QCOMPARE(ParsedRows(decoded), rows);
    // The empty file is the one whose only row cannot be read.
    QCOMPARE(ParseErrorPosition(SplitTextLines(decoded).back()).ParseFailed, file == "valid.txt");
}

void TestErrorsFile::fixturesAreRealParserOutput_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("spEncoding");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    const QString w3cCatalog = "/usr/share/xml/w3c-sgml-lib/schema/dtd/sgml.soc";
    QTest::newRow("html401") << "html401.txt" << "" << QStringList{"-c", w3cCatalog, "html401.html"} << 1;
    QTest::newRow("bytes") << "internal-bytes.txt" << "" << QStringList{"internal.sgml"} << 1;
    QTest::newRow("utf-8") << "internal-utf8.txt" << "utf-8" << QStringList{"internal.sgml"} << 1;
    QTest::newRow("unicode") << "internal-unicode.txt" << "unicode" << QStringList{"internal.sgml"} << 1;
    QTest::newRow("valid") << "valid.txt" << "" << QStringList{"valid.sgml"} << 0;
    QTest::newRow("missing") << "missing.txt" << "" << QStringList{"missing.sgml"} << 1;
    QTest::newRow("missing absolute") << "missing-absolute.txt" << "" << QStringList{"/nonexistent/missing.html"} << 1;
    QTest::newRow("empty catalog") << "empty-catalog.txt" << "" << QStringList{"-c", "", "valid.sgml"} << 1;
}

void TestErrorsFile::fixturesAreRealParserOutput()
{
    QFETCH(QString, fixture);
    QFETCH(QString, spEncoding);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QString onsgmls = QStandardPaths::findExecutable("onsgmls");
    QVERIFY2(!onsgmls.isEmpty(), "onsgmls is part of the build environment");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString out = tmp.filePath("errors.txt");
    // -f replaces whatever the file held before.
    QFile stale(out);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale content of an earlier run\n");
    stale.close();

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SP_CHARSET_FIXED", "YES");
    env.remove("SP_ENCODING");
    if (!spEncoding.isEmpty())
        env.insert("SP_ENCODING", spEncoding);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(ErrorsDir());
    p.start(onsgmls, QStringList{"-s", "-f", out} + arguments);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    // Every diagnostic begins with argv[0], here the absolute path, as when the program runs
    // it; the fixtures were made by /usr/bin/onsgmls.
    QByteArray actual = ReadAll(out);
    actual.replace(onsgmls.toUtf8(), "/usr/bin/onsgmls");
    QCOMPARE(actual, ReadAll(ErrorsDir() + "/" + fixture));
}

QTEST_GUILESS_MAIN(TestErrorsFile)
#include "test_errorsfile.moc"
