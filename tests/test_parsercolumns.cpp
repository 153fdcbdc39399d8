// Parser columns to editor columns: a table of measured cases, and the real onsgmls run on the
// documents of tests/data/columns/ with the editor's line taken through the document codec.
#include "validation/logic/ParserColumns.h"

#include "documents/logic/DocumentCodec.h"
#include "validation/logic/ErrorsFile.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(ParserDecoding)

namespace {

std::string Bytes(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The editor's UTF-8 form of a line of a document kept byte for byte.
QByteArray Latin1Line(const QByteArray &bytes) { return QString::fromLatin1(bytes).toUtf8(); }

} // namespace

class TestParserColumns : public QObject {
    Q_OBJECT
private slots:
    void column_data();
    void column();
    void decodingOf_data();
    void decodingOf();
    void effectiveEncoding_data();
    void effectiveEncoding();
    void realParser_data();
    void realParser();
};

void TestParserColumns::column_data()
{
    QTest::addColumn<QByteArray>("line"); // as the editor holds it (UTF-8)
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("parserColumn");
    QTest::addColumn<int>("editorColumn");
    const QByteArray accents = "<p>\xC3\xA9\xC3\xA9<bar></p>";
    // Measured: 11 without SP_ENCODING (bytes), 9 with utf-8; the 'r' of "<bar" is character 9.
    QTest::newRow("UTF-8 file, no SP_ENCODING") << accents << true << "" << 11 << 9;
    QTest::newRow("UTF-8 file, utf-8") << accents << true << "utf-8" << 9 << 9;
    QTest::newRow("names ignore case") << accents << true << "UTF-8" << 9 << 9;
    QTest::newRow("xml reads UTF-8") << accents << true << "xml" << 9 << 9;
    QTest::newRow("ucs-2 unknown to onsgmls: bytes") << accents << true << "ucs-2" << 11 << 9;
    QTest::newRow("wunicode unknown to onsgmls: bytes") << accents << true << "wunicode" << 11 << 9;
    QTest::newRow("iso-8859-1 counts bytes") << accents << true << "iso-8859-1" << 11 << 9;
    QTest::newRow("tab is one character") << QByteArray("<p>\t<bar></p>") << true << "" << 8 << 8;
    QTest::newRow("inside a 4-byte character") << QByteArray("<p>\xE2\x82\xAC\xF0\x9F\x98\x80<bar>") << true << "" << 9 << 5;
    QTest::newRow("after 3- and 4-byte characters") << QByteArray("<p>\xE2\x82\xAC\xF0\x9F\x98\x80<bar>") << true << "" << 14 << 9;
    QTest::newRow("4-byte character is one code point") << QByteArray("<p>\xE2\x82\xAC\xF0\x9F\x98\x80<bar>") << true << "utf-8" << 9 << 9;
    // sjis on UTF-8 bytes: E2 82 | AC | F0 dropped | 9F 98 | 80 dropped.
    QTest::newRow("UTF-8 file read as sjis") << QByteArray("<p>\xE2\x82\xAC\xF0\x9F\x98\x80<bar>") << true << "sjis" << 10 << 9;
    QTest::newRow("Latin-1 file, no SP_ENCODING") << Latin1Line("<p>\xE9<b\xE4r x>") << false << "" << 6 << 6;
    QTest::newRow("Latin-1 file, lone high byte under utf-8") << Latin1Line("<p>\xE9<bar>") << false << "utf-8" << 8 << 8;
    QTest::newRow("Latin-1 pair that is UTF-8") << Latin1Line("<p>\xC3\xA9\xE9x<bar>") << false << "utf-8" << 10 << 11;
    QTest::newRow("Latin-1 run of continuation bytes") << Latin1Line("<p>\xAB\xBB<bar>") << false << "utf-8" << 8 << 9;
    QTest::newRow("Latin-1 lead and continuation") << Latin1Line("<p>\xE9\xA0<bar>") << false << "utf-8" << 8 << 9;
    QTest::newRow("EUC-JP, incl. a 3-byte character") << Latin1Line("<p>\xC6\xFC\xCB\xDC\x8E\xB6\x8E\xC5\xB8\xEC\x8F\xB0\xA1<bar>") << false << "euc-jp" << 13 << 20;
    QTest::newRow("EUC-JP without SP_ENCODING") << Latin1Line("<p>\xC6\xFC\xCB\xDC\x8E\xB6<bar>") << false << "" << 13 << 13;
    QTest::newRow("Shift_JIS") << Latin1Line("<p>\x93\xFA\x96\x7B\xB6\xC5\x8C\xEA<bar>") << false << "shift_jis" << 12 << 15;
    QTest::newRow("Big5, trail byte below 0x80") << Latin1Line("<p>\xA4\xA4\xA4\xE5\xA6\x72<bar>") << false << "big5" << 10 << 13;
    QTest::newRow("GB2312") << Latin1Line("<p>\xD6\xD0\xCE\xC4\xD7\xD6<bar>") << false << "gb2312" << 10 << 13;
    QTest::newRow("EUC-KR") << Latin1Line("<p>\xC7\xD1\xB1\xB9\xBE\xEE<bar>") << false << "euc-kr" << 10 << 13;
    QTest::newRow("EUC 8F takes three bytes") << Latin1Line("<p>\x8F\x41\x41<bar>") << false << "euc-kr" << 8 << 10;
    QTest::newRow("Big5 8F takes two bytes") << Latin1Line("<p>\x8F\x41\x41<bar>") << false << "cn-big5" << 9 << 10;
    QTest::newRow("byte-order mark skipped by utf-8") << QByteArray("\xEF\xBB\xBF<!DOCTYPE") << true << "utf-8" << 3 << 4;
    QTest::newRow("byte-order mark is bytes otherwise") << QByteArray("\xEF\xBB\xBF<!DOCTYPE") << true << "" << 6 << 4;
    QTest::newRow("past the end by bytes") << QByteArray("<p>\xC3\xA9\xC3\xA9") << true << "" << 9 << 7;
    QTest::newRow("past the end by characters") << QByteArray("<p>\xC3\xA9\xC3\xA9") << true << "utf-8" << 7 << 7;
    QTest::newRow("just past the end") << QByteArray("ab") << true << "" << 3 << 3;
    QTest::newRow("empty line") << QByteArray() << true << "" << 2 << 2;
    QTest::newRow("column 1") << QByteArray("\xC3\xA9x") << true << "" << 1 << 1;
    QTest::newRow("second byte of a character") << QByteArray("\xC3\xA9x") << true << "" << 2 << 1;
    QTest::newRow("column 0 stays") << QByteArray("\xC3\xA9x") << true << "" << 0 << 0;
    QTest::newRow("negative column stays") << QByteArray("abc") << true << "utf-8" << -3 << -3;
    // Found by fuzzing: fewer parser characters than editor ones overflowed near INT_MAX.
    QTest::newRow("largest column, multi-byte line") << Latin1Line("<p>\x93\xFA") << false << "shift_jis"
                                                     << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    QTest::newRow("Latin-1 line edited beyond Latin-1") << QByteArray("\xE2\x82\xAC" "ab") << false << "" << 2 << 2;
}

void TestParserColumns::column()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, utf8);
    QFETCH(QString, encoding);
    QFETCH(int, parserColumn);
    QFETCH(int, editorColumn);
    QCOMPARE(EditorColumnForParserColumn(Bytes(line), utf8, encoding.toStdString(), parserColumn), editorColumn);
}

