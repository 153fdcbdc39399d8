// Search of the editor control and the word at the caret, on Scintilla's own search.
//
// Positions here are Scintilla's byte positions in the UTF-8 text. Scintilla's search folds
// case for ASCII letters only, so a case-insensitive search for a text holding other letters
// ("äpfel" must find "ÄPFEL") runs through our own matcher over the document's bytes.
#include "platform/TmwCustomEdit.h"
#include <QChar>
#include <vector>

namespace {

// The option bits of the main window's SearchOptions, passed through unchanged.
enum : unsigned {
    MatchCase = 0x1,
    WholeWord = 0x2,
    Backward = 0x4,
    EntireScope = 0x8,
    SelectedOnly = 0x10,
};

struct Match {
    long Start = -1;
    long End = -1;
};

bool IsAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the character at `p` (before `end`) and advances `p` past it. A byte that does not
// start a valid sequence counts as one character of its own, as Scintilla counts it; it decodes
// to a value no search text can hold.
char32_t DecodeNext(const unsigned char *&p, const unsigned char *end)
{
    const unsigned char lead = *p;
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = lead <= 0xEF ? 2 : -1;
        cp = lead & 0x0F;
    } else if (lead >= 0xC2) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0x80) {
        extra = -1;
    }
    if (extra < 0 || end - p <= extra) {
        ++p;
        return extra == 0 ? cp : 0x110000u + lead;
    }
    for (int i = 1; i <= extra; ++i) {
        if (!IsContinuation(p[i])) {
            ++p;
            return 0x110000u + lead;
        }
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra + 1;
    return cp;
}

char32_t Fold(char32_t cp) { return cp < 0x110000u ? QChar::toCaseFolded(cp) : cp; }

// Case-insensitive matcher for search texts with non-ASCII letters: simple Unicode case folding
// of both sides, one character at a time.
class FoldedMatcher {
public:
    explicit FoldedMatcher(const QString &text)
    {
        for (char32_t cp : text.toUcs4())
            FPattern.push_back(Fold(cp));
    }

    // End of a match starting at `pos` that ends at or before `limit`, or -1.
    long MatchAt(const unsigned char *doc, long pos, long limit) const
    {
        const unsigned char *p = doc + pos;
        const unsigned char *end = doc + limit;
        for (char32_t want : FPattern) {
            if (p >= end || Fold(DecodeNext(p, end)) != want)
                return -1;
        }
        return long(p - doc);
    }

private:
    std::vector<char32_t> FPattern;
};

// Finds the first match in [from, to) going forward, or the last one going backward; whole words
// are judged by Scintilla's own word boundaries in both paths.
Match FindInRange(TmwCustomEdit *editor, const QString &search, unsigned options, long from,
                         long to)
{
    const bool backward = options & Backward;
    const QByteArray bytes = search.toUtf8();
    if ((options & MatchCase) || IsAscii(bytes)) {
        int flags = 0;
        if (options & MatchCase)
            flags |= QsciScintillaBase::SCFIND_MATCHCASE;
        if (options & WholeWord)
            flags |= QsciScintillaBase::SCFIND_WHOLEWORD;
        editor->SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, flags);
        // A reversed target makes Scintilla search backward for the last match inside it.
        if (backward)
            editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(to), from);
        else
            editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
        const long found = editor->SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET,
                                                 static_cast<uintptr_t>(bytes.size()), bytes.constData());
        if (found < 0)
            return Match();
        return Match{editor->SendScintilla(QsciScintillaBase::SCI_GETTARGETSTART),
                     editor->SendScintilla(QsciScintillaBase::SCI_GETTARGETEND)};
    }

    const FoldedMatcher matcher(search);
    const auto *doc = static_cast<const unsigned char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    auto accept = [&](long start, long end) {
        return end >= 0 &&
               (!(options & WholeWord) ||
                editor->SendScintilla(QsciScintillaBase::SCI_ISRANGEWORD, static_cast<unsigned long>(start), end));
    };
    if (backward) {
        for (long pos = to - 1; pos >= from; --pos) {
            if (IsContinuation(doc[pos]))
                continue;
            const long end = matcher.MatchAt(doc, pos, to);
            if (accept(pos, end))
                return Match{pos, end};
        }
    } else {
        for (long pos = from; pos < to; ++pos) {
            if (IsContinuation(doc[pos]))
                continue;
            const long end = matcher.MatchAt(doc, pos, to);
            if (accept(pos, end))
                return Match{pos, end};
        }
    }
    return Match();
}

} // namespace

// The program passes an empty replacement and no replace bits, so this only searches; `replace`
// keeps the operation's shape.
int TmwCustomEdit::SearchReplace(const QString &search, const QString &replace, unsigned options)
{
    Q_UNUSED(replace);
    // A match never spans a line break, so a text holding one cannot be found.
    if (search.isEmpty() || search.contains(QLatin1Char('\n')) || search.contains(QLatin1Char('\r')))
        return 0;

    const long selStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long selEnd = SendScintilla(SCI_GETSELECTIONEND);
    const bool inSelection = (options & SelectedOnly) && selStart != selEnd;
    const long scopeStart = inSelection ? selStart : 0;
    const long scopeEnd = inSelection ? selEnd : SendScintilla(SCI_GETLENGTH);
    const bool backward = options & Backward;

    long origin = SearchOrigin();
    if (inSelection || (options & EntireScope))
        origin = backward ? scopeEnd : scopeStart;

    // Forward: the first match beginning at or after the origin; backward: the last one ending
    // at or before it. Either way the scope's far end is the limit: no wrap-around.
    const Match m = backward ? FindInRange(this, search, options, scopeStart, origin)
                             : FindInRange(this, search, options, origin, scopeEnd);
    if (m.Start < 0)
        return 0;
    if (backward)
        SendScintilla(SCI_SETSEL, static_cast<unsigned long>(m.End), m.Start);
    else
        SendScintilla(SCI_SETSEL, static_cast<unsigned long>(m.Start), m.End);
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
    return 1;
}

// Selects the word the caret touches (inside it, or just before or after it), as a double-click
// does, with the caret at its end. On a blank or punctuation between words nothing new is
// selected and the caret stays. At or past the end of the line's text the selection is kept and
// only the caret comes back to the end of the text.
void TmwCustomEdit::SetSelWord()
{
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caret);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, line);
    if (caret >= lineEnd) {
        const long main = SendScintilla(SCI_GETMAINSELECTION);
        if (SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main) > 0) {
            if (SendScintilla(SCI_GETANCHOR) == caret &&
                SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main) ==
                    SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main))
                SendScintilla(SCI_SETEMPTYSELECTION, lineEnd);
            else
                SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, main, 0L);
            SendScintilla(SCI_CHOOSECARETX);
            SendScintilla(SCI_SCROLLCARET);
        }
        return;
    }
    const long start = SendScintilla(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(caret), 1L);
    const long end = SendScintilla(SCI_WORDENDPOSITION, static_cast<unsigned long>(caret), 1L);
    if (start == end)
        return;
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), end);
    SendScintilla(SCI_CHOOSECARETX);
}
