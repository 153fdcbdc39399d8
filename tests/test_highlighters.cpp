// The four highlighters in a real QScintilla editor: their elements and defaults, the
// styles they give an HTML text, colour and font changes reaching the editor, strike-out
// by indicators, restyling after an edit opens or closes a comment, and editors sharing
// one highlighter.
#include "platform/QtColors.h"
#include "platform/TmwCustomHighLighter.h"
#include "platform/logic/HtmlTokenizer.h"
#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QtTest>
#include <Qsci/qsciscintilla.h>
#include <memory>

using Sci = QsciScintillaBase;

namespace {

using Factory = TmwCustomHighLighter *(*)(QObject *);
const Factory kFactories[] = {CreateHTMLHighlighter, CreateMultiHighlighter, CreateJScriptHighlighter,
                              CreateCSSHighlighter};

// Scintilla keeps colours as 0xBBGGRR.
long SciColor(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor PaletteText() { return QApplication::palette().color(QPalette::Active, QPalette::Text); }
QColor PaletteBase() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

std::unique_ptr<QsciScintilla> MakeEditor(TmwCustomHighLighter *highlighter, const QByteArray &text)
{
    auto editor = std::make_unique<QsciScintilla>();
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolUnix);
    editor->setLexer(highlighter);
    editor->SendScintilla(Sci::SCI_SETTEXT, 0UL, text.constData());
    return editor;
}

void StyleAll(QsciScintilla &editor) { editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L); }

