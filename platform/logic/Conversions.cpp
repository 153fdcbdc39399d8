// Integer conversion of settings values and errors-file fields.
//
// Accepted: leading spaces, one optional sign, then either decimal digits or a hexadecimal
// number introduced by "$", "x", "X", "0x" or "0X". Nothing may follow the digits.
// A decimal value must lie in the signed 32-bit range. A hexadecimal value may use the whole
// 32-bit pattern, so "$FFFFFFFF" reads as -1 and "$80000000" as -2147483648; a sign in front
// of it negates that pattern modulo 2^32 ("-$1" is -1, "-$FFFFFFFF" is 1).
#include "platform/logic/Conversions.h"

#include <cstddef>

namespace {

bool ParseInteger(const std::string &text, std::int32_t &value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        return false; // nothing after the blanks, the sign or the hex prefix

    if (hex) {
        std::uint64_t pattern = 0;
        for (; i < n; ++i) {
            const int d = HexDigitValue(text[i]);
            if (d < 0)
                return false;
            pattern = pattern * 16 + static_cast<std::uint64_t>(d);
            if (pattern > 0xFFFFFFFFull)
                return false;
        }
        std::uint32_t bits = static_cast<std::uint32_t>(pattern);
        if (negative)
            bits = 0u - bits;
        value = static_cast<std::int32_t>(bits);
        return true;
    }

    // Accumulate the magnitude; the negative range is one larger than the positive one.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit)
            return false;
    }
    value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
    return true;
}

} // namespace

bool IsInteger(const std::string &text)
{
    std::int32_t value = 0;
    return ParseInteger(text, value);
}

std::int32_t ToInteger(const std::string &text)
{
    std::int32_t value = 0;
    return ParseInteger(text, value) ? value : 0;
}

EConvertError::EConvertError(const std::string &text)
    : std::runtime_error("'" + text + "' is not a valid integer value")
{
}

std::int32_t StrToInt(const std::string &text)
{
    std::int32_t value = 0;
    if (!ParseInteger(text, value))
        throw EConvertError(text);
    return value;
}
