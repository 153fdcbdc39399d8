// The HTML tokenizer: one state machine over the bytes of a line. Everything it needs at a
// line end lives in the returned state, so a line styles the same whichever way the text
// was cut into lines; look-ahead never goes past the end of the line.
#include "platform/logic/HtmlTokenizer.h"
#include "platform/logic/TokenizerSupport.h"
#include <cstring>

using namespace tokenizer;

namespace {

// Where a line ends. Bits 0-3 the base state, bits 4-5 the kind of tag being read (script
// and style switch to raw content after their start tag), bits 8-13 the state (base and
// kind) that an ASP block returns to.
enum Base : int {
    InText, InComment, InAsp, InTag, InTagEquals, InValueDq, InValueSq,
    InDecl, InDeclDq, InDeclSq, InCData, InRawScript, InRawStyle, BaseCount
};
enum Kind : int { PlainTag = 0, ScriptTag = 1, StyleTag = 2 };

constexpr const char *kElements[] = {
    "a", "abbr", "acronym", "address", "applet", "area", "b", "base", "basefont", "bdo", "big",
    "blockquote", "body", "br", "button", "caption", "center", "cite", "code", "col", "colgroup",
    "dd", "del", "dfn", "dir", "div", "dl", "dt", "em", "fieldset", "font", "form", "frame",
    "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "html", "i", "iframe", "img",
    "input", "ins", "isindex", "kbd", "label", "legend", "li", "link", "listing", "map", "menu",
    "meta", "nextid", "noframes", "noscript", "object", "ol", "optgroup", "option", "p", "param",
    "plaintext", "pre", "q", "rb", "rbc", "rp", "rt", "rtc", "ruby", "s", "samp", "script",
    "select", "small", "span", "strike", "strong", "style", "sub", "sup", "table", "tbody", "td",
    "textarea", "tfoot", "th", "thead", "title", "tr", "tt", "u", "ul", "var", "xmp",
};
const KeywordTable kElementTable(kElements);

bool IsNameStart(unsigned char c) { return IsAsciiLetter(c) || c == '_' || c == ':'; }
bool IsNameChar(unsigned char c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == ':' || IsHigh(c);
}

class LineStyler {
public:
    LineStyler(const unsigned char *p, std::size_t n, int state, unsigned char *s) : p(p), n(n), s(s)
    {
        base = state & 0xF;
        kind = (state >> 4) & 0x3;
        ret = (state >> 8) & 0x3F;
        if (kind > StyleTag)
            kind = PlainTag;
        if (base != InAsp)
            ret = 0;
        else if ((ret & 0xF) >= BaseCount || (ret & 0xF) == InAsp || (ret >> 4) > StyleTag)
            ret = InText;
        if (base >= BaseCount)
            base = InText;
    }

    int Run()
    {
        while (i < n) {
            switch (base) {
            case InText: TextToken(); break;
            case InComment: UntilTerminator("-->", HtmlTokenizer::Comment, HtmlTokenizer::Comment, InText); break;
            case InAsp: AspToken(); break;
            case InTag:
            case InTagEquals: TagToken(); break;
            case InValueDq: ValueToken('"'); break;
            case InValueSq: ValueToken('\''); break;
            case InDecl: DeclToken(); break;
            case InDeclDq: UntilTerminator("\"", HtmlTokenizer::Symbol, HtmlTokenizer::Symbol, InDecl); break;
            case InDeclSq: UntilTerminator("'", HtmlTokenizer::Symbol, HtmlTokenizer::Symbol, InDecl); break;
            case InCData: UntilTerminator("]]>", HtmlTokenizer::Text, HtmlTokenizer::Symbol, InText); break;
            case InRawScript: RawToken("script"); break;
            case InRawStyle: RawToken("style"); break;
            }
        }
        return base | (kind << 4) | (ret << 8);
    }

private:
    int At(std::size_t k) const { return k < n ? p[k] : -1; }
    bool Matches(std::size_t k, const char *lit) const
    {
        for (; *lit; ++lit, ++k)
            if (k >= n || p[k] != static_cast<unsigned char>(*lit))
                return false;
        return true;
    }
    bool MatchesFolded(std::size_t k, const char *lit) const
    {
        for (; *lit; ++lit, ++k)
            if (k >= n || LowerAscii(p[k]) != static_cast<unsigned char>(*lit))
                return false;
        return true;
    }
    void Put(std::size_t count, unsigned char style)
    {
        std::memset(s + i, style, count);
        i += count;
    }
    std::size_t RunOf(bool (*pred)(unsigned char), std::size_t from) const
    {
        std::size_t j = from;
        while (j < n && pred(p[j]))
            ++j;
        return j;
    }
    void EnterAsp()
    {
        Put(2, HtmlTokenizer::Asp);
        ret = base | (kind << 4);
        base = InAsp;
        kind = PlainTag;
    }
    bool AtAspStart(std::size_t k) const { return p[k] == '<' && At(k + 1) == '%'; }

