// Document bytes to the editor's text and back: line ends, NUL, UTF-8 and ISO-8859-1.
#include "documents/logic/DocumentCodec.h"
#include <QtTest>

Q_DECLARE_METATYPE(TextEncoding)

namespace {
// Byte strings that may hold NUL.
template <std::size_t N> QByteArray B(const char (&s)[N]) { return QByteArray(s, int(N - 1)); }
std::string S(const QByteArray &b) { return std::string(b.constData(), std::size_t(b.size())); }
QByteArray Q(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }
} // namespace

class TestDocumentCodec : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void saveUnedited_data();
    void saveUnedited();
    void encode_data();
    void encode();
    void latin1AllBytes();
    void isValidUtf8_data();
    void isValidUtf8();
};

void TestDocumentCodec::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("endedAtNul");
    const TextEncoding u = TextEncoding::Utf8, l = TextEncoding::Latin1;
    QTest::newRow("empty") << B("") << B("") << u << false;
    QTest::newRow("LF") << B("a\nb\n") << B("a\nb") << u << false;
    QTest::newRow("CR") << B("a\rb\r") << B("a\nb") << u << false;
    QTest::newRow("CR LF") << B("a\r\nb\r\n") << B("a\nb") << u << false;
    QTest::newRow("mixed") << B("a\r\nb\rc\nd") << B("a\nb\nc\nd") << u << false;
    QTest::newRow("LF CR is two line ends") << B("a\n\rb") << B("a\n\nb") << u << false;
    QTest::newRow("CR CR LF") << B("a\r\r\nb") << B("a\n\nb") << u << false;
    QTest::newRow("no final line end") << B("a\r\nb") << B("a\nb") << u << false;
    QTest::newRow("empty last line kept") << B("a\n\n") << B("a\n") << u << false;
    QTest::newRow("only a line end") << B("\r\n") << B("") << u << false;
    QTest::newRow("NUL ends the text") << B("a\r\nb\0c\r\nd") << B("a\nb") << u << true;
    QTest::newRow("NUL first") << B("\0abc") << B("") << u << true;
    QTest::newRow("NUL after line end") << B("a\r\n\0") << B("a") << u << true;
    QTest::newRow("invalid UTF-8 after NUL is ignored") << B("caf\xC3\xA9\0\xFF") << B("caf\xC3\xA9") << u << true;
    QTest::newRow("UTF-8") << B("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n") << B("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80") << u << false;
    QTest::newRow("BOM stays") << B("\xEF\xBB\xBF<p>\r\n") << B("\xEF\xBB\xBF<p>") << u << false;
    QTest::newRow("Latin-1") << B("caf\xE9\r\n") << B("caf\xC3\xA9") << l << false;
    QTest::newRow("Latin-1 C1 and FF") << B("\x80\x9F\xFF") << B("\xC2\x80\xC2\x9F\xC3\xBF") << l << false;
    QTest::newRow("overlong slash") << B("\xC0\xAF") << B("\xC3\x80\xC2\xAF") << l << false;
    QTest::newRow("surrogate") << B("\xED\xA0\x80") << B("\xC3\xAD\xC2\xA0\xC2\x80") << l << false;
    QTest::newRow("above U+10FFFF") << B("\xF4\x90\x80\x80") << B("\xC3\xB4\xC2\x90\xC2\x80\xC2\x80") << l << false;
    QTest::newRow("cut sequence at the end") << B("abcdefgh\xE2\x82") << B("abcdefgh\xC3\xA2\xC2\x82") << l << false;
    QTest::newRow("cut sequence before line end") << B("\xE2\x82\n") << B("\xC3\xA2\xC2\x82") << l << false;
    QTest::newRow("stray continuation") << B("a\x80") << B("a\xC2\x80") << l << false;
}

void TestDocumentCodec::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, endedAtNul);
    const DecodedDocument doc = DecodeDocument(S(bytes));
    QCOMPARE(Q(doc.Utf8Text), text);
    QCOMPARE(doc.Encoding, encoding);
    QCOMPARE(doc.EndedAtNul, endedAtNul);
}

// Opening and saving an unedited file changes nothing but the line ends.
void TestDocumentCodec::saveUnedited_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("empty file") << B("") << B("");
    QTest::newRow("LF") << B("<p>\n</p>\n") << B("<p>\r\n</p>\r\n");
    QTest::newRow("CR") << B("<p>\r</p>\r") << B("<p>\r\n</p>\r\n");
    QTest::newRow("CR LF") << B("<p>\r\n</p>\r\n") << B("<p>\r\n</p>\r\n");
    QTest::newRow("last line without end") << B("<p>\n</p>") << B("<p>\r\n</p>\r\n");
    QTest::newRow("blank lines") << B("\n\na\n\n") << B("\r\n\r\na\r\n\r\n");
    QTest::newRow("Latin-1") << B("Gr\xFC\xDF" "e\n\xA9 \xE9t\xE9\n") << B("Gr\xFC\xDF" "e\r\n\xA9 \xE9t\xE9\r\n");
    QTest::newRow("UTF-8") << B("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\n\xF0\x9F\x98\x80") << B("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\r\n\xF0\x9F\x98\x80\r\n");
    QTest::newRow("UTF-8 with BOM") << B("\xEF\xBB\xBFx\n") << B("\xEF\xBB\xBFx\r\n");
    QTest::newRow("invalid UTF-8 kept") << B("\xED\xA0\x80\xC0\xAF\n") << B("\xED\xA0\x80\xC0\xAF\r\n");
    QTest::newRow("cut at NUL") << B("a\nb\0c\n") << B("a\r\nb\r\n");
}

