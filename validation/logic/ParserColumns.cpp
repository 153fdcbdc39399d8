// Parser columns to editor columns. Measured with onsgmls (OpenSP 1.5.2), SP_CHARSET_FIXED=YES,
// on the UTF-8 line
//   <p>éé<bar></p>
// "element "BAR" undefined" is reported at column 11 without SP_ENCODING (bytes: the 'r' is
// byte 11) and at column 9 with SP_ENCODING=utf-8 (characters); "<p>\t<bar></p>" gives 8 either
// way, a tab being one character. A name onsgmls does not know ("ucs-2", "wunicode",
// "windows", "ms-dos", typos) is the same as none: bytes. The multi-byte Asian encodings cut
// the bytes in their own way, which the decoders below follow byte for byte (measured per lead
// byte, see tests/test_parsercolumns.cpp).
#include "validation/logic/ParserColumns.h"

#include <climits>
#include <cstddef>
#include <vector>

namespace {

std::string Lower(const std::string &s)
{
    std::string out = s;
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool IsSingleByteName(const std::string &lower)
{
    // is8859-1 .. is8859-9 and iso-8859-1 .. iso-8859-9; "iso-8859-15" and bare "iso-8859" are unknown
    for (const char *prefix : {"is8859-", "iso-8859-"}) {
        const std::string p = prefix;
        if (lower.size() == p.size() + 1 && lower.compare(0, p.size(), p) == 0
            && lower.back() >= '1' && lower.back() <= '9')
            return true;
    }
    return false;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// OpenSP's lenient UTF-8 reader: a lead byte takes up to as many continuation bytes as it
// announces (C0-DF one, E0-EF two, F0-F7 three, F8-FB four, FC-FD five) and makes one
// character, complete or not; a stray continuation byte, FE or FF makes one character together
// with the continuation bytes right after it.
std::size_t Utf8Length(const std::string &b, std::size_t i)
{
    const auto c = static_cast<unsigned char>(b[i]);
    if (c < 0x80)
        return 1;
    std::size_t want = 0;
    if (c >= 0xC0 && c <= 0xDF)
        want = 1;
    else if (c >= 0xE0 && c <= 0xEF)
        want = 2;
    else if (c >= 0xF0 && c <= 0xF7)
        want = 3;
    else if (c >= 0xF8 && c <= 0xFB)
        want = 4;
    else if (c >= 0xFC && c <= 0xFD)
        want = 5;
    else
        want = b.size(); // stray: swallow the whole run of continuation bytes
    std::size_t n = 1;
    while (n <= want && i + n < b.size() && IsContinuation(static_cast<unsigned char>(b[i + n])))
        ++n;
    return n;
}

// Start offsets of the parser's characters in the line's bytes. A lead byte at the end of the
// line would take the line end with it in the file; here it stays one character.
std::vector<std::size_t> ParserCharacterStarts(const std::string &b, ParserDecoding decoding)
{
    std::vector<std::size_t> starts;
    starts.reserve(b.size());
    std::size_t i = 0;
    // A byte-order mark at the start of the file is not a character to the UTF-8 reader.
    if (decoding == ParserDecoding::Utf8 && b.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    while (i < b.size()) {
        const auto c = static_cast<unsigned char>(b[i]);
        std::size_t length = 1;
        bool character = true;
        switch (decoding) {
        case ParserDecoding::Bytes:
        case ParserDecoding::Utf16:
            break;
        case ParserDecoding::Utf8:
            length = Utf8Length(b, i);
            break;
        case ParserDecoding::Euc: // any high byte leads two bytes, SS3 (8F) three; no trail check
            length = c < 0x80 ? 1 : (c == 0x8F ? 3 : 2);
            break;
        case ParserDecoding::Big5:
            length = c < 0x80 ? 1 : 2;
            break;
        case ParserDecoding::ShiftJis: // 81-9F and E0-EF lead two bytes; 80, A0, F0-FF are dropped
            if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF))
                length = 2;
            else if (c >= 0x80 && !(c >= 0xA1 && c <= 0xDF))
                character = false;
            break;
        }
        if (character)
            starts.push_back(i);
        i += length;
    }
    return starts;
}

} // namespace

ParserDecoding ParserDecodingOf(const std::string &spEncoding)
{
    const std::string name = Lower(spEncoding);
    if (name == "utf-8" || name == "xml")
        return ParserDecoding::Utf8;
    if (name == "euc-jp" || name == "euc-kr" || name == "euc-cn" || name == "cn-gb" || name == "gb2312")
        return ParserDecoding::Euc;
    if (name == "big5" || name == "cn-big5")
        return ParserDecoding::Big5;
    if (name == "sjis" || name == "shift_jis")
        return ParserDecoding::ShiftJis;
    if (name == "unicode" || name == "utf-16")
        return ParserDecoding::Utf16;
    return ParserDecoding::Bytes;
}

std::string EffectiveParserEncoding(const std::string &spEncoding, const std::string &documentHead)
{
    if (Lower(spEncoding) != "xml")
        return spEncoding;
    const std::string &h = documentHead;
    if (h.compare(0, 2, "\xFF\xFE") == 0 || h.compare(0, 2, "\xFE\xFF") == 0)
        return "utf-16";
    const std::size_t start = h.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // <?xml version="1.0" encoding="iso-8859-1"?>
    if (h.compare(start, 5, "<?xml") != 0)
        return "utf-8";
    const std::size_t close = h.find("?>", start);
    const std::size_t key = h.find("encoding", start);
    if (key == std::string::npos || (close != std::string::npos && key > close))
        return "utf-8";
    std::size_t i = key + 8;
    while (i < h.size() && (h[i] == ' ' || h[i] == '\t' || h[i] == '\r' || h[i] == '\n'))
        ++i;
    if (i >= h.size() || h[i] != '=')
        return "utf-8";
    ++i;
    while (i < h.size() && (h[i] == ' ' || h[i] == '\t' || h[i] == '\r' || h[i] == '\n'))
        ++i;
    if (i >= h.size() || (h[i] != '"' && h[i] != '\''))
        return "utf-8";
    const std::size_t end = h.find(h[i], i + 1);
    if (end == std::string::npos)
        return "utf-8";
    const std::string declared = h.substr(i + 1, end - i - 1);
    const std::string lower = Lower(declared);
    if (lower == "ucs-2" || lower == "iso-10646-ucs-2")
        return "utf-16";
    // In a declaration a name the parser does not know means UTF-8, not bytes.
    if (lower != "xml" && (ParserDecodingOf(lower) != ParserDecoding::Bytes || IsSingleByteName(lower)))
        return declared;
    return "utf-8";
}

int EditorColumnForParserColumn(const std::string &lineUtf8, bool documentIsUtf8,
                                const std::string &spEncoding, int parserColumn)
{
    if (parserColumn <= 0)
        return parserColumn;

    // The line's bytes as they are in the file, and for each byte the editor character it
    // belongs to (0-based).
    std::string bytes;
    std::vector<int> editorCharOfByte;
    bytes.reserve(lineUtf8.size());
    editorCharOfByte.reserve(lineUtf8.size());
    int editorChars = 0;
    for (std::size_t i = 0; i < lineUtf8.size();) {
        const auto c = static_cast<unsigned char>(lineUtf8[i]);
        std::size_t length = 1;
        if (c >= 0xC0 && c < 0xE0)
            length = 2;
        else if (c >= 0xE0 && c < 0xF0)
            length = 3;
        else if (c >= 0xF0)
            length = 4;
        if (i + length > lineUtf8.size())
            length = lineUtf8.size() - i;
        if (documentIsUtf8) {
            bytes.append(lineUtf8, i, length);
            editorCharOfByte.insert(editorCharOfByte.end(), length, editorChars);
        } else {
            // Kept byte for byte: the character is the byte. One typed since the file was
            // loaded that Latin-1 cannot hold still takes one place.
            unsigned cp = length > 2 ? 0x100u : c;
            if (length == 2)
                cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(lineUtf8[i + 1]) & 0x3Fu);
            bytes += cp < 0x100 ? static_cast<char>(cp) : '?';
            editorCharOfByte.push_back(editorChars);
        }
        ++editorChars;
        i += length;
    }

    const std::vector<std::size_t> starts = ParserCharacterStarts(bytes, ParserDecodingOf(spEncoding));
    const auto wanted = static_cast<std::size_t>(parserColumn);
    if (wanted > starts.size()) {
        // A line with fewer parser characters than editor ones would overflow near INT_MAX.
        const long long past = static_cast<long long>(editorChars) + static_cast<long long>(wanted - starts.size());
        return past > INT_MAX ? INT_MAX : static_cast<int>(past);
    }
    return editorCharOfByte[starts[wanted - 1]] + 1;
}
