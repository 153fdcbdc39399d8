// The CSS tokenizer. A word is a property name (Key) only inside a declaration block and
// before its ":", so the state remembers the nesting of blocks: which levels hold rules
// (@media and the like) and which hold declarations.
#include "platform/logic/CssTokenizer.h"
#include "platform/logic/TokenizerSupport.h"
#include <cstring>

using namespace tokenizer;

namespace {

// Bits 0-2 the base state, bit 3 "in a property value", bit 4 "the rule being read is an
// at-rule whose block holds rules", bits 5-8 the block depth, bits 9-23 one bit per level
// (1 = that level holds rules, 0 = declarations).
enum Base : int { InDefault, InComment, InStringDq, InStringSq, BaseCount };
constexpr int kValueBit = 1 << 3;
constexpr int kRuleBlockPreludeBit = 1 << 4;
constexpr int kDepthShift = 5;
constexpr unsigned kMaxDepth = 15;
constexpr int kLevelShift = 9;

// At-rules whose block holds rules rather than declarations.
constexpr const char *kRuleBlockAtRules[] = {
    "container", "document", "keyframes", "layer", "media", "scope", "starting-style", "supports",
};
const KeywordTable kRuleBlockTable(kRuleBlockAtRules);

bool IsNameStart(unsigned char c) { return IsAsciiLetter(c) || c == '_' || IsHigh(c) || c == '\\'; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }

class LineStyler {
public:
    LineStyler(const unsigned char *p, std::size_t n, int state, unsigned char *s) : p(p), n(n), s(s)
    {
        base = state & 0x7;
        if (base >= BaseCount)
            base = InDefault;
        inValue = state & kValueBit;
        ruleBlockPrelude = state & kRuleBlockPreludeBit;
        depth = (static_cast<unsigned>(state) >> kDepthShift) & 0xF;
        levels = (static_cast<unsigned>(state) >> kLevelShift) & 0x7FFF;
        contentEnd = n;
        while (contentEnd > 0 && IsLineEnd(p[contentEnd - 1]))
            --contentEnd;
    }

    int Run()
    {
        while (i < n) {
            switch (base) {
            case InDefault: Token(); break;
            case InComment: CommentToken(); break;
            case InStringDq: StringToken('"'); break;
            case InStringSq: StringToken('\''); break;
            }
        }
        return base | (inValue ? kValueBit : 0) | (ruleBlockPrelude ? kRuleBlockPreludeBit : 0) |
               static_cast<int>(depth << kDepthShift) | static_cast<int>(levels << kLevelShift);
    }

private:
    int At(std::size_t k) const { return k < n ? p[k] : -1; }
    bool IsAt(std::size_t k, bool (*pred)(unsigned char)) const { return k < n && pred(p[k]); }
    void Put(std::size_t count, unsigned char style)
    {
        std::memset(s + i, style, count);
        i += count;
    }
    bool InDeclarations() const { return depth > 0 && !(levels & (1u << (depth - 1))); }

    // End of a name starting at k; a backslash escapes the next byte of the line.
    std::size_t NameEnd(std::size_t k) const
    {
        while (k < contentEnd && IsNameChar(p[k]))
            k += (p[k] == '\\' && k + 1 < contentEnd) ? 2 : 1;
        return k;
    }
    bool StartsName(std::size_t k) const
    {
        if (IsAt(k, IsNameStart))
            return !(p[k] == '\\' && k + 1 >= contentEnd);
        return At(k) == '-' && (IsAt(k + 1, IsNameStart) || At(k + 1) == '-');
    }
    bool StartsNumber(std::size_t k) const
    {
        if (IsAt(k, IsDigit))
            return true;
        if (At(k) == '.')
            return IsAt(k + 1, IsDigit);
        if (At(k) == '+' || At(k) == '-')
            return IsAt(k + 1, IsDigit) || (At(k + 1) == '.' && IsAt(k + 2, IsDigit));
        return false;
    }