void TestDocumentCodec::saveUnedited()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    const DecodedDocument doc = DecodeDocument(S(bytes));
    TextEncoding used = doc.Encoding == TextEncoding::Utf8 ? TextEncoding::Latin1 : TextEncoding::Utf8;
    QCOMPARE(Q(EncodeDocument(doc.Utf8Text, doc.Encoding, &used)), saved);
    QCOMPARE(used, doc.Encoding);
}

void TestDocumentCodec::encode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("used");
    const TextEncoding u = TextEncoding::Utf8, l = TextEncoding::Latin1;
    QTest::newRow("empty UTF-8") << B("") << u << B("") << u;
    QTest::newRow("empty Latin-1") << B("") << l << B("") << l;
    QTest::newRow("one empty line of two") << B("\n") << u << B("\r\n\r\n") << u;
    QTest::newRow("Latin-1 narrows") << B("\xC3\xA9\n\xC2\xA0") << l << B("\xE9\r\n\xA0\r\n") << l;
    QTest::newRow("Latin-1 with euro turns UTF-8") << B("caf\xC3\xA9 \xE2\x82\xAC") << l << B("caf\xC3\xA9 \xE2\x82\xAC\r\n") << u;
    QTest::newRow("Latin-1 with U+0100 turns UTF-8") << B("\xC3\xBF\xC4\x80") << l << B("\xC3\xBF\xC4\x80\r\n") << u;
    QTest::newRow("Latin-1 with emoji turns UTF-8") << B("a\n\xF0\x9F\x98\x80") << l << B("a\r\n\xF0\x9F\x98\x80\r\n") << u;
    QTest::newRow("UTF-8 keeps bytes") << B("\xC3\xA9") << u << B("\xC3\xA9\r\n") << u;
}

void TestDocumentCodec::encode()
{
    QFETCH(QByteArray, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, used);
    TextEncoding out = used == TextEncoding::Utf8 ? TextEncoding::Latin1 : TextEncoding::Utf8;
    QCOMPARE(Q(EncodeDocument(S(text), encoding, &out)), bytes);
    QCOMPARE(out, used);
    QCOMPARE(Q(EncodeDocument(S(text), encoding)), bytes); // encodingOut is optional
}

// Every byte but NUL and the line-end bytes survives a Latin-1 load and save, and an edit
// that adds a character above U+00FF keeps all of them, now in UTF-8.
void TestDocumentCodec::latin1AllBytes()
{
    std::string bytes;
    for (int c = 1; c < 256; ++c)
        if (c != '\r' && c != '\n')
            bytes += char(c);
    const DecodedDocument doc = DecodeDocument(bytes);
    QCOMPARE(doc.Encoding, TextEncoding::Latin1);
    QCOMPARE(Q(EncodeDocument(doc.Utf8Text, doc.Encoding)), Q(bytes + "\r\n"));

    TextEncoding used = TextEncoding::Latin1;
    const std::string edited = EncodeDocument(doc.Utf8Text + "\xE2\x82\xAC", doc.Encoding, &used);
    QCOMPARE(used, TextEncoding::Utf8);
    QCOMPARE(Q(edited), Q(doc.Utf8Text + "\xE2\x82\xAC\r\n"));
    QVERIFY(IsValidUtf8(edited));
}

void TestDocumentCodec::isValidUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << B("") << true;
    QTest::newRow("ASCII with NUL") << B("abc\0def") << true;
    QTest::newRow("U+007F") << B("\x7F") << true;
    QTest::newRow("U+0080") << B("\xC2\x80") << true;
    QTest::newRow("overlong C1") << B("\xC1\xBF") << false;
    QTest::newRow("U+07FF") << B("\xDF\xBF") << true;
    QTest::newRow("U+0800") << B("\xE0\xA0\x80") << true;
    QTest::newRow("overlong E0") << B("\xE0\x9F\xBF") << false;
    QTest::newRow("U+D7FF") << B("\xED\x9F\xBF") << true;
    QTest::newRow("U+D800") << B("\xED\xA0\x80") << false;
    QTest::newRow("U+DFFF") << B("\xED\xBF\xBF") << false;
    QTest::newRow("U+E000") << B("\xEE\x80\x80") << true;
    QTest::newRow("U+FFFF") << B("\xEF\xBF\xBF") << true;
    QTest::newRow("U+10000") << B("\xF0\x90\x80\x80") << true;
    QTest::newRow("overlong F0") << B("\xF0\x8F\xBF\xBF") << false;
    QTest::newRow("U+10FFFF") << B("\xF4\x8F\xBF\xBF") << true;
    QTest::newRow("U+110000") << B("\xF4\x90\x80\x80") << false;
    QTest::newRow("F5") << B("\xF5\x80\x80\x80") << false;
    QTest::newRow("FF") << B("\xFF") << false;
    QTest::newRow("lead then ASCII") << B("\xC3" "A") << false;
    QTest::newRow("3-byte lead, one continuation") << B("\xE2\x82" "A") << false;
    QTest::newRow("cut after a block of 8 ASCII") << B("abcdefgh\xF0\x9F\x98") << false;
    QTest::newRow("valid after a block of 8 ASCII") << B("abcdefgh\xF0\x9F\x98\x80") << true;
    QTest::newRow("invalid inside a long text") << B("abcdefghijklmnop\x80qrstuvwxyz") << false;
}

void TestDocumentCodec::isValidUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(IsValidUtf8(S(bytes)), valid);
}

QTEST_APPLESS_MAIN(TestDocumentCodec)
#include "test_documentcodec.moc"
