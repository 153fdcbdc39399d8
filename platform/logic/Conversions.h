// Integer conversion with the usual rules of the settings file and the errors file: optional
// leading blanks, optional sign, decimal digits, or hexadecimal after "$", "x", "X", "0x", "0X";
// the whole text must be read and the value must fit in 32 bits.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// The value of one hexadecimal digit in either case, or -1.
inline int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsInteger(const std::string &text);
std::int32_t ToInteger(const std::string &text); // 0 when IsInteger is false

// The conversion error of StrToInt: "'%s' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &text);
};
std::int32_t StrToInt(const std::string &text); // throws EConvertError