int StyleAt(const QsciScintilla &editor, long pos)
{
    return static_cast<int>(editor.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

long LineStart(const QsciScintilla &editor, int line)
{
    return editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

} // namespace

class TestHighlighters : public QObject {
    Q_OBJECT
private slots:
    void highlighters_data();
    void highlighters();
    void elements_data();
    void elements();
    void elementNamesAreSorted();
    void htmlStyles_data();
    void htmlStyles();
    void attributeChangeReachesEditors();
    void systemAndNoColours();
    void strikeOutByIndicator();
    void openingCommentRestylesFollowingLines();
    void stylesWholeLinesOnlyAsFarAsAsked();
    void editorsShareOneHighlighter();
};

void TestHighlighters::highlighters_data()
{
    QTest::addColumn<int>("factory");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("count");
    QTest::newRow("html") << 0 << "HTML Document" << "HTML Document (*.htm,*.html,*.xml)|*.htm;*.html;*.xml"
                          << "hkHTMLSyn1" << 10;
    QTest::newRow("multi") << 1 << "General Multi-Highlighter" << "" << "wmMultiSyn1" << 1;
    QTest::newRow("js") << 2 << "Javascript" << "Javascript files (*.js)|*.js" << "mwJScriptSyn1" << 7;
    QTest::newRow("css") << 3 << "Cascading Stylesheets" << "Cascading Stylesheets (*.css)|*.css" << "mwCSSSyn1"
                         << 7;
}

void TestHighlighters::highlighters()
{
    QFETCH(int, factory);
    QFETCH(QString, language);
    QFETCH(QString, filter);
    QFETCH(QString, component);
    QFETCH(int, count);
    std::unique_ptr<TmwCustomHighLighter> h(kFactories[factory](nullptr));
    QCOMPARE(h->LanguageName(), language);
    QCOMPARE(QString::fromUtf8(h->language()), language);
    QCOMPARE(h->DefaultFilter, filter);
    QCOMPARE(h->objectName(), component);
    QCOMPARE(h->AttrCount(), count);
    QCOMPARE(h->description(count), QString());
    QCOMPARE(h->description(-1), QString());
}

void TestHighlighters::elements_data()
{
    QTest::addColumn<int>("factory");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("foreground");
    QTest::addColumn<uint>("style");
    struct Row {
        int Factory;
        const char *Name;
        TColor Background, Foreground;
        unsigned Style;
    };
    const Row rows[] = {
        {0, "Asp", clYellow, clBlack, 0},
        {0, "Comment", clNone, clGray, 0},
        {0, "Escape ampersand", clNone, clLime, fsBold},
        {0, "Identifier", clNone, clNone, fsBold},
        {0, "Reserved word", clNone, 0x00FF0080, fsBold},
        {0, "Space", clNone, clNone, 0},
        {0, "Symbol", clNone, clNone, fsBold},
        {0, "Text", clNone, clNone, 0},
        {0, "Unknown word", clNone, clRed, fsBold},
        {0, "Value", clNone, 0x00FF8000, 0},
        {1, "Marker", clYellow, clNone, fsBold},
        {2, "Comment", clNone, clNone, fsItalic},
        {2, "Identifier", clNone, clNone, 0},
        {2, "Number", clNone, clNone, 0},
        {2, "Reserved word", clNone, clNone, fsBold},
        {2, "Space", clNone, clNone, 0},
        {2, "String", clNone, clNone, 0},
        {2, "Symbol", clNone, clNone, 0},
        {3, "Comment", clNone, clNone, fsItalic},
        {3, "Identifier", clNone, clNone, 0},
        {3, "Key", clNone, clNone, fsBold},
        {3, "Number", clNone, clNone, 0},
        {3, "Space", clNone, clNone, 0},
        {3, "String", clNone, clNone, 0},
        {3, "Symbol", clNone, clNone, 0},
    };
    int index = 0, last = -1;
    for (const Row &r : rows) {
        index = r.Factory == last ? index + 1 : 0;
        last = r.Factory;
        QTest::addRow("%d %s", r.Factory, r.Name)
            << r.Factory << index << QString::fromLatin1(r.Name) << uint(r.Background) << uint(r.Foreground)
            << uint(r.Style);
    }
}

// The element as stored, and as the editor paints it once the highlighter is attached.
void TestHighlighters::elements()
{
    QFETCH(int, factory);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(uint, background);
    QFETCH(uint, foreground);
    QFETCH(uint, style);
    std::unique_ptr<TmwCustomHighLighter> h(kFactories[factory](nullptr));
    const TmwHighLightAttributes &a = h->Attribute(index);
    QCOMPARE(QString::fromStdString(a.Name), name);
    QCOMPARE(uint(a.Background), background);
    QCOMPARE(uint(a.Foreground), foreground);
    QCOMPARE(a.Style, style);
    QCOMPARE(h->description(index), name);

    auto editor = MakeEditor(h.get(), "x");
    const unsigned long s = static_cast<unsigned long>(index);
    const QColor fg = foreground == clNone ? PaletteText() : ToQColor(foreground);
    const QColor bg = background == clNone ? PaletteBase() : ToQColor(background);
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, s), SciColor(fg));
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETBACK, s), SciColor(bg));
    // QScintilla hands Qt's font weight to Scintilla negated.
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETWEIGHT, s), long(-((style & fsBold) ? QFont::Bold : QFont::Normal)));
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETITALIC, s) != 0, bool(style & fsItalic));
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETUNDERLINE, s) != 0, bool(style & fsUnderline));
    char family[256] = {};
    editor->SendScintilla(Sci::SCI_STYLEGETFONT, s, static_cast<void *>(family));
    QCOMPARE(QString::fromLatin1(family), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

void TestHighlighters::elementNamesAreSorted()
{
    for (Factory f : kFactories) {
        std::unique_ptr<TmwCustomHighLighter> h(f(nullptr));
        for (int i = 1; i < h->AttrCount(); ++i)
            QVERIFY2(QString::fromStdString(h->Attribute(i - 1).Name)
                             .compare(QString::fromStdString(h->Attribute(i).Name), Qt::CaseInsensitive) < 0,
                     h->language());
    }
}

void TestHighlighters::htmlStyles_data()
{
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("style");
    QTest::newRow("declaration") << QByteArray("<!DOCTYPE") << 2 << int(HtmlTokenizer::Symbol);
    QTest::newRow("tag open") << QByteArray("<body") << 0 << int(HtmlTokenizer::Symbol);
    QTest::newRow("element") << QByteArray("<body") << 1 << int(HtmlTokenizer::ReservedWord);
    QTest::newRow("blank in tag") << QByteArray(" bgcolor") << 0 << int(HtmlTokenizer::Space);
    QTest::newRow("attribute") << QByteArray("bgcolor") << 3 << int(HtmlTokenizer::Identifier);
    QTest::newRow("equals") << QByteArray("=\"#fff\"") << 0 << int(HtmlTokenizer::Symbol);
    QTest::newRow("value") << QByteArray("\"#fff\"") << 2 << int(HtmlTokenizer::Value);
    QTest::newRow("value's next line") << QByteArray("quoted\">") << 1 << int(HtmlTokenizer::Value);
    QTest::newRow("text") << QByteArray("Caf") << 0 << int(HtmlTokenizer::Text);
    QTest::newRow("second byte of é") << QByteArray("\xC3\xA9 ") << 1 << int(HtmlTokenizer::Text);
    QTest::newRow("entity") << QByteArray("&eacute;") << 7 << int(HtmlTokenizer::EscapeAmpersand);
    QTest::newRow("unknown element") << QByteArray("blink") << 0 << int(HtmlTokenizer::UnknownWord);
    QTest::newRow("asp") << QByteArray("<% x %>") << 3 << int(HtmlTokenizer::Asp);
    QTest::newRow("comment start") << QByteArray("<!--") << 0 << int(HtmlTokenizer::Comment);
    QTest::newRow("comment's next line") << QByteArray("<p>in comment") << 1 << int(HtmlTokenizer::Comment);
    QTest::newRow("after comment") << QByteArray("--> after") << 5 << int(HtmlTokenizer::Text);
}

void TestHighlighters::htmlStyles()
{
    QFETCH(QByteArray, needle);
    QFETCH(int, offset);
    QFETCH(int, style);
    const QByteArray text = "<!DOCTYPE html>\n"
                            "<body bgcolor=\"#fff\" title=\"two lines\n"
                            "quoted\">\n"
                            "Caf\xC3\xA9 cr&eacute;me <blink>x</blink> <% x %>\n"
                            "<!-- open\n"
                            "<p>in comment\n"
                            "--> after\n";
    std::unique_ptr<TmwCustomHighLighter> h(CreateHTMLHighlighter(nullptr));
    auto editor = MakeEditor(h.get(), text);
    StyleAll(*editor);
    const int at = text.indexOf(needle);
    QVERIFY(at >= 0);
    QCOMPARE(StyleAt(*editor, at + offset), style);
}

void TestHighlighters::attributeChangeReachesEditors()
{
    std::unique_ptr<TmwCustomHighLighter> h(CreateHTMLHighlighter(nullptr));
    auto first = MakeEditor(h.get(), "<p>x</p>\n");
    auto second = MakeEditor(h.get(), "<b>y</b>\n");
    TmwHighLightAttributes a = h->Attribute(HtmlTokenizer::ReservedWord);
    a.Foreground = clRed;
    a.Background = clAqua;
    a.Style = fsItalic | fsUnderline;
    h->SetAttribute(HtmlTokenizer::ReservedWord, a);
    QCOMPARE(h->Attribute(HtmlTokenizer::ReservedWord), a);
    for (QsciScintilla *editor : {first.get(), second.get()}) {
        const unsigned long s = HtmlTokenizer::ReservedWord;
        QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, s), 0x0000FFL);
        QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETBACK, s), 0xFFFF00L);
        QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETWEIGHT, s), long(-QFont::Normal));
        QVERIFY(editor->SendScintilla(Sci::SCI_STYLEGETITALIC, s));
        QVERIFY(editor->SendScintilla(Sci::SCI_STYLEGETUNDERLINE, s));
    }
    // The other elements keep theirs.
    QCOMPARE(first->SendScintilla(Sci::SCI_STYLEGETFORE, HtmlTokenizer::Comment), 0x808080L);
}

