// The Javascript tokenizer. Block comments, template literals and strings continued by a
// backslash at the line end carry over to the next line; everything else ends with its line.
#include "platform/logic/JsTokenizer.h"
#include "platform/logic/TokenizerSupport.h"
#include <cstring>

using namespace tokenizer;

namespace {

enum State : int { InCode, InBlockComment, InStringDq, InStringSq, InTemplate, StateCount };

constexpr const char *kKeywords[] = {
    "await", "break", "case", "catch", "class", "const", "continue", "debugger", "default", "delete",
    "do", "else", "enum", "export", "extends", "false", "finally", "for", "function", "if",
    "implements", "import", "in", "instanceof", "interface", "let", "new", "null", "package",
    "private", "protected", "public", "return", "static", "super", "switch", "this", "throw", "true",
    "try", "typeof", "var", "void", "while", "with", "yield",
};
const KeywordTable kKeywordTable(kKeywords);

// Keywords after which a "/" divides a value instead of starting a regular expression.
constexpr const char *kValueKeywords[] = {"false", "null", "super", "this", "true"};
const KeywordTable kValueKeywordTable(kValueKeywords);

bool IsIdentStart(unsigned char c) { return IsAsciiLetter(c) || c == '_' || c == '$' || IsHigh(c); }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDigit(c); }

class LineStyler {
public:
    LineStyler(const unsigned char *p, std::size_t n, int state, unsigned char *s)
        : p(p), n(n), s(s), state(state >= 0 && state < StateCount ? state : InCode)
    {
        contentEnd = n;
        while (contentEnd > 0 && IsLineEnd(p[contentEnd - 1]))
            --contentEnd;
    }

    int Run()
    {
        while (i < n) {
            switch (state) {
            case InCode: CodeToken(); break;
            case InBlockComment: BlockComment(); break;
            case InStringDq: StringToken('"'); break;
            case InStringSq: StringToken('\''); break;
            case InTemplate: TemplateToken(); break;
            }
        }
        return state;
    }

private:
    int At(std::size_t k) const { return k < n ? p[k] : -1; }
    void Put(std::size_t count, unsigned char style)
    {
        std::memset(s + i, style, count);
        i += count;
    }

    void CodeToken()
    {
        const unsigned char c = p[i];
        std::size_t j = i + 1;
        if (IsBlank(c)) {
            while (j < n && IsBlank(p[j]))
                ++j;
            return Put(j - i, JsTokenizer::Space);
        }
        if (c == '/' && At(i + 1) == '/')
            return Put(contentEnd - i, JsTokenizer::Comment);
        if (c == '/' && At(i + 1) == '*') {
            Put(2, JsTokenizer::Comment);
            state = InBlockComment;
            return;
        }
        if (c == '/' && regexAllowed) {
            if (const std::size_t len = RegexLength()) {
                Put(len, JsTokenizer::String);
                regexAllowed = false;
                return;
            }
        }
        if (c == '"' || c == '\'' || c == '`') {
            Put(1, JsTokenizer::String);
            state = c == '"' ? InStringDq : c == '\'' ? InStringSq : InTemplate;
            return;
        }
        if (IsDigit(c) || (c == '.' && At(i + 1) >= 0 && IsDigit(p[i + 1]))) {
            const bool hex = c == '0' && (At(i + 1) == 'x' || At(i + 1) == 'X');
            while (j < n && (IsIdentChar(p[j]) || p[j] == '.' ||
                             (!hex && (p[j] == '+' || p[j] == '-') && (p[j - 1] == 'e' || p[j - 1] == 'E'))))
                ++j;
            Put(j - i, JsTokenizer::Number);
            regexAllowed = false;
            return;
        }
        if (IsIdentStart(c)) {
            while (j < n && IsIdentChar(p[j]))
                ++j;
            const bool keyword = kKeywordTable.Contains(p + i, j - i, false);
            regexAllowed = keyword && !kValueKeywordTable.Contains(p + i, j - i, false);
            Put(j - i, keyword ? JsTokenizer::ReservedWord : JsTokenizer::Identifier);
            return;
        }
        regexAllowed = !(c == ')' || c == ']' || c == '}');
        Put(1, JsTokenizer::Symbol);
    }

    // /pattern/flags on this line; 0 when the "/" starts none.
    std::size_t RegexLength() const
    {
        bool inClass = false;
        for (std::size_t j = i + 1; j < contentEnd; ++j) {
            const unsigned char c = p[j];
            if (c == '\\') {
                if (j + 1 >= contentEnd)
                    return 0;
                ++j;
            } else if (c == '[') {
                inClass = true;
            } else if (c == ']') {
                inClass = false;
            } else if (c == '/' && !inClass) {
                ++j;
                while (j < n && IsAsciiLetter(p[j]))
                    ++j;
                return j - i;
            }
        }
        return 0;
    }

    void BlockComment()
    {
        if (const std::size_t end = BlockCommentEnd(p, i, n)) {
            Put(end - i, JsTokenizer::Comment);
            state = InCode;
        } else {
            Put(n - i, JsTokenizer::Comment);
        }
    }

    // A string ends at its quote or, unterminated, at the line end; a backslash right before
    // the line end continues it on the next line.
    void StringToken(unsigned char quote)
    {
        const QuotedRun run = ScanQuoted(p, i, contentEnd, quote);
        if (run.Continued)
            return Put(n - i, JsTokenizer::String);
        Put(run.End - i, JsTokenizer::String);
        state = InCode;
        if (run.Closed)
            regexAllowed = false;
    }

    void TemplateToken()
    {
        std::size_t j = i;
        while (j < n) {
            if (p[j] == '\\') {
                j += 2;
            } else if (p[j] == '`') {
                Put(j + 1 - i, JsTokenizer::String);
                state = InCode;
                regexAllowed = false;
                return;
            } else {
                ++j;
            }
        }
        Put(n - i, JsTokenizer::String);
    }

    const unsigned char *p;
    std::size_t n;
    unsigned char *s;
    int state;
    std::size_t i = 0;
    std::size_t contentEnd;
    bool regexAllowed = true;
};

} // namespace

int JsTokenizer::StyleLine(const char *text, std::size_t len, int state, unsigned char *styles) const
{
    return StyleLines<LineStyler>(text, len, state, styles);
}

bool JsTokenizer::IsKeyword(const char *word, std::size_t len)
{
    return kKeywordTable.Contains(reinterpret_cast<const unsigned char *>(word), len, false);
}

bool JsTokenizer::KeywordTableIsSorted() { return kKeywordTable.IsSorted(); }