void TestParserColumns::decodingOf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ParserDecoding>("decoding");
    QTest::newRow("none") << "" << ParserDecoding::Bytes;
    QTest::newRow("utf-8") << "utf-8" << ParserDecoding::Utf8;
    QTest::newRow("Utf-8") << "Utf-8" << ParserDecoding::Utf8;
    QTest::newRow("XML") << "XML" << ParserDecoding::Utf8;
    QTest::newRow("euc-cn") << "euc-cn" << ParserDecoding::Euc;
    QTest::newRow("cn-gb") << "cn-gb" << ParserDecoding::Euc;
    QTest::newRow("cn-big5") << "cn-big5" << ParserDecoding::Big5;
    QTest::newRow("SJIS") << "SJIS" << ParserDecoding::ShiftJis;
    QTest::newRow("unicode") << "unicode" << ParserDecoding::Utf16;
    QTest::newRow("iso-10646-ucs-2") << "iso-10646-ucs-2" << ParserDecoding::Bytes;
    QTest::newRow("windows") << "windows" << ParserDecoding::Bytes;
    QTest::newRow("ms-dos") << "ms-dos" << ParserDecoding::Bytes;
    QTest::newRow("typo") << "utf8" << ParserDecoding::Bytes;
}

void TestParserColumns::decodingOf()
{
    QFETCH(QString, name);
    QFETCH(ParserDecoding, decoding);
    QCOMPARE(ParserDecodingOf(name.toStdString()), decoding);
}

