// Fuzzes the errors-file reader: decoding under every SP_ENCODING name, line splitting, and the
// message, line and column of every line, down to the integer reading of its fields.
#include "documents/logic/DocumentCodec.h"
#include "platform/logic/Conversions.h"
#include "validation/logic/Charset.h"
#include "validation/logic/ErrorsFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The text the lines stand for: up to the first character 26, every line end as "\n", the
// final line end dropped.
std::string JoinedLinesOf(const std::string &bytes)
{
    const std::string text = bytes.substr(0, bytes.find('\x1A'));
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// A decimal field read the plain way: blanks, a sign, at most 18 digits.
bool PlainDecimal(const std::string &s, std::int64_t &value)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i == s.size() || s.size() - i > 18)
        return false;
    value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        value = value * 10 + (s[i] - '0');
    }
    if (negative)
        value = -value;
    return true;
}

void CheckInteger(const std::string &piece)
{
    const bool ok = IsInteger(piece);
    const std::int32_t value = ToInteger(piece);
    Check(ok || value == 0);
    bool threw = false;
    std::int32_t strict = 0;
    try {
        strict = StrToInt(piece);
    } catch (const EConvertError &) {
        threw = true;
    }
    Check(threw == !ok);
    Check(threw || strict == value);
    std::int64_t plain = 0;
    if (PlainDecimal(piece, plain)) {
        const bool fits = plain >= INT32_MIN && plain <= INT32_MAX;
        Check(ok == fits);
        Check(!fits || value == plain);
    }
    if (piece.find_first_not_of(" +-$xX0123456789abcdefABCDEF") != std::string::npos)
        Check(!ok);
}

void CheckLines(const std::string &text)
{
    const std::vector<std::string> lines = SplitTextLines(text);
    Check(!lines.empty());
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        Check(line.find_first_of("\r\n\x1A") == std::string::npos);
        joined += line;
        if (i + 1 < lines.size())
            joined += '\n';

        const std::string message = ExtractMessageText(line);
        Check(message.size() <= line.size());
        Check(line.compare(line.size() - message.size(), message.size(), message) == 0);

        const ErrorPosition position = ParseErrorPosition(line);
        Check(position.ParseFailed == line.empty());
        Check(ErrorLineOf(line) == position.Line);
        Check(ErrorColumnOf(line) == position.Column);

        std::size_t start = 0;
        for (int pieces = 0; pieces < 8; ++pieces) {
            const std::size_t colon = line.find(':', start);
            CheckInteger(line.substr(start, colon - start));
            if (colon == std::string::npos)
                break;
            start = colon + 1;
        }
    }
    Check(joined == JoinedLinesOf(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    CheckLines(bytes);

    // No name, and one of the names offered picked by the input (every name over a run).
    const std::vector<std::string> &entries = CharsetEntries();
    const std::vector<std::string> names{std::string(), entries[std::hash<std::string>()(bytes) % entries.size()]};
    std::vector<std::string> decodings;
    for (const std::string &name : names) {
        std::string decoded = DecodeErrorsFile(bytes, name);
        Check(IsValidUtf8(decoded));
        if (decoded != bytes && std::find(decodings.begin(), decodings.end(), decoded) == decodings.end())
            decodings.push_back(std::move(decoded));
    }
    for (const std::string &decoded : decodings)
        CheckLines(decoded);
    // Valid UTF-8 without a byte-order mark comes back as it is.
    if (IsValidUtf8(bytes) && bytes.compare(0, 3, "\xEF\xBB\xBF") != 0)
        Check(DecodeErrorsFile(bytes, std::string()) == bytes);
    return 0;
}