void TestHighlighters::systemAndNoColours()
{
    std::unique_ptr<TmwCustomHighLighter> h(CreateHTMLHighlighter(nullptr));
    auto editor = MakeEditor(h.get(), "x");
    TmwHighLightAttributes a = h->Attribute(HtmlTokenizer::Asp);
    a.Foreground = 0x8000000E; // highlight text
    a.Background = 0x8000000D; // highlight
    h->SetAttribute(HtmlTokenizer::Asp, a);
    const QPalette palette = QApplication::palette();
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, HtmlTokenizer::Asp), SciColor(palette.color(QPalette::HighlightedText)));
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETBACK, HtmlTokenizer::Asp), SciColor(palette.color(QPalette::Highlight)));
    a.Foreground = clNone;
    a.Background = clNone;
    h->SetAttribute(HtmlTokenizer::Asp, a);
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETFORE, HtmlTokenizer::Asp), SciColor(PaletteText()));
    QCOMPARE(editor->SendScintilla(Sci::SCI_STYLEGETBACK, HtmlTokenizer::Asp), SciColor(PaletteBase()));
    QCOMPARE(ToQColor(clWindow), palette.color(QPalette::Base));
    QCOMPARE(ToQColor(clWindowText), palette.color(QPalette::Text));
    QCOMPARE(ToQColor(clBtnFace), palette.color(QPalette::Button));
    QCOMPARE(ToQColor(0x00FF0080), QColor(0x80, 0x00, 0xFF));
    QVERIFY(!ToQColor(clNone).isValid());
    QCOMPARE(FromQColor(QColor(0x80, 0x00, 0xFF)), TColor(0x00FF0080));
}

