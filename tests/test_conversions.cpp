// IsInteger, ToInteger and StrToInt: texts that must read as integers, and texts that must not.
#include "platform/logic/Conversions.h"

#include <QtTest>
#include <limits>

namespace {
std::string Bytes(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }
} // namespace

class TestConversions : public QObject {
    Q_OBJECT
private slots:
    void accept_data();
    void accept();
    void reject_data();
    void reject();
};

void TestConversions::accept_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("decimal") << QByteArray("123") << 123;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("plus") << QByteArray("+5") << 5;
    QTest::newRow("minus") << QByteArray("-5") << -5;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("leading blanks") << QByteArray("   42") << 42;
    QTest::newRow("blanks before the sign") << QByteArray("  -7") << -7;
    QTest::newRow("largest") << QByteArray("2147483647") << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << QByteArray("-2147483648") << std::numeric_limits<int>::min();
    QTest::newRow("many leading zeros") << QByteArray("000000000002147483647") << std::numeric_limits<int>::max();
    QTest::newRow("$ hex") << QByteArray("$FF") << 255;
    QTest::newRow("$ hex lower case") << QByteArray("$ff") << 255;
    QTest::newRow("x hex") << QByteArray("x1f") << 31;
    QTest::newRow("X hex") << QByteArray("X1F") << 31;
    QTest::newRow("0x hex") << QByteArray("0x10") << 16;
    QTest::newRow("0X hex") << QByteArray("0XaB") << 171;
    QTest::newRow("signed hex") << QByteArray(" -0x10") << -16;
    QTest::newRow("hex largest positive") << QByteArray("$7FFFFFFF") << std::numeric_limits<int>::max();
    QTest::newRow("hex 32-bit pattern of the smallest") << QByteArray("$80000000") << std::numeric_limits<int>::min();
    QTest::newRow("hex all ones is -1") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("minus hex one") << QByteArray("-$1") << -1;
    QTest::newRow("minus hex all ones") << QByteArray("-$FFFFFFFF") << 1;
    QTest::newRow("hex with leading zeros past 8 digits") << QByteArray("$0000000000FF") << 255;
}

void TestConversions::accept()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QVERIFY(IsInteger(Bytes(text)));
    QCOMPARE(ToInteger(Bytes(text)), value);
    QCOMPARE(StrToInt(Bytes(text)), value);
}

void TestConversions::reject_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks only") << QByteArray("   ");
    QTest::newRow("sign only") << QByteArray("+");
    QTest::newRow("minus only") << QByteArray("-");
    QTest::newRow("$ only") << QByteArray("$");
    QTest::newRow("x only") << QByteArray("x");
    QTest::newRow("0x only") << QByteArray("0x");
    QTest::newRow("letter after digits") << QByteArray("12a");
    QTest::newRow("trailing blank") << QByteArray("12 ");
    QTest::newRow("blank inside") << QByteArray("1 2");
    QTest::newRow("blank after sign") << QByteArray("- 5");
    QTest::newRow("tab is not a blank") << QByteArray("\t12");
    QTest::newRow("two signs") << QByteArray("+-1");
    QTest::newRow("two minus") << QByteArray("--1");
    QTest::newRow("sign after hex prefix") << QByteArray("$-1");
    QTest::newRow("sign after 0x") << QByteArray("0x-1");
    QTest::newRow("one past the largest") << QByteArray("2147483648");
    QTest::newRow("one below the smallest") << QByteArray("-2147483649");
    QTest::newRow("far too large") << QByteArray("99999999999999999999999999");
    QTest::newRow("hex beyond 32 bits") << QByteArray("$100000000");
    QTest::newRow("bad hex digit") << QByteArray("0x1G");
    QTest::newRow("hex prefix twice") << QByteArray("$0x1");
    QTest::newRow("decimal point") << QByteArray("1.0");
    QTest::newRow("exponent") << QByteArray("1e3");
    QTest::newRow("line end") << QByteArray("12\n");
    QTest::newRow("NUL inside") << QByteArray("1\0" "2", 3);
    QTest::newRow("Arabic-Indic digit") << QByteArray("\xD9\xA1");
    QTest::newRow("word") << QByteArray("abc");
}

void TestConversions::reject()
{
    QFETCH(QByteArray, text);
    QVERIFY(!IsInteger(Bytes(text)));
    QCOMPARE(ToInteger(Bytes(text)), 0);
    try {
        StrToInt(Bytes(text));
        QFAIL("StrToInt accepted it");
    } catch (const EConvertError &e) {
        // what() is a C string, so a NUL in the text ends it there as well.
        const QByteArray expected = "'" + text + "' is not a valid integer value";
        QCOMPARE(QByteArray(e.what()), QByteArray(expected.constData()));
    }
}

QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
