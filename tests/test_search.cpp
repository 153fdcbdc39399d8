// The editor's search with the five option bits and its word-at-caret selection, on a real
// editor control.
#include "platform/TmwCustomEdit.h"
#include "tests/EditorMarkers.h"
#include <QtTest>

namespace {
// The option bits as the main window passes them.
constexpr unsigned Case = 1, Whole = 2, Back = 4, Entire = 8, SelOnly = 0x10;
}

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void searchReplace_data();
    void searchReplace();
    void matchIsScrolledIntoView();
    void setSelWord_data();
    void setSelWord();
    void setSelWordBackFromVirtualSpace();
    void restoredSelectionSearchesFromTheWordEnd_data();
    void restoredSelectionSearchesFromTheWordEnd();
};

// Find takes the word at the caret (moving the caret to the word's end), then puts the old
// selection back; the search then starts where the caret went, not at an end of the selection.
void TestSearch::restoredSelectionSearchesFromTheWordEnd_data()
{
    QTest::addColumn<unsigned>("options");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("after");
    QTest::newRow("backward finds the word under the caret") << Back << "beta" << "alpha |beta^ beta gamma";
    QTest::newRow("forward starts after that word") << 0u << "beta" << "alpha beta ^beta| gamma";
}

void TestSearch::restoredSelectionSearchesFromTheWordEnd()
{
    QFETCH(unsigned, options);
    QFETCH(QString, search);
    QFETCH(QString, after);
    TmwCustomEdit editor;
    markers::Load(editor, "^alpha be|ta beta gamma");
    const QPoint begin = editor.BlockBegin(), end = editor.BlockEnd();
    editor.SetSelWord();
    editor.SetBlockBegin(begin);
    editor.SetBlockEnd(end);
    QCOMPARE(markers::Show(editor), QString("^alpha be|ta beta gamma"));
    QCOMPARE(editor.SearchReplace(search, QString(), options), 1);
    QCOMPARE(markers::Show(editor), after);
    // Once the selection or the text changes, the caret is the origin again.
    markers::Load(editor, "^alpha be|ta beta gamma");
    QCOMPARE(editor.SearchOrigin(), editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    editor.SetBlockBegin(begin);
    editor.SetCaretXY(3, 1);
    QCOMPARE(editor.SearchOrigin(), editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void TestSearch::searchReplace_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("search");
    QTest::addColumn<unsigned>("options");
    QTest::addColumn<QString>("after"); // empty: nothing may change
    const QString same;

    // From the caret.
    QTest::newRow("forward: a match beginning at the caret counts")
        << "foo bar |foo bar foo" << "foo" << 0u << "foo bar ^foo| bar foo";
    QTest::newRow("forward: the word the caret stands in is skipped")
        << "foo bar f|oo bar foo" << "foo" << 0u << "foo bar foo bar ^foo|";
    QTest::newRow("forward: from the caret, not the selection's end")
        << "|foo^ bar foo" << "foo" << 0u << "^foo| bar foo";
    QTest::newRow("forward: no wrap-around") << "foo bar foo bar f|oo" << "foo" << 0u << same;
    QTest::newRow("forward: on to later lines") << "foo|\nbar\nx foo" << "foo" << 0u << "foo\nbar\nx ^foo|";
    QTest::newRow("backward: a match ending at the caret counts")
        << "foo bar foo| bar foo" << "foo" << Back << "foo bar |foo^ bar foo";
    QTest::newRow("backward: a match around the caret is skipped")
        << "foo bar fo|o bar foo" << "foo" << Back << "|foo^ bar foo bar foo";
    QTest::newRow("backward: no wrap-around") << "fo|o bar foo bar foo" << "foo" << Back << same;
    QTest::newRow("backward: on to earlier lines") << "x foo\nbar\n|foo" << "foo" << Back << "x |foo^\nbar\nfoo";

    // Entire scope.
    QTest::newRow("entire scope forward: from the beginning")
        << "foo bar foo bar |foo" << "foo" << Entire << "^foo| bar foo bar foo";
    QTest::newRow("entire scope backward: from the end")
        << "|foo bar foo bar foo" << "foo" << (Entire | Back) << "foo bar foo bar |foo^";
    QTest::newRow("entire scope: a selection does not limit it")
        << "foo bar ^foo| bar foo" << "bar" << Entire << "foo ^bar| foo bar foo";

    // Selected only.
    QTest::newRow("selected only: from the selection's start")
        << "foo ^bar foo bar| foo" << "bar" << SelOnly << "foo ^bar| foo bar foo";
    QTest::newRow("selected only backward: from the selection's end")
        << "foo |bar foo bar^ foo" << "bar" << (SelOnly | Back) << "foo bar foo |bar^ foo";
    QTest::newRow("selected only: a match must lie wholly inside")
        << "foo b^ar foo ba|r foo" << "bar" << SelOnly << same;
    QTest::newRow("selected only backward: wholly inside")
        << "foo b^ar foo ba|r foo" << "bar" << (SelOnly | Back) << same;
    QTest::newRow("selected only with entire scope: the selection's start")
        << "foo bar ^foo bar foo|" << "foo" << (SelOnly | Entire) << "foo bar ^foo| bar foo";
    QTest::newRow("selected only on the match itself selects it again")
        << "foo bar ^foo| bar foo" << "foo" << SelOnly << "foo bar ^foo| bar foo";
    QTest::newRow("selected only backward on the match itself")
        << "foo bar |foo^ bar foo" << "foo" << (SelOnly | Back) << "foo bar |foo^ bar foo";
    QTest::newRow("selected only, nothing selected: from the caret")
        << "foo bar |foo bar foo" << "foo" << SelOnly << "foo bar ^foo| bar foo";
    QTest::newRow("selected only, nothing selected, entire scope: from the beginning")
        << "foo bar |foo bar foo" << "foo" << (SelOnly | Entire) << "^foo| bar foo bar foo";

    // Case and whole words.
    QTest::newRow("case ignored") << "Foo |FOO foo" << "foo" << 0u << "Foo ^FOO| foo";
    QTest::newRow("case sensitive") << "Foo |FOO foo" << "foo" << Case << "Foo FOO ^foo|";
    QTest::newRow("case sensitive, no match") << "|FOO Foo" << "foo" << Case << same;
    QTest::newRow("case sensitive backward") << "foo FOO Foo|" << "FOO" << (Case | Back) << "foo |FOO^ Foo";
    QTest::newRow("whole words skip parts of words")
        << "|foobar foo_x xfoo foo2 foo" << "foo" << Whole << "foobar foo_x xfoo foo2 ^foo|";
    QTest::newRow("without whole words a part counts") << "|foobar foo" << "foo" << 0u << "^foo|bar foo";
    QTest::newRow("whole words next to punctuation") << "|(foo)" << "foo" << Whole << "(^foo|)";
    QTest::newRow("whole words backward") << "foo foobar|" << "foo" << (Whole | Back) << "|foo^ foobar";

    // Letters beyond ASCII.
    QTest::newRow("non-ASCII, case ignored")
        << "Straße ÄPFEL |äpfel" << "äpfel" << Entire << "Straße ^ÄPFEL| äpfel";
    QTest::newRow("non-ASCII, case sensitive")
        << "Straße ÄPFEL |äpfel" << "äpfel" << (Entire | Case) << "Straße ÄPFEL ^äpfel|";
    QTest::newRow("non-ASCII, case ignored, backward")
        << "été ÉTÉ xx|" << "été" << Back << "été |ÉTÉ^ xx";
    QTest::newRow("non-ASCII, case ignored, no wrap-around") << "ÄPFEL ä|pfel" << "ÄPFEL" << 0u << same;
    QTest::newRow("non-ASCII, case ignored, whole words")
        << "|Élans élan" << "ÉLAN" << Whole << "Élans ^élan|";
    QTest::newRow("non-ASCII, case ignored, selected only")
        << "ÄPFEL ^x äpfel äp|fel" << "Äpfel" << SelOnly << "ÄPFEL x ^äpfel| äpfel";
    QTest::newRow("non-ASCII, case ignored, inside the line only")
        << "|xä\nö" << "äö" << 0u << same;
    QTest::newRow("characters outside the BMP") << "😀 |x😀" << "😀" << 0u << "😀 x^😀|";
    QTest::newRow("ASCII text among other letters") << "Ärger |ÄRGER" << "rger" << 0u << "Ärger Ä^RGER|";

    // Nothing to do.
    QTest::newRow("no match leaves the selection") << "a^bc|d" << "zzz" << 0u << same;
    QTest::newRow("empty search text") << "foo |foo" << "" << Entire << same;
    QTest::newRow("search text with a line break") << "foo\nbar|" << "foo\nbar" << (Entire | Back) << same;
    QTest::newRow("search text across a line break") << "|foo\nbar" << "o\nb" << Entire << same;
    QTest::newRow("search text with CR LF") << "|foo\r\nbar" << "foo\r\nbar" << Entire << same;
}

void TestSearch::searchReplace()
{
    QFETCH(QString, before);
    QFETCH(QString, search);
    QFETCH(unsigned, options);
    QFETCH(QString, after);

    TmwCustomEdit editor;
    markers::Load(editor, before);
    QCOMPARE(markers::Show(editor), before); // the notation reads back as written
    editor.SetModified(false);
    const int found = editor.SearchReplace(search, QString(), options);
    if (after.isEmpty()) {
        QCOMPARE(found, 0);
        QCOMPARE(markers::Show(editor), before);
    } else {
        QCOMPARE(found, 1);
        QCOMPARE(markers::Show(editor), after);
    }
    QVERIFY(!editor.isModified());
}

void TestSearch::matchIsScrolledIntoView()
{
    TmwCustomEdit editor;
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("line %1").arg(i);
    lines[2500] = QStringLiteral("the needle");
    editor.setText(lines.join('\n'));
    editor.SetCaretXY(1, 1);

    QCOMPARE(editor.SearchReplace(QStringLiteral("needle"), QString(), 0), 1);
    QCOMPARE(editor.CaretY(), 2501);
    const long first = editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long shown = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    QVERIFY2(first <= 2500 && 2500 < first + shown, qPrintable(QStringLiteral("first visible line %1").arg(first)));
}

void TestSearch::setSelWord_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("inside a word") << "hello wo|rld" << "hello ^world|";
    QTest::newRow("at a word's start") << "hello |world" << "hello ^world|";
    QTest::newRow("just after a word") << "hello| world" << "^hello| world";
    QTest::newRow("at the start of the text") << "|hello" << "^hello|";
    QTest::newRow("digits and underscores") << "x foo_bar1|2 y" << "x ^foo_bar12| y";
    QTest::newRow("letters beyond ASCII") << "Grü|ße x" << "^Grüße| x";
    QTest::newRow("a selection is replaced by the caret's word") << "^hello wo|rld" << "hello ^world|";
    QTest::newRow("a backward selection: the word at its caret end") << "hel|lo wor^ld" << "^hello| world";
    // Between words nothing new is selected and the caret stays.
    QTest::newRow("on blanks between words") << "hello  |  world" << "hello  |  world";
    QTest::newRow("between punctuation") << "a.|.b" << "a.|.b";
    QTest::newRow("blanks with a selection") << "^hello  |  world" << "^hello  |  world";
    // At the end of the line's text: the selection stays.
    QTest::newRow("end of a line") << "abc|\ndef" << "abc|\ndef";
    QTest::newRow("selection up to the end of a line") << "^abc|\ndef" << "^abc|\ndef";
    QTest::newRow("empty line") << "abc\n|\ndef" << "abc\n|\ndef";
    QTest::newRow("end of the text") << "abc def|" << "abc def|";
}

void TestSearch::setSelWord()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    TmwCustomEdit editor;
    markers::Load(editor, before);
    editor.SetSelWord();
    QCOMPARE(markers::Show(editor), after);
}

// With "scroll past end of line" the caret may stand beyond the text; the word command brings
// it back to the end of the text and keeps the selection's other end.
void TestSearch::setSelWordBackFromVirtualSpace()
{
    TmwCustomEdit editor;
    editor.SetOptions(mweoScrollPastEol);
    editor.setText(QStringLiteral("abc\ndef"));
    editor.SetCaretXY(7, 1);
    QCOMPARE(editor.CaretX(), 7);
    editor.SetSelWord();
    QCOMPARE(editor.CaretX(), 4);
    QCOMPARE(editor.CaretY(), 1);
    QVERIFY(!editor.SelAvail());

    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL, 3L);
    editor.SendScintilla(QsciScintillaBase::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, 2L);
    QCOMPARE(editor.CaretX(), 6);
    editor.SetSelWord();
    QCOMPARE(editor.CaretX(), 4);
    QCOMPARE(editor.SelText(), QStringLiteral("abc"));
    QCOMPARE(markers::Show(editor), QStringLiteral("^abc|\ndef"));
}

QTEST_MAIN(TestSearch)
#include "test_search.moc"