void TestParserColumns::effectiveEncoding_data()
{
    QTest::addColumn<QString>("spEncoding");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("effective");
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE";
    QTest::newRow("not xml: unchanged") << "euc-jp" << latin1 << "euc-jp";
    QTest::newRow("xml, declared iso-8859-1") << "xml" << latin1 << "iso-8859-1";
    QTest::newRow("XML in capitals") << "XML" << latin1 << "iso-8859-1";
    QTest::newRow("single quotes and blanks") << "xml" << QByteArray("<?xml version='1.0' encoding = 'ISO-8859-2'?>") << "ISO-8859-2";
    QTest::newRow("after a UTF-8 BOM") << "xml" << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") << "Shift_JIS";
    QTest::newRow("EUC-JP") << "xml" << QByteArray("<?xml version=\"1.0\" encoding=\"EUC-JP\"?>") << "EUC-JP";
    QTest::newRow("unknown windows-1252 reads as UTF-8") << "xml" << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>") << "utf-8";
    QTest::newRow("unknown iso-8859-15 reads as UTF-8") << "xml" << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-15\"?>") << "utf-8";
    QTest::newRow("declared ucs-2") << "xml" << QByteArray("<?xml version=\"1.0\" encoding=\"ucs-2\"?>") << "utf-16";
    QTest::newRow("no encoding in the declaration") << "xml" << QByteArray("<?xml version=\"1.0\"?><p encoding=\"big5\">") << "utf-8";
    QTest::newRow("no declaration") << "xml" << QByteArray("<!DOCTYPE html>") << "utf-8";
    QTest::newRow("UTF-16 BOM") << "xml" << QByteArray("\xFF\xFE<\0?\0", 6) << "utf-16";
    QTest::newRow("unclosed quote") << "xml" << QByteArray("<?xml encoding=\"iso-8859-1") << "utf-8";
    QTest::newRow("empty head") << "xml" << QByteArray() << "utf-8";
}

void TestParserColumns::effectiveEncoding()
{
    QFETCH(QString, spEncoding);
    QFETCH(QByteArray, head);
    QFETCH(QString, effective);
    QCOMPARE(QString::fromStdString(EffectiveParserEncoding(spEncoding.toStdString(), Bytes(head))), effective);
}

void TestParserColumns::realParser_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QStringList>("parserPositions"); // line:column as onsgmls reports them
    QTest::addColumn<QStringList>("editorPositions");
    QTest::newRow("utf8, none") << "utf8.sgml" << "" << true
        << QStringList{"6:11", "7:8", "8:4", "8:7", "8:8", "8:9", "8:14", "9:11"}
        << QStringList{"6:9", "7:8", "8:4", "8:5", "8:5", "8:5", "8:9", "9:10"};
    QTest::newRow("utf8, utf-8") << "utf8.sgml" << "utf-8" << true
        << QStringList{"6:9", "7:8", "8:9", "9:10"} << QStringList{"6:9", "7:8", "8:9", "9:10"};
    QTest::newRow("utf8, sjis") << "utf8.sgml" << "sjis" << true
        << QStringList{"6:11", "7:8", "8:10", "9:11"} << QStringList{"6:9", "7:8", "8:9", "9:10"};
    QTest::newRow("utf8, ucs-2") << "utf8.sgml" << "ucs-2" << true
        << QStringList{"6:11", "7:8", "8:4", "8:7", "8:8", "8:9", "8:14", "9:11"}
        << QStringList{"6:9", "7:8", "8:4", "8:5", "8:5", "8:5", "8:9", "9:10"};
    QTest::newRow("latin1, none") << "latin1.sgml" << "" << false
        << QStringList{"6:8", "7:11", "8:9", "9:9"} << QStringList{"6:8", "7:11", "8:9", "9:9"};
    QTest::newRow("latin1, utf-8") << "latin1.sgml" << "utf-8" << false
        << QStringList{"6:8", "7:10", "8:8", "9:8"} << QStringList{"6:8", "7:11", "8:9", "9:9"};
    QTest::newRow("euc-jp") << "euc-jp.sgml" << "euc-jp" << false << QStringList{"6:13"} << QStringList{"6:20"};
    QTest::newRow("euc-jp, none") << "euc-jp.sgml" << "" << false
        << QStringList{"6:7", "6:9", "6:13", "6:20"} << QStringList{"6:7", "6:9", "6:13", "6:20"};
    QTest::newRow("sjis") << "sjis.sgml" << "sjis" << false << QStringList{"6:12"} << QStringList{"6:15"};
    QTest::newRow("shift_jis") << "sjis.sgml" << "shift_jis" << false << QStringList{"6:12"} << QStringList{"6:15"};
    QTest::newRow("big5") << "big5.sgml" << "big5" << false << QStringList{"6:10"} << QStringList{"6:13"};
    QTest::newRow("cn-big5") << "big5.sgml" << "cn-big5" << false << QStringList{"6:10"} << QStringList{"6:13"};
    QTest::newRow("gb2312") << "gb2312.sgml" << "gb2312" << false << QStringList{"6:10"} << QStringList{"6:13"};
    QTest::newRow("cn-gb") << "gb2312.sgml" << "cn-gb" << false << QStringList{"6:10"} << QStringList{"6:13"};
    QTest::newRow("euc-cn") << "gb2312.sgml" << "euc-cn" << false << QStringList{"6:10"} << QStringList{"6:13"};
    QTest::newRow("euc-kr") << "euc-kr.sgml" << "euc-kr" << false << QStringList{"6:10"} << QStringList{"6:13"};
    QTest::newRow("xml declaring iso-8859-1") << "xml-latin1.sgml" << "xml" << false << QStringList{"7:9"} << QStringList{"7:9"};
    QTest::newRow("BOM, utf-8") << "bom.sgml" << "utf-8" << true << QStringList{"1:86", "2:13"} << QStringList{"1:87", "2:13"};
    QTest::newRow("BOM, none") << "bom.sgml" << "" << true << QStringList{"1:0", "1:89", "2:14"} << QStringList{"1:0", "1:87", "2:13"};
}

