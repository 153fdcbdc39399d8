// Colour values and booleans of the settings file.
#include "settings/logic/ColorValue.h"
#include <QtTest>

namespace {
TmwHighLightAttributes Attr(TColor background, TColor foreground, unsigned style)
{
    TmwHighLightAttributes a;
    a.Name = "Element";
    a.Background = background;
    a.Foreground = foreground;
    a.Style = style;
    return a;
}
constexpr unsigned AllStyles = fsBold | fsItalic | fsUnderline | fsStrikeOut;
} // namespace

class TestColorValue : public QObject {
    Q_OBJECT
private slots:
    void attributesToText_data();
    void attributesToText();
    void roundTrip_data();
    void roundTrip();
    void textToAttributes_data();
    void textToAttributes();
    void readBoolValue_data();
    void readBoolValue();
    void boolToText();
};

void TestColorValue::attributesToText_data()
{
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("foreground");
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<QString>("text");
    struct Row {
        const char *name;
        TColor background, foreground;
        unsigned style;
        const char *text;
    };
    // The highlighters' elements before any settings are read.
    const Row rows[] = {
        {"HTML Document/Asp", clYellow, clBlack, 0, "0000FFFF:00000000:0:0:0:0"},
        {"HTML Document/Comment", clNone, clGray, 0, "1FFFFFFF:00808080:0:0:0:0"},
        {"HTML Document/Escape ampersand", clNone, clLime, fsBold, "1FFFFFFF:0000FF00:1:0:0:0"},
        {"HTML Document/Identifier", clNone, clNone, fsBold, "1FFFFFFF:1FFFFFFF:1:0:0:0"},
        {"HTML Document/Reserved word", clNone, 0x00FF0080, fsBold, "1FFFFFFF:00FF0080:1:0:0:0"},
        {"HTML Document/Space", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"HTML Document/Symbol", clNone, clNone, fsBold, "1FFFFFFF:1FFFFFFF:1:0:0:0"},
        {"HTML Document/Text", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"HTML Document/Unknown word", clNone, clRed, fsBold, "1FFFFFFF:000000FF:1:0:0:0"},
        {"HTML Document/Value", clNone, 0x00FF8000, 0, "1FFFFFFF:00FF8000:0:0:0:0"},
        {"General Multi-Highlighter/Marker", clYellow, clNone, fsBold, "0000FFFF:1FFFFFFF:1:0:0:0"},
        {"Javascript/Comment", clNone, clNone, fsItalic, "1FFFFFFF:1FFFFFFF:0:1:0:0"},
        {"Javascript/Identifier", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Javascript/Number", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Javascript/Reserved word", clNone, clNone, fsBold, "1FFFFFFF:1FFFFFFF:1:0:0:0"},
        {"Javascript/Space", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Javascript/String", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Javascript/Symbol", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Cascading Stylesheets/Comment", clNone, clNone, fsItalic, "1FFFFFFF:1FFFFFFF:0:1:0:0"},
        {"Cascading Stylesheets/Identifier", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Cascading Stylesheets/Key", clNone, clNone, fsBold, "1FFFFFFF:1FFFFFFF:1:0:0:0"},
        {"Cascading Stylesheets/Number", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Cascading Stylesheets/Space", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Cascading Stylesheets/String", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        {"Cascading Stylesheets/Symbol", clNone, clNone, 0, "1FFFFFFF:1FFFFFFF:0:0:0:0"},
        // Beyond the defaults: every style, system colours, the top bit.
        {"underline", clWhite, clNavy, fsUnderline, "00FFFFFF:00800000:0:0:1:0"},
        {"strike-out only", clBlack, clBlack, fsStrikeOut, "00000000:00000000:0:0:0:1"},
        {"all styles", clWindow, clWindowText, AllStyles, "80000005:80000008:1:1:1:1"},
        {"all bits", 0xFFFFFFFF, 0xABCDEF01, fsBold | fsStrikeOut, "FFFFFFFF:ABCDEF01:1:0:0:1"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.background << r.foreground << r.style << QString(r.text);
}

void TestColorValue::attributesToText()
{
    QFETCH(TColor, background);
    QFETCH(TColor, foreground);
    QFETCH(unsigned, style);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(AttributesToText(Attr(background, foreground, style))), text);
}

void TestColorValue::roundTrip_data()
{
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("foreground");
    QTest::addColumn<unsigned>("style");
    QTest::newRow("defaults of Comment") << clNone << clGray << 0u;
    QTest::newRow("strike-out") << clRed << clLime << unsigned(fsStrikeOut);
    QTest::newRow("italic underline") << clYellow << clBlack << unsigned(fsItalic | fsUnderline);
    QTest::newRow("all styles, system colours") << clBtnFace << clWindowText << AllStyles;
    QTest::newRow("zero and top bit") << TColor(0) << TColor(0xFFFFFFFF) << unsigned(fsBold);
}

void TestColorValue::roundTrip()
{
    QFETCH(TColor, background);
    QFETCH(TColor, foreground);
    QFETCH(unsigned, style);
    const TmwHighLightAttributes written = Attr(background, foreground, style);
    // Start from values that differ everywhere, so nothing passes by staying unchanged.
    TmwHighLightAttributes read = Attr(~background, ~foreground, ~style & AllStyles);
    TextToAttributes(AttributesToText(written), read);
    QCOMPARE(read.Background, background);
    QCOMPARE(read.Foreground, foreground);
    QCOMPARE(read.Style, style);
    QCOMPARE(read.Name, std::string("Element"));
}

void TestColorValue::textToAttributes_data()
{
    // Every row starts from background 0x00111111, foreground 0x00222222 and all four styles.
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("foreground");
    QTest::addColumn<unsigned>("style");
    const TColor bg = 0x00111111, fg = 0x00222222;
    QTest::newRow("empty: colours kept, styles cleared") << "" << bg << fg << 0u;
    QTest::newRow("one field, no colon") << "000000FF" << bg << fg << 0u;
    QTest::newRow("two fields, one colon") << "0000FFFF:00000000" << clYellow << fg << 0u;
    QTest::newRow("two fields and colon") << "0000FFFF:00000000:" << clYellow << clBlack << 0u;
    QTest::newRow("lower case") << "1fffffff:00ff00ff:1:0:0:0" << clNone << clFuchsia << unsigned(fsBold);
    QTest::newRow("leading blanks") << "  FF: \t80:1:0:0:0" << clRed << TColor(0x80) << unsigned(fsBold);
    QTest::newRow("trailing blank is not hex") << "FF :80 :0:0:0:0" << clWindow << clWindowText << 0u;
    QTest::newRow("non-hex background") << "red:00808080:0:0:0:0" << clWindow << clGray << 0u;
    QTest::newRow("non-hex foreground") << "00808080:0x80:0:0:0:0" << clGray << clWindowText << 0u;
    QTest::newRow("empty colour fields") << "::1:0:0:0" << clWindow << clWindowText << unsigned(fsBold);
    QTest::newRow("8 digits") << "FFFFFFFF:80000008:0:0:0:0" << TColor(0xFFFFFFFF) << clWindowText << 0u;
    QTest::newRow("9 digits") << "000000001:0000000FF:0:0:0:0" << clWindow << clWindowText << 0u;
    QTest::newRow("short hex") << "1:a:0:0:0:0" << TColor(1) << TColor(10) << 0u;
    QTest::newRow("sign is not hex") << "-1:+1:0:0:0:0" << clWindow << clWindowText << 0u;
    QTest::newRow("styles as hex") << "0:0:A:f:10:7FFFFFFF" << TColor(0) << TColor(0) << AllStyles;
    QTest::newRow("styles 0, empty, word") << "0:0:0::x:00" << TColor(0) << TColor(0) << 0u;
    QTest::newRow("negative pattern is no style") << "0:0:FFFFFFFF:80000000:1:0" << TColor(0) << TColor(0)
                                                  << unsigned(fsUnderline);
    QTest::newRow("nine-digit style") << "0:0:000000001:0:0:0" << TColor(0) << TColor(0) << 0u;
    QTest::newRow("four colons: no underline, no strike-out")
        << "0:0:1:1:1" << TColor(0) << TColor(0) << unsigned(fsBold | fsItalic);
    QTest::newRow("strike-out needs all five colons") << "0:0:1:1:1:1" << TColor(0) << TColor(0) << AllStyles;
    QTest::newRow("extra fields ignored") << "0:0:0:0:0:1:0:0" << TColor(0) << TColor(0) << unsigned(fsStrikeOut);
    QTest::newRow("extra field after zero") << "0:0:0:0:0:0:1" << TColor(0) << TColor(0) << 0u;
    QTest::newRow("only colons") << ":::::" << clWindow << clWindowText << 0u;
    QTest::newRow("one colon") << ":" << clWindow << fg << 0u;
}

void TestColorValue::textToAttributes()
{
    QFETCH(QString, text);
    QFETCH(TColor, background);
    QFETCH(TColor, foreground);
    QFETCH(unsigned, style);
    TmwHighLightAttributes a = Attr(0x00111111, 0x00222222, AllStyles);
    TextToAttributes(text.toStdString(), a);
    QCOMPARE(a.Background, background);
    QCOMPARE(a.Foreground, foreground);
    QCOMPARE(a.Style, style);
}

void TestColorValue::readBoolValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("2") << "2" << false << true;
    QTest::newRow("-1") << "-1" << false << true;
    QTest::newRow("+0") << "+0" << true << false;
    QTest::newRow("leading blanks") << "  1" << false << true;
    QTest::newRow("0x10") << "0x10" << false << true;
    QTest::newRow("0X0") << "0X0" << true << false;
    QTest::newRow("$0") << "$0" << true << false;
    QTest::newRow("$ff") << "$ff" << false << true;
    QTest::newRow("word, default true") << "word" << true << true;
    QTest::newRow("word, default false") << "word" << false << false;
    QTest::newRow("empty, default true") << "" << true << true;
    QTest::newRow("empty, default false") << "" << false << false;
    QTest::newRow("true is a word") << "true" << false << false;
    QTest::newRow("trailing blank") << "1 " << false << false;
    QTest::newRow("prefix only") << "0x" << true << true;
    QTest::newRow("hex digits without prefix") << "1F" << false << false;
    QTest::newRow("sign only") << "-" << true << true;
    QTest::newRow("too big") << "2147483648" << false << false;
    QTest::newRow("smallest integer") << "-2147483648" << false << true;
    QTest::newRow("largest pattern") << "$FFFFFFFF" << false << true;
    QTest::newRow("9 hex digits") << "0x100000000" << false << false;
}

void TestColorValue::readBoolValue()
{
    QFETCH(QString, text);
    QFETCH(bool, def);
    QFETCH(bool, value);
    QCOMPARE(::ReadBoolValue(text.toStdString(), def), value);
}

void TestColorValue::boolToText()
{
    QCOMPARE(BoolToText(true), std::string("1"));
    QCOMPARE(BoolToText(false), std::string("0"));
    QCOMPARE(::ReadBoolValue(BoolToText(true), false), true);
    QCOMPARE(::ReadBoolValue(BoolToText(false), true), false);
}

QTEST_APPLESS_MAIN(TestColorValue)
#include "test_colorvalue.moc"
