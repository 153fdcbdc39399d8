// Reading the parser's errors file. onsgmls writes one diagnostic per line, for example
//   onsgmls:/home/ann/doc.html:5:15:E: element "BLINK" undefined
//   onsgmls:/home/ann/doc.html:6:5: start tag was here
//   onsgmls:/home/ann/doc.html:9:4:W: cannot generate system identifier for general entity "nosuch"
//   onsgmls:E: cannot open "/home/ann/gone.html" (No such file or directory)
//   onsgmls:(invalid location):E: invalid filename ""
#include "validation/logic/ErrorsFile.h"

#include "documents/logic/DocumentCodec.h"
#include "platform/logic/Conversions.h"

#include <cstddef>

namespace {

constexpr std::size_t MaxFieldLength = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gathers the characters from `from` up to the next ':' or the end of the line, keeping at
// most ten of them; returns the index of that ':' (or the line's length).
std::size_t GatherField(const std::string &s, std::size_t from, std::string &field)
{
    std::size_t i = from;
    for (; i < s.size() && s[i] != ':'; ++i) {
        if (field.size() < MaxFieldLength)
            field += s[i];
    }
    return i;
}

void AppendUtf8(std::string &out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr std::uint32_t Replacement = 0xFFFD;

// UTF-16 after its byte-order mark; unpaired surrogates and an odd last byte become U+FFFD.
std::string DecodeUtf16(const std::string &bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 2;
    while (i + 1 < n) {
        const std::uint32_t u = unitAt(i);
        i += 2;
        if (u >= 0xD800 && u < 0xDC00) {
            if (i + 1 < n) {
                const std::uint32_t low = unitAt(i);
                if (low >= 0xDC00 && low < 0xE000) {
                    i += 2;
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    continue;
                }
            }
            AppendUtf8(out, Replacement);
        } else if (u >= 0xDC00 && u < 0xE000) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < n)
        AppendUtf8(out, Replacement);
    return out;
}

std::string Latin1ToUtf8(const std::string &bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes)
        AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

} // namespace

std::vector<std::string> SplitTextLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    const std::size_t end = bytes.find('\x1A'); // character 26 ends the text
    const std::size_t n = end == std::string::npos ? bytes.size() : end;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        i += (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // The last line counts unless the text ended with its line end; an empty text is one line.
    if (start < n || lines.empty())
        lines.push_back(bytes.substr(start, n - start));
    return lines;
}

std::string ExtractMessageText(const std::string &line)
{
    std::size_t at = line.find("E: ");
    if (at != std::string::npos)
        return line.substr(at + 3);
    at = line.find(": ");
    if (at != std::string::npos)
        return line.substr(at + 2);
    return line; // no marker at all: show the whole line rather than nothing
}

ErrorPosition ParseErrorPosition(const std::string &line)
{
    ErrorPosition result;
    if (line.empty()) {
        result.ParseFailed = true;
        return result;
    }
    // The ':' before the line number is the first one followed by a digit, which skips
    // "onsgmls:" and the ':' of a drive letter; later ':'+digit pairs in the message are ignored.
    std::size_t i = 0;
    while (i + 1 < line.size() && !(line[i] == ':' && IsDigit(line[i + 1])))
        ++i;
    if (i + 1 >= line.size())
        return result;

    std::string lineField, columnField;
    i = GatherField(line, i + 1, lineField);
    if (i < line.size()) {
        ++i; // past the ':' that closes the line field
        if (i < line.size()) {
            // The column field always takes its first character, even a ':'.
            columnField += line[i];
            GatherField(line, i + 1, columnField);
        }
    }
    result.Line = IsInteger(lineField) ? ToInteger(lineField) : 0;
    result.Column = IsInteger(columnField) ? ToInteger(columnField) : 0;
    return result;
}

std::int32_t ErrorLineOf(const std::string &line) { return ParseErrorPosition(line).Line; }

std::int32_t ErrorColumnOf(const std::string &line) { return ParseErrorPosition(line).Column; }

std::string DecodeErrorsFile(const std::string &bytes, const std::string &spEncoding)
{
    // onsgmls writes its diagnostics in the encoding it was given: UTF-8 for "utf-8" and
    // "xml", the document's own bytes when none was given, and a byte-order-marked UTF-16
    // for "unicode". Whatever the name, the bytes decide.
    (void)spEncoding;
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE)
            return DecodeUtf16(bytes, false);
        if (b0 == 0xFE && b1 == 0xFF)
            return DecodeUtf16(bytes, true);
    }
    if (IsValidUtf8(bytes)) {
        if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
            return bytes.substr(3);
        return bytes;
    }
    return Latin1ToUtf8(bytes);
}
