// Charset names and the charset scan of a document's bytes.
#include "validation/logic/Charset.h"

#include "validation/logic/ErrorsFile.h"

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

std::string DetectCharsetInText(const std::string &bytes)
{
    const std::size_t end = bytes.find('\x1A');
    if (bytes.empty() || end == 0)
        return std::string(); // no line at all

    for (const std::string &line : SplitTextLines(bytes)) {
        if (line.find("charset") == std::string::npos && line.find("encoding") == std::string::npos)
            continue;
        for (const std::string &entry : CharsetEntries()) {
            if (line.find(entry) != std::string::npos)
                return entry;
        }
    }
    return UnknownCharset();
}