// The parser's positions are checked against the measured ones, then mapped onto the lines
// the editor holds after loading the file; every "BAR" diagnostic must land on the 'r' of "<bar".
void TestParserColumns::realParser()
{
    QFETCH(QString, file);
    QFETCH(QString, encoding);
    QFETCH(bool, utf8);
    QFETCH(QStringList, parserPositions);
    QFETCH(QStringList, editorPositions);
    const QString onsgmls = QStandardPaths::findExecutable("onsgmls");
    QVERIFY2(!onsgmls.isEmpty(), "onsgmls is part of the build environment");
    const QString path = QStringLiteral(TEST_DATA_DIR "/columns/") + file;
    const QByteArray bytes = ReadAll(path);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString errors = tmp.filePath("errors.txt");

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SP_CHARSET_FIXED", "YES");
    env.remove("SP_ENCODING");
    if (!encoding.isEmpty())
        env.insert("SP_ENCODING", encoding);
    p.setProcessEnvironment(env);
    p.start(onsgmls, {"-s", "-f", errors, path});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);

    const DecodedDocument doc = DecodeDocument(Bytes(bytes));
    QCOMPARE(doc.Encoding == TextEncoding::Utf8, utf8);
    const QList<QByteArray> editorLines = QByteArray::fromStdString(doc.Utf8Text).split('\n');
    const std::string parserEncoding = EffectiveParserEncoding(encoding.toStdString(), Bytes(bytes.left(1024)));

    QStringList reported, mapped;
    for (const std::string &row : SplitTextLines(DecodeErrorsFile(Bytes(ReadAll(errors)), encoding.toStdString()))) {
        const ErrorPosition pos = ParseErrorPosition(row);
        QVERIFY(pos.Line >= 1 && pos.Line <= editorLines.size());
        const QByteArray &line = editorLines.at(pos.Line - 1);
        const int column = EditorColumnForParserColumn(Bytes(line), utf8, parserEncoding, pos.Column);
        reported << QStringLiteral("%1:%2").arg(pos.Line).arg(pos.Column);
        mapped << QStringLiteral("%1:%2").arg(pos.Line).arg(column);
        if (ExtractMessageText(row) == "element \"BAR\" undefined") {
            const std::u32string text = QString::fromUtf8(line).toStdU32String();
            QVERIFY(column >= 4 && static_cast<std::size_t>(column) <= text.size());
            QVERIFY(text.substr(static_cast<std::size_t>(column) - 4, 4) == U"<bar");
        }
    }
    QCOMPARE(reported, parserPositions);
    QCOMPARE(mapped, editorPositions);
}

QTEST_GUILESS_MAIN(TestParserColumns)
#include "test_parsercolumns.moc"
