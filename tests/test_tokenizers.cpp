// The tokenizers of the highlighters against golden files (tests/data/lexers/X and
// X.styled, where "{n}" marks where style n begins), styling in pieces against styling
// whole, and arbitrary bytes and states.
//
// Set TAGWARDEN_REGENERATE=1 to rewrite the .styled files from the current tokenizers;
// read the result before keeping it.
#include "platform/logic/CssTokenizer.h"
#include "platform/logic/HtmlTokenizer.h"
#include "platform/logic/JsTokenizer.h"
#include <QDir>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <random>

namespace {

const HtmlTokenizer kHtml;
const CssTokenizer kCss;
const JsTokenizer kJs;

struct Language {
    const char *Extension;
    const Tokenizer *TheTokenizer;
    int StyleCount;
};
const Language kLanguages[] = {{"html", &kHtml, 10}, {"css", &kCss, 7}, {"js", &kJs, 7}};

const Language *LanguageOf(const QString &fileName)
{
    for (const Language &l : kLanguages)
        if (fileName.endsWith(QLatin1Char('.') + QLatin1String(l.Extension)))
            return &l;
    return nullptr;
}

QString LexerDataDir() { return QStringLiteral(TEST_DATA_DIR "/lexers"); }

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray Render(const std::string &text, const std::vector<unsigned char> &styles)
{
    QByteArray out;
    int last = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (styles[i] != last) {
            last = styles[i];
            out += '{' + QByteArray::number(last) + '}';
        }
        out += text[i];
    }
    return out;
}

// The positions right after every line end as the editor sees them: "\n", "\r\n", lone "\r".
std::vector<std::size_t> LineStarts(const std::string &text)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            starts.push_back(i + 1);
    }
    if (starts.back() != text.size())
        starts.push_back(text.size());
    return starts;
}

// Styles the text in pieces of whole lines (`linesPerPiece` cycling through its values),
// each piece copied into a buffer of its exact size so that reading past it is caught.
std::vector<unsigned char> StyleInPieces(const Tokenizer &tokenizer, const std::string &text,
                                         const std::vector<int> &linesPerPiece)
{
    const std::vector<std::size_t> starts = LineStarts(text);
    std::vector<unsigned char> styles(text.size());
    int state = tokenizer.InitialState();
    std::size_t line = 0, turn = 0;
    while (line + 1 < starts.size()) {
        const std::size_t count = std::min<std::size_t>(linesPerPiece[turn++ % linesPerPiece.size()], starts.size() - 1 - line);
        const std::size_t from = starts[line], to = starts[line + count];
        std::unique_ptr<char[]> piece(new char[to - from]);
        std::memcpy(piece.get(), text.data() + from, to - from);
        state = tokenizer.StyleLine(piece.get(), to - from, state, styles.data() + from);
        line += count;
    }
    return styles;
}

std::string JunkText(unsigned seed, std::size_t size)
{
    // Mostly the bytes that drive the state machines, with NULs, controls and invalid UTF-8.
    static const char kAlphabet[] = "<>!-%?&#;/\\*\"'`=:{}()[]@.+ \t\r\n\r\nabcXYZ019\xC3\xA9\xFF\x80";
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char &c : text) {
        const unsigned r = random();
        c = (r % 8 == 0) ? static_cast<char>(r >> 8) : kAlphabet[(r >> 8) % (sizeof kAlphabet)];
    }
    return text;
}

} // namespace

class TestTokenizers : public QObject {
    Q_OBJECT
private slots:
    void golden_data();
    void golden();
    void piecesEqualWhole_data();
    void piecesEqualWhole();
    void junkNeverCrashes_data();
    void junkNeverCrashes();
    void anyStateIsAccepted();
    void keywordTablesAreSorted();
    void knownElements_data();
    void knownElements();
    void jsKeywordsAreCaseSensitive();
};

void TestTokenizers::golden_data()
{
    QTest::addColumn<QString>("fileName");
    const QStringList files = QDir(LexerDataDir()).entryList({"*.html", "*.css", "*.js"}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 4);
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << f;
}

void TestTokenizers::golden()
{
    QFETCH(QString, fileName);
    const Language *language = LanguageOf(fileName);
    QVERIFY(language);
    const QString path = LexerDataDir() + QLatin1Char('/') + fileName;
    const std::string text = ReadAll(path).toStdString();
    QVERIFY(!text.empty());
    const QByteArray actual = Render(text, StyleWholeText(*language->TheTokenizer, text));
    const QString goldenPath = path + QStringLiteral(".styled");
    if (qEnvironmentVariableIsSet("TAGWARDEN_REGENERATE")) {
        QFile out(goldenPath);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual);
    }
    const QByteArray expected = ReadAll(goldenPath);
    QVERIFY2(!expected.isEmpty(), qPrintable(goldenPath + " is missing"));
    // Compare line by line, so a failure names the first line that differs.
    const QList<QByteArray> actualLines = actual.split('\n'), expectedLines = expected.split('\n');
    for (int i = 0; i < std::min(actualLines.size(), expectedLines.size()); ++i)
        QVERIFY2(actualLines[i] == expectedLines[i],
                 qPrintable(QStringLiteral("line %1\n   actual: %2\n expected: %3")
                                .arg(i + 1)
                                .arg(QString::fromUtf8(actualLines[i]), QString::fromUtf8(expectedLines[i]))));
    QCOMPARE(actualLines.size(), expectedLines.size());
}

