// Charset names and the charset scan of a document's bytes.
#include "validation/logic/Charset.h"

#include <algorithm>
#include <string_view>

const std::vector<std::string> &CharsetEntries()
{
    // The order matters: an earlier name inside a later one always wins the scan.
    static const std::vector<std::string> entries = {
        "<Unknown charset>", "utf-8", "ucs-2", "iso-10646-ucs-2", "unicode",
        "euc-jp", "euc-kr", "euc-cn", "cn-gb", "gb2312",
        "sjis", "shift_jis", "big5", "cn-big5", "xml",
        "windows", "wunicode", "ms-dos", "is8859", "is8859-1",
        "is8859-2", "is8859-3", "is8859-4", "is8859-5", "is8859-6",
        "is8859-7", "is8859-8", "is8859-9", "iso-8859", "iso-8859-1",
        "iso-8859-2", "iso-8859-3", "iso-8859-4", "iso-8859-5", "iso-8859-6",
        "iso-8859-7", "iso-8859-8", "iso-8859-9",
    };
    return entries;
}

const std::string &UnknownCharset() { return CharsetEntries().front(); }

// Only lines holding "charset" or "encoding" count, so the scan jumps from one such word to the
// next and looks at the entries in that word's line alone; lines end at CR LF, CR or LF.
std::string DetectCharsetInText(const std::string &bytes)
{
    const std::size_t end = bytes.find('\x1A');
    if (bytes.empty() || end == 0)
        return std::string(); // no line at all
    const std::string_view text = std::string_view(bytes).substr(0, end);

    std::size_t from = 0;
    std::size_t charset = text.find("charset"), encoding = text.find("encoding");
    while (from < text.size()) {
        if (charset != std::string_view::npos && charset < from)
            charset = text.find("charset", from);
        if (encoding != std::string_view::npos && encoding < from)
            encoding = text.find("encoding", from);
        const std::size_t hit = std::min(charset, encoding);
        if (hit == std::string_view::npos)
            break;
        const std::size_t before = text.find_last_of("\r\n", hit);
        const std::size_t lineStart = before == std::string_view::npos ? 0 : before + 1;
        std::size_t lineEnd = text.find_first_of("\r\n", hit);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        for (const std::string &entry : CharsetEntries())
            if (line.find(entry) != std::string_view::npos)
                return entry;
        from = lineEnd + 1;
    }
    return UnknownCharset();
}
