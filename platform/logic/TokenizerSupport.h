// Byte classes, line splitting and keyword lookup shared by the tokenizers. Everything works
// on raw bytes: bytes from 0x80 up count as letters, so UTF-8 names stay whole.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tokenizer {

inline bool IsLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }
inline bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || IsLineEnd(c); }
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(unsigned char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
inline bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsHigh(unsigned char c) { return c >= 0x80; }
inline unsigned char LowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Length of the first line of [text, text + len): up to and including its line end, where a
// line ends after "\n", "\r\n" or a lone "\r" (the editor breaks lines at all three).
inline std::size_t LineLength(const char *text, std::size_t len)
{
    for (std::size_t i = 0; i < len; ++i) {
        const char c = text[i];
        if (c == '\n')
            return i + 1;
        if (c == '\r')
            return (i + 1 < len && text[i + 1] == '\n') ? i + 2 : i + 1;
    }
    return len;
}

// A sorted table of keywords (std::strcmp order), searched without allocating.
class KeywordTable {
public:
    template <std::size_t N>
    explicit constexpr KeywordTable(const char *const (&words)[N]) : FWords(words), FCount(N) {}

    // True when the bytes [word, word + len) are one of the keywords; with `foldCase` the
    // bytes are lower-cased first (the table must then hold lower-case words).
    bool Contains(const unsigned char *word, std::size_t len, bool foldCase) const
    {
        char key[kMaxLength + 1];
        if (len == 0 || len > kMaxLength)
            return false;
        for (std::size_t i = 0; i < len; ++i)
            key[i] = static_cast<char>(foldCase ? LowerAscii(word[i]) : word[i]);
        key[len] = '\0';
        const char *const *end = FWords + FCount;
        const char *const *it = std::lower_bound(FWords, end, key,
                                                 [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
        return it != end && std::strcmp(*it, key) == 0;
    }

    // True when the table is in the order Contains relies on (for the tests).
    bool IsSorted() const
    {
        for (std::size_t i = 1; i < FCount; ++i)
            if (std::strcmp(FWords[i - 1], FWords[i]) >= 0)
                return false;
        return true;
    }

    static constexpr std::size_t kMaxLength = 31;

private:
    const char *const *FWords;
    std::size_t FCount;
};


// Styles each line of a run with a fresh `Styler`, carrying the state from line to line.
template <class Styler>
int StyleLines(const char *text, std::size_t len, int state, unsigned char *styles)
{
    std::size_t pos = 0;
    while (pos < len) {
        const std::size_t lineLen = LineLength(text + pos, len - pos);
        state = Styler(reinterpret_cast<const unsigned char *>(text) + pos, lineLen, state, styles + pos).Run();
        pos += lineLen;
    }
    return state;
}

// Where a "/*" comment that is open at `from` ends (just after its "*/"), or 0 when it runs on
// past the end of the line.
inline std::size_t BlockCommentEnd(const unsigned char *p, std::size_t from, std::size_t n)
{
    for (std::size_t j = from; j + 1 < n; ++j)
        if (p[j] == '*' && p[j + 1] == '/')
            return j + 2;
    return 0;
}

// A quoted string from `from` (just after its opening quote) to its closing quote, skipping
// backslash escapes. `Closed` says the quote was found, `Continued` that a backslash right before
// the line end carries the string on to the next line; `End` is just past the string's text.
struct QuotedRun {
    std::size_t End;
    bool Closed, Continued;
};
inline QuotedRun ScanQuoted(const unsigned char *p, std::size_t from, std::size_t contentEnd, unsigned char quote)
{
    std::size_t j = from;
    while (j < contentEnd) {
        if (p[j] == '\\') {
            if (j + 1 >= contentEnd)
                return {j, false, true};
            j += 2;
        } else if (p[j] == quote) {
            return {j + 1, true, false};
        } else {
            ++j;
        }
    }
    return {contentEnd, false, false};
}

} // namespace tokenizer
