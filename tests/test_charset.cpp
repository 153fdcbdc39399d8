// The charset list and the scan that picks an entry from a document's saved bytes.
#include "validation/logic/Charset.h"

#include <QtTest>

namespace {
std::string Bytes(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

QByteArray Utf16Le(const QByteArray &ascii)
{
    QByteArray out("\xFF\xFE");
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}
} // namespace

class TestCharset : public QObject {
    Q_OBJECT
private slots:
    void entries();
    void detect_data();
    void detect();
};

void TestCharset::entries()
{
    const QStringList expected{
        "<Unknown charset>", "utf-8", "ucs-2", "iso-10646-ucs-2", "unicode", "euc-jp", "euc-kr",
        "euc-cn", "cn-gb", "gb2312", "sjis", "shift_jis", "big5", "cn-big5", "xml", "windows",
        "wunicode", "ms-dos", "is8859", "is8859-1", "is8859-2", "is8859-3", "is8859-4", "is8859-5",
        "is8859-6", "is8859-7", "is8859-8", "is8859-9", "iso-8859", "iso-8859-1", "iso-8859-2",
        "iso-8859-3", "iso-8859-4", "iso-8859-5", "iso-8859-6", "iso-8859-7", "iso-8859-8", "iso-8859-9"};
    QStringList actual;
    for (const std::string &e : CharsetEntries())
        actual << QString::fromStdString(e);
    QCOMPARE(actual.size(), 38);
    QCOMPARE(actual, expected);
    QCOMPARE(QString::fromStdString(UnknownCharset()), QString("<Unknown charset>"));
}

void TestCharset::detect_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("result");
    const QByteArray head = "<html>\r\n<head>\r\n";
    auto meta = [](const QByteArray &cs) {
        return "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + cs + "\">\r\n";
    };
    QTest::newRow("meta utf-8") << head + meta("utf-8") + "</head>\r\n" << "utf-8";
    QTest::newRow("meta UTF-8 in capitals, nothing later") << head + meta("UTF-8") + "<p>utf-8</p>\r\n" << "<Unknown charset>";
    QTest::newRow("meta UTF-8, later qualifying line") << head + meta("UTF-8") + "<!-- encoding: big5 -->\r\n" << "big5";
    QTest::newRow("meta windows-1250") << head + meta("windows-1250") << "windows";
    QTest::newRow("meta iso-8859-2") << head + meta("iso-8859-2") << "iso-8859";
    QTest::newRow("meta big5") << head + meta("big5") << "big5";
    QTest::newRow("meta cn-big5: big5 comes first") << head + meta("cn-big5") << "big5";
    QTest::newRow("meta shift_jis") << head + meta("shift_jis") << "shift_jis";
    QTest::newRow("meta euc-jp") << head + meta("euc-jp") << "euc-jp";
    QTest::newRow("meta iso-10646-ucs-2: ucs-2 comes first") << head + meta("iso-10646-ucs-2") << "ucs-2";
    QTest::newRow("meta wunicode: unicode comes first") << head + meta("wunicode") << "unicode";
    QTest::newRow("meta is8859-5") << head + meta("is8859-5") << "is8859";
    QTest::newRow("xml declaration in capitals")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<html>\r\n") << "xml";
    QTest::newRow("xml declaration iso-8859-2")
        << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-2\"?>\r\n") << "xml";
    QTest::newRow("xml declaration windows-1250")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n") << "xml";
    QTest::newRow("xml declaration utf-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n") << "utf-8";
    QTest::newRow("line naming <Unknown charset> stops the scan")
        << QByteArray("<!-- charset: <Unknown charset> -->\r\n") + meta("utf-8") << "<Unknown charset>";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("char 26 first: no line") << QByteArray("\x1A") + meta("utf-8") << "";
    QTest::newRow("char 26 before the declaration") << QByteArray("<p>\x1A") + meta("utf-8") << "<Unknown charset>";
    QTest::newRow("no keyword anywhere") << QByteArray("<p>utf-8 big5</p>\r\n") << "<Unknown charset>";
    QTest::newRow("one empty line") << QByteArray("\r\n") << "<Unknown charset>";
    QTest::newRow("capitalised keywords do not count") << QByteArray("Charset ENCODING utf-8\r\n") << "<Unknown charset>";
    QTest::newRow("keyword and name on different lines") << QByteArray("charset=\r\nutf-8\r\n") << "<Unknown charset>";
    QTest::newRow("first qualifying line wins") << meta("big5") + meta("utf-8") << "big5";
    QTest::newRow("UTF-16 file never matches") << Utf16Le(meta("utf-8")) << "<Unknown charset>";
    // If LF or CR did not end a line, the keyword of line 1 and "utf-8" of line 2 would meet.
    QTest::newRow("LF line ends") << QByteArray("<meta charset=UTF-8>\n<p>utf-8</p>\n") << "<Unknown charset>";
    QTest::newRow("CR line ends") << QByteArray("<meta charset=UTF-8>\r<p>utf-8</p>\r") << "<Unknown charset>";
    QTest::newRow("LF file with a declaration") << QByteArray("<html>\n<meta charset=\"euc-kr\">\n") << "euc-kr";
    QTest::newRow("xml before a later entry on the line")
        << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>") << "xml";
    QTest::newRow("no final line end") << QByteArray("<meta charset=gb2312>") << "gb2312";
}

void TestCharset::detect()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(DetectCharsetInText(Bytes(file))), result);
}

QTEST_GUILESS_MAIN(TestCharset)
#include "test_charset.moc"