    // &name; &#123; &#x1F; with the ";" optional; 0 when the "&" starts no reference.
    std::size_t EntityLength() const
    {
        std::size_t j = i + 1;
        if (At(j) == '#') {
            ++j;
            const bool hex = At(j) == 'x' || At(j) == 'X';
            const std::size_t digits = hex ? j + 1 : j;
            j = RunOf(hex ? IsHexDigit : IsDigit, digits);
            if (j == digits)
                return 0;
        } else {
            if (!(j < n && IsAsciiLetter(p[j])))
                return 0;
            while (j < n && (IsAsciiLetter(p[j]) || IsDigit(p[j]) || p[j] == '.' || p[j] == '-'))
                ++j;
        }
        if (At(j) == ';')
            ++j;
        return j - i;
    }

    void TextToken()
    {
        std::size_t j = i;
        while (j < n && p[j] != '<' && p[j] != '&')
            ++j;
        if (j > i)
            return Put(j - i, HtmlTokenizer::Text);
        if (p[i] == '&') {
            const std::size_t len = EntityLength();
            return len ? Put(len, HtmlTokenizer::EscapeAmpersand) : Put(1, HtmlTokenizer::Text);
        }
        const int c1 = At(i + 1);
        if (c1 == '%') {
            EnterAsp();
        } else if (c1 == '!') {
            if (Matches(i + 2, "--")) {
                Put(4, HtmlTokenizer::Comment);
                base = InComment;
            } else if (Matches(i + 2, "[CDATA[")) {
                Put(9, HtmlTokenizer::Symbol);
                base = InCData;
            } else {
                Put(2, HtmlTokenizer::Symbol);
                base = InDecl;
            }
        } else if (c1 == '?') {
            Put(2, HtmlTokenizer::Symbol);
            base = InDecl;
        } else if (c1 == '/' && At(i + 2) >= 0 && IsNameStart(p[i + 2])) {
            Put(2, HtmlTokenizer::Symbol);
            TagName(false);
        } else if (c1 >= 0 && IsNameStart(static_cast<unsigned char>(c1))) {
            Put(1, HtmlTokenizer::Symbol);
            TagName(true);
        } else {
            Put(1, HtmlTokenizer::Text);
        }
    }

    void TagName(bool startTag)
    {
        const std::size_t len = RunOf(IsNameChar, i) - i;
        const bool known = kElementTable.Contains(p + i, len, true);
        kind = PlainTag;
        if (startTag && len == 6 && MatchesFolded(i, "script"))
            kind = ScriptTag;
        else if (startTag && len == 5 && MatchesFolded(i, "style"))
            kind = StyleTag;
        Put(len, known ? HtmlTokenizer::ReservedWord : HtmlTokenizer::UnknownWord);
        base = InTag;
        slashBeforeClose = false;
    }

    void CloseTag()
    {
        Put(1, HtmlTokenizer::Symbol);
        if (kind == ScriptTag && !slashBeforeClose)
            base = InRawScript;
        else if (kind == StyleTag && !slashBeforeClose)
            base = InRawStyle;
        else
            base = InText;
        kind = PlainTag;
    }

