// Fuzzes the HTML, CSS and JavaScript tokenizers. A text must get the same styles and end state
// whether it is styled in one call, line by line with the state carried from line to line, cut
// at '\n' only, or in random runs of lines as an editor restyles after an edit; every byte gets
// a style of the highlighter, and no look-ahead reads past the line it was given (each line is
// copied into a buffer of its own size, so AddressSanitizer sees any such read).
#include "platform/logic/CssTokenizer.h"
#include "platform/logic/HtmlTokenizer.h"
#include "platform/logic/JsTokenizer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Line starts: a line ends after "\n", "\r\n" or a lone "\r", as the editor breaks lines.
std::vector<std::size_t> LineStarts(const std::string &text)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if ((text[i] == '\n' || text[i] == '\r') && i + 1 < text.size())
            starts.push_back(i + 1);
    }
    return starts;
}

// Styles text[from, to) in one call from its own exact-size copy.
int StyleRun(const Tokenizer &t, const std::string &text, std::size_t from, std::size_t to, int state,
             std::vector<unsigned char> &styles)
{
    const std::size_t len = to - from;
    if (len == 0)
        return t.StyleLine(text.data(), 0, state, nullptr);
    std::unique_ptr<char[]> copy(new char[len]);
    std::unique_ptr<unsigned char[]> out(new unsigned char[len]);
    std::memcpy(copy.get(), text.data() + from, len);
    state = t.StyleLine(copy.get(), len, state, out.get());
    std::memcpy(styles.data() + from, out.get(), len);
    return state;
}

void CheckStyles(const std::vector<unsigned char> &styles, unsigned char count)
{
    for (unsigned char s : styles)
        Check(s < count);
}

void CheckTokenizer(const Tokenizer &t, unsigned char styleCount, const std::string &text, std::minstd_rand &rng)
{
    const std::size_t n = text.size();
    const std::vector<std::size_t> starts = LineStarts(text);

    std::vector<unsigned char> whole(n);
    const int wholeEnd = StyleRun(t, text, 0, n, t.InitialState(), whole);
    CheckStyles(whole, styleCount);

    // Line by line, keeping the state at each line start as the editor does.
    std::vector<unsigned char> byLine(n);
    std::vector<int> stateAt(starts.size() + 1);
    stateAt[0] = t.InitialState();
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : n;
        stateAt[k + 1] = StyleRun(t, text, starts[k], end, stateAt[k], byLine);
    }
    Check(byLine == whole);
    Check(stateAt.back() == wholeEnd);

    Check(StyleWholeText(t, text) == whole);

    // Random runs of whole lines, each started from the state the line had.
    std::vector<unsigned char> pieces(n);
    int state = t.InitialState();
    for (std::size_t k = 0; k < starts.size();) {
        const std::size_t take = 1 + rng() % 4;
        const std::size_t next = std::min(starts.size(), k + take);
        const std::size_t end = next < starts.size() ? starts[next] : n;
        Check(state == stateAt[k]);
        state = StyleRun(t, text, starts[k], end, state, pieces);
        k = next;
    }
    Check(pieces == whole);
    Check(state == wholeEnd);

    // Restyling from a line on (after an edit there) gives the same as before.
    const std::size_t from = rng() % starts.size();
    std::vector<unsigned char> restyled = whole;
    Check(StyleRun(t, text, starts[from], n, stateAt[from], restyled) == wholeEnd);
    Check(restyled == whole);

    // Any state an editor might hand back, even one no tokenizer returned, is safe to start from.
    std::vector<unsigned char> any(n);
    const int odd = static_cast<int>(rng() ^ (rng() << 16));
    const int after = StyleRun(t, text, 0, n, odd, any);
    CheckStyles(any, styleCount);
    std::vector<unsigned char> again(n);
    StyleRun(t, text, 0, n, after, again);
    CheckStyles(again, styleCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::minstd_rand rng(static_cast<unsigned>(std::hash<std::string>()(text)) | 1u);
    static const HtmlTokenizer html;
    static const CssTokenizer css;
    static const JsTokenizer js;
    CheckTokenizer(html, HtmlTokenizer::Value + 1, text, rng);
    CheckTokenizer(css, CssTokenizer::Symbol + 1, text, rng);
    CheckTokenizer(js, JsTokenizer::Symbol + 1, text, rng);
    return 0;
}