    void Token()
    {
        const unsigned char c = p[i];
        if (IsBlank(c)) {
            std::size_t j = i + 1;
            while (j < n && IsBlank(p[j]))
                ++j;
            return Put(j - i, CssTokenizer::Space);
        }
        if (c == '/' && At(i + 1) == '*') {
            Put(2, CssTokenizer::Comment);
            base = InComment;
            return;
        }
        if (c == '"' || c == '\'') {
            Put(1, CssTokenizer::String);
            base = c == '"' ? InStringDq : InStringSq;
            return;
        }
        if (c == '<' && At(i + 1) == '!' && At(i + 2) == '-' && At(i + 3) == '-')
            return Put(4, CssTokenizer::Symbol);
        if (c == '-' && At(i + 1) == '-' && At(i + 2) == '>')
            return Put(3, CssTokenizer::Symbol);
        if (c == '@' && StartsName(i + 1))
            return AtKeyword();
        if (c == '#' && IsAt(i + 1, IsNameChar)) {
            const std::size_t end = NameEnd(i + 1);
            return Put(end - i, InDeclarations() && inValue ? CssTokenizer::Number : CssTokenizer::Identifier);
        }
        if (StartsNumber(i))
            return NumberToken();
        if (StartsName(i))
            return Word();
        Put(1, CssTokenizer::Symbol);
        switch (c) {
        case '{': OpenBlock(); break;
        case '}':
            if (depth > 0) {
                levels &= ~(1u << (depth - 1));
                --depth;
            }
            inValue = ruleBlockPrelude = false;
            break;
        case ';': inValue = ruleBlockPrelude = false; break;
        case ':':
            if (InDeclarations())
                inValue = true;
            break;
        default: break;
        }
    }

    void OpenBlock()
    {
        const bool holdsRules = !InDeclarations() && ruleBlockPrelude;
        if (depth < kMaxDepth) {
            ++depth;
            if (holdsRules)
                levels |= 1u << (depth - 1);
            else
                levels &= ~(1u << (depth - 1));
        }
        inValue = ruleBlockPrelude = false;
    }

    void AtKeyword()
    {
        const std::size_t nameStart = i + 1;
        const std::size_t end = NameEnd(nameStart);
        // @-webkit-keyframes is @keyframes
        std::size_t word = nameStart;
        if (At(word) == '-') {
            const void *dash = std::memchr(p + word + 1, '-', end - word - 1);
            if (dash)
                word = static_cast<std::size_t>(static_cast<const unsigned char *>(dash) - p) + 1;
        }
        if (!InDeclarations() && kRuleBlockTable.Contains(p + word, end - word, true))
            ruleBlockPrelude = true;
        Put(end - i, CssTokenizer::Key);
    }

    void NumberToken()
    {
        std::size_t j = i;
        if (p[j] == '+' || p[j] == '-')
            ++j;
        while (j < n && (IsDigit(p[j]) || p[j] == '.'))
            ++j;
        if ((At(j) == 'e' || At(j) == 'E') &&
            (IsAt(j + 1, IsDigit) || ((At(j + 1) == '+' || At(j + 1) == '-') && IsAt(j + 2, IsDigit)))) {
            j += 2;
            while (j < n && IsDigit(p[j]))
                ++j;
        }
        if (At(j) == '%')
            ++j;
        else if (StartsName(j))
            j = NameEnd(j);
        Put(j - i, CssTokenizer::Number);
    }

    void Word()
    {
        const std::size_t end = NameEnd(i);
        const bool isUrl = end - i == 3 && LowerAscii(p[i]) == 'u' && LowerAscii(p[i + 1]) == 'r' &&
                           LowerAscii(p[i + 2]) == 'l' && At(end) == '(';
        Put(end - i, InDeclarations() && !inValue ? CssTokenizer::Key : CssTokenizer::Identifier);
        if (!isUrl)
            return;
        // url(unquoted) is one string up to its ")"
        Put(1, CssTokenizer::Symbol);
        std::size_t j = i;
        while (j < contentEnd && IsBlank(p[j]))
            ++j;
        if (j < contentEnd && (p[j] == '"' || p[j] == '\''))
            return;
        while (j < contentEnd && p[j] != ')')
            ++j;
        Put(j - i, CssTokenizer::String);
    }

    void CommentToken()
    {
        if (const std::size_t end = BlockCommentEnd(p, i, n)) {
            Put(end - i, CssTokenizer::Comment);
            base = InDefault;
        } else {
            Put(n - i, CssTokenizer::Comment);
        }
    }

    // A backslash right before the line end continues the string on the next line.
    void StringToken(unsigned char quote)
    {
        const QuotedRun run = ScanQuoted(p, i, contentEnd, quote);
        if (run.Continued)
            return Put(n - i, CssTokenizer::String);
        Put(run.End - i, CssTokenizer::String);
        base = InDefault;
    }

    const unsigned char *p;
    std::size_t n;
    unsigned char *s;
    std::size_t i = 0;
    std::size_t contentEnd;
    int base;
    bool inValue, ruleBlockPrelude;
    unsigned depth, levels;
};

} // namespace

int CssTokenizer::StyleLine(const char *text, std::size_t len, int state, unsigned char *styles) const
{
    return StyleLines<LineStyler>(text, len, state, styles);
}