void TestTokenizers::piecesEqualWhole_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("language");
    const QStringList files = QDir(LexerDataDir()).entryList({"*.html", "*.css", "*.js"}, QDir::Files, QDir::Name);
    // Every file through every tokenizer: a stylesheet read as HTML is odd input, too.
    for (const QString &f : files)
        for (int l = 0; l < 3; ++l)
            QTest::addRow("%s as %s", qPrintable(f), kLanguages[l].Extension) << f << l;
    QTest::addRow("junk as html") << QString() << 0;
    QTest::addRow("junk as css") << QString() << 1;
    QTest::addRow("junk as js") << QString() << 2;
}

void TestTokenizers::piecesEqualWhole()
{
    QFETCH(QString, fileName);
    QFETCH(int, language);
    const Tokenizer &tokenizer = *kLanguages[language].TheTokenizer;
    const std::string text = fileName.isEmpty() ? JunkText(7, 20000)
                                                : ReadAll(LexerDataDir() + QLatin1Char('/') + fileName).toStdString();
    const std::vector<unsigned char> whole = StyleWholeText(tokenizer, text);
    QCOMPARE(StyleInPieces(tokenizer, text, {1}), whole);
    QCOMPARE(StyleInPieces(tokenizer, text, {2, 3, 1, 5, 7}), whole);
    QCOMPARE(StyleInPieces(tokenizer, text, {1000000}), whole);
}

void TestTokenizers::junkNeverCrashes_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("size");
    QTest::newRow("short") << 1u << 17;
    QTest::newRow("one long line") << 2u << 5000;
    QTest::newRow("long") << 3u << 200000;
}

void TestTokenizers::junkNeverCrashes()
{
    QFETCH(unsigned, seed);
    QFETCH(int, size);
    std::string text = JunkText(seed, static_cast<std::size_t>(size));
    if (seed == 2u)
        for (char &c : text)
            if (c == '\n' || c == '\r')
                c = ' ';
    for (const Language &l : kLanguages) {
        const std::vector<unsigned char> styles = StyleInPieces(*l.TheTokenizer, text, {1, 4});
        for (std::size_t i = 0; i < styles.size(); ++i)
            QVERIFY2(styles[i] < l.StyleCount, qPrintable(QStringLiteral("%1 at %2").arg(l.Extension).arg(i)));
    }
}

// States come back from the editor's line states; a stale or foreign value must not hurt.
void TestTokenizers::anyStateIsAccepted()
{
    const std::string text = "<a href=\"x\">&amp; /* { \"s\" } */ `t` @media x { a: 1 }\r\n";
    std::unique_ptr<char[]> line(new char[text.size()]);
    std::memcpy(line.get(), text.data(), text.size());
    for (int state : {-1, INT_MIN, INT_MAX, 0x7FFFFFF, 0x0F0F0F0F, 13, 0x3F00 | 2, 0xFFFF}) {
        for (const Language &l : kLanguages) {
            std::vector<unsigned char> styles(text.size(), 0xEE);
            l.TheTokenizer->StyleLine(line.get(), text.size(), state, styles.data());
            for (unsigned char s : styles)
                QVERIFY(s < l.StyleCount);
        }
    }
}

void TestTokenizers::keywordTablesAreSorted()
{
    QVERIFY(HtmlTokenizer::ElementTableIsSorted());
    QVERIFY(JsTokenizer::KeywordTableIsSorted());
}

void TestTokenizers::knownElements_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("first") << QByteArray("a") << true;
    QTest::newRow("last") << QByteArray("xmp") << true;
    QTest::newRow("upper case") << QByteArray("TABLE") << true;
    QTest::newRow("mixed case") << QByteArray("BlockQuote") << true;
    QTest::newRow("ruby of XHTML 1.1") << QByteArray("rtc") << true;
    QTest::newRow("heading 6") << QByteArray("h6") << true;
    QTest::newRow("heading 7") << QByteArray("h7") << false;
    QTest::newRow("vendor extension") << QByteArray("blink") << false;
    QTest::newRow("prefix of a name") << QByteArray("tabl") << false;
    QTest::newRow("name with more") << QByteArray("tables") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("too long to be any") << QByteArray(200, 'a') << false;
}

void TestTokenizers::knownElements()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, known);
    QCOMPARE(HtmlTokenizer::IsKnownElement(name.constData(), static_cast<std::size_t>(name.size())), known);
}

void TestTokenizers::jsKeywordsAreCaseSensitive()
{
    QVERIFY(JsTokenizer::IsKeyword("function", 8));
    QVERIFY(JsTokenizer::IsKeyword("yield", 5));
    QVERIFY(!JsTokenizer::IsKeyword("Function", 8));
    QVERIFY(!JsTokenizer::IsKeyword("undefined", 9));
}

QTEST_GUILESS_MAIN(TestTokenizers)
#include "test_tokenizers.moc"