    void TagToken()
    {
        const unsigned char c = p[i];
        if (IsBlank(c))
            return Put(RunOf(IsBlank, i) - i, HtmlTokenizer::Space);
        if (c == '>')
            return CloseTag();
        if (AtAspStart(i))
            return EnterAsp();
        const bool afterEquals = base == InTagEquals;
        slashBeforeClose = false;
        if (c == '"' || c == '\'') {
            Put(1, HtmlTokenizer::Value);
            base = c == '"' ? InValueDq : InValueSq;
        } else if (afterEquals) {
            std::size_t j = i;
            while (j < n && !IsBlank(p[j]) && p[j] != '>')
                ++j;
            Put(j - i, HtmlTokenizer::Value);
            base = InTag;
        } else if (IsNameChar(c)) {
            Put(RunOf(IsNameChar, i) - i, HtmlTokenizer::Identifier);
        } else {
            Put(1, HtmlTokenizer::Symbol);
            if (c == '=')
                base = InTagEquals;
            slashBeforeClose = c == '/';
        }
    }

    void ValueToken(unsigned char quote)
    {
        std::size_t j = i;
        while (j < n && p[j] != quote && p[j] != '&' && !AtAspStart(j))
            ++j;
        if (j > i)
            return Put(j - i, HtmlTokenizer::Value);
        if (p[i] == quote) {
            Put(1, HtmlTokenizer::Value);
            base = InTag;
        } else if (p[i] == '&') {
            const std::size_t len = EntityLength();
            len ? Put(len, HtmlTokenizer::EscapeAmpersand) : Put(1, HtmlTokenizer::Value);
        } else {
            EnterAsp();
        }
    }

    void AspToken()
    {
        std::size_t j = i;
        while (j + 1 < n && !(p[j] == '%' && p[j + 1] == '>'))
            ++j;
        if (j + 1 >= n)
            return Put(n - i, HtmlTokenizer::Asp);
        Put(j + 2 - i, HtmlTokenizer::Asp);
        base = ret & 0xF;
        kind = ret >> 4;
        ret = 0;
    }

    void DeclToken()
    {
        const unsigned char c = p[i];
        if (IsBlank(c))
            return Put(RunOf(IsBlank, i) - i, HtmlTokenizer::Space);
        if (c == '>') {
            Put(1, HtmlTokenizer::Symbol);
            base = InText;
        } else if (c == '"' || c == '\'') {
            Put(1, HtmlTokenizer::Symbol);
            base = c == '"' ? InDeclDq : InDeclSq;
        } else {
            std::size_t j = i;
            while (j < n && !IsBlank(p[j]) && p[j] != '>' && p[j] != '"' && p[j] != '\'')
                ++j;
            Put(j - i, HtmlTokenizer::Symbol);
        }
    }

    // Styles up to a terminator (which gets its own style) and then switches to `next`.
    void UntilTerminator(const char *terminator, unsigned char contentStyle, unsigned char endStyle, int next)
    {
        const unsigned char first = static_cast<unsigned char>(terminator[0]);
        const std::size_t len = std::strlen(terminator);
        for (std::size_t j = i; j < n; ++j) {
            if (p[j] == first && Matches(j, terminator)) {
                Put(j - i, contentStyle);
                Put(len, endStyle);
                base = next;
                return;
            }
        }
        Put(n - i, contentStyle);
    }

    // Script and style content is not markup: only its end tag and ASP blocks count.
    void RawToken(const char *element)
    {
        const std::size_t len = std::strlen(element);
        std::size_t j = i;
        for (; j < n; ++j) {
            if (p[j] != '<')
                continue;
            if (At(j + 1) == '%')
                break;
            if (At(j + 1) == '/' && MatchesFolded(j + 2, element) && !(At(j + 2 + len) >= 0 && IsNameChar(p[j + 2 + len])))
                break;
        }
        if (j > i)
            Put(j - i, HtmlTokenizer::Text);
        if (j >= n)
            return;
        if (At(j + 1) == '%')
            EnterAsp();
        else
            base = InText; // the end tag is styled as markup
    }

    const unsigned char *p;
    std::size_t n;
    unsigned char *s;
    std::size_t i = 0;
    int base, kind, ret;
    bool slashBeforeClose = false;
};

} // namespace

int HtmlTokenizer::StyleLine(const char *text, std::size_t len, int state, unsigned char *styles) const
{
    return StyleLines<LineStyler>(text, len, state, styles);
}

bool HtmlTokenizer::IsKnownElement(const char *name, std::size_t len)
{
    return kElementTable.Contains(reinterpret_cast<const unsigned char *>(name), len, true);
}

bool HtmlTokenizer::ElementTableIsSorted() { return kElementTable.IsSorted(); }