void TestHighlighters::strikeOutByIndicator()
{
    const QByteArray text = "<p>one</p>\n<b>two</b>\n";
    std::unique_ptr<TmwCustomHighLighter> h(CreateHTMLHighlighter(nullptr));
    auto editor = MakeEditor(h.get(), text);
    StyleAll(*editor);
    const unsigned long indicator = TmwCustomHighLighter::StrikeIndicatorBase + HtmlTokenizer::ReservedWord;
    auto struck = [&](const char *needle) {
        return editor->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, long(text.indexOf(needle))) != 0;
    };
    QVERIFY(!struck("p>one"));

    // Switching strike-out on or off shows on screen without further ado.
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    TmwHighLightAttributes a = h->Attribute(HtmlTokenizer::ReservedWord);
    a.Style |= fsStrikeOut;
    h->SetAttribute(HtmlTokenizer::ReservedWord, a);
    QCoreApplication::processEvents();
    QCOMPARE(editor->SendScintilla(Sci::SCI_INDICGETSTYLE, indicator), long(Sci::INDIC_STRIKE));
    QVERIFY(struck("p>one"));
    QVERIFY(struck("b>two"));
    QVERIFY(!struck(">one")); // a symbol
    QVERIFY(!struck("one"));  // text

    // Text typed later is struck as it is styled.
    editor->SendScintilla(Sci::SCI_APPENDTEXT, 5UL, "<i>3\n");
    StyleAll(*editor);
    QVERIFY(editor->SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, long(text.size() + 1)) != 0);

    a.Style &= ~fsStrikeOut;
    h->SetAttribute(HtmlTokenizer::ReservedWord, a);
    QCoreApplication::processEvents();
    QVERIFY(!struck("p>one"));
    QVERIFY(!struck("b>two"));
}

// Typing "<!--" at the top turns the lines below into comment, on screen and beyond it;
// taking it away brings the markup back. Only the repaints the editor asks for itself
// happen in between, as on screen.
void TestHighlighters::openingCommentRestylesFollowingLines()
{
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "<p>line</p>\n";
    std::unique_ptr<TmwCustomHighLighter> h(CreateHTMLHighlighter(nullptr));
    auto editor = MakeEditor(h.get(), text);
    editor->resize(500, 300);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QCoreApplication::processEvents();
    const long visibleLine = 5, farLine = 290;
    QCOMPARE(StyleAt(*editor, LineStart(*editor, visibleLine) + 1), int(HtmlTokenizer::ReservedWord));
    QVERIFY(editor->SendScintilla(Sci::SCI_GETENDSTYLED) < LineStart(*editor, farLine));

    editor->SendScintilla(Sci::SCI_GOTOPOS, 0UL);
    QTest::keyClicks(editor->viewport(), "<!--");
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETLENGTH), long(text.size() + 4));
    QCoreApplication::processEvents();
    QCOMPARE(StyleAt(*editor, LineStart(*editor, 1)), int(HtmlTokenizer::Comment));
    QCOMPARE(StyleAt(*editor, LineStart(*editor, visibleLine) + 1), int(HtmlTokenizer::Comment));
    editor->setFirstVisibleLine(farLine - 3);
    QCoreApplication::processEvents();
    QCOMPARE(StyleAt(*editor, LineStart(*editor, farLine) + 1), int(HtmlTokenizer::Comment));

    editor->setFirstVisibleLine(0);
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(editor->viewport(), Qt::Key_Backspace);
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETLENGTH), long(text.size()));
    QCoreApplication::processEvents();
    QCOMPARE(StyleAt(*editor, LineStart(*editor, visibleLine) + 1), int(HtmlTokenizer::ReservedWord));
    editor->setFirstVisibleLine(farLine - 3);
    QCoreApplication::processEvents();
    QCOMPARE(StyleAt(*editor, LineStart(*editor, farLine) + 1), int(HtmlTokenizer::ReservedWord));
}

// Styling stops at the end of the line that holds the last position asked for, and goes
// on from there in the state of the line before.
void TestHighlighters::stylesWholeLinesOnlyAsFarAsAsked()
{
    QByteArray text = "<!-- open\n";
    for (int i = 0; i < 100; ++i)
        text += "<p title=\"a\">text</p>\n";
    std::unique_ptr<TmwCustomHighLighter> h(CreateHTMLHighlighter(nullptr));
    auto editor = MakeEditor(h.get(), text);
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETENDSTYLED), 0L);
    editor->SendScintilla(Sci::SCI_COLOURISE, 0UL, LineStart(*editor, 10) + 3);
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETENDSTYLED), LineStart(*editor, 11));
    QCOMPARE(StyleAt(*editor, LineStart(*editor, 10) + 10), int(HtmlTokenizer::Comment));
    // (SCI_COLOURISE first marks the text from its start position as unstyled)
    editor->SendScintilla(Sci::SCI_COLOURISE, static_cast<unsigned long>(LineStart(*editor, 11)), LineStart(*editor, 20));
    QCOMPARE(editor->SendScintilla(Sci::SCI_GETENDSTYLED), LineStart(*editor, 20));
    QCOMPARE(StyleAt(*editor, LineStart(*editor, 19) + 10), int(HtmlTokenizer::Comment));
}

void TestHighlighters::editorsShareOneHighlighter()
{
    std::unique_ptr<TmwCustomHighLighter> html(CreateHTMLHighlighter(nullptr));
    std::unique_ptr<TmwCustomHighLighter> css(CreateCSSHighlighter(nullptr));
    auto first = MakeEditor(html.get(), "<p>first</p>\n");
    auto second = MakeEditor(html.get(), "<!-- second -->\n");
    StyleAll(*first);
    StyleAll(*second);
    QCOMPARE(StyleAt(*first, 1), int(HtmlTokenizer::ReservedWord));
    QCOMPARE(StyleAt(*second, 1), int(HtmlTokenizer::Comment));

    // The first editor changes to another highlighter; the HTML one keeps serving the second.
    first->setLexer(css.get());
    first->SendScintilla(Sci::SCI_SETTEXT, 0UL, "p { color: red }\n");
    StyleAll(*first);
    QCOMPARE(StyleAt(*first, 4), 2 /* CSS Key */);
    second->SendScintilla(Sci::SCI_SETTEXT, 0UL, "<b>bold</b>\n");
    StyleAll(*second);
    QCOMPARE(StyleAt(*second, 1), int(HtmlTokenizer::ReservedWord));

    // An editor that goes away leaves the others working.
    first.reset();
    second->SendScintilla(Sci::SCI_SETTEXT, 0UL, "&amp;\n");
    StyleAll(*second);
    QCOMPARE(StyleAt(*second, 1), int(HtmlTokenizer::EscapeAmpersand));
}

QTEST_MAIN(TestHighlighters)
#include "test_highlighters.moc"
