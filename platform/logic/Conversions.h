// Integer conversion with the usual rules of the settings file and the errors file: optional
// leading blanks, optional sign, decimal digits, or hexadecimal after "$", "x", "X", "0x", "0X";
// the whole text must be read and the value must fit in 32 bits.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

bool IsInteger(const std::string &text);
std::int32_t ToInteger(const std::string &text); // 0 when IsInteger is false

// The conversion error of StrToInt: "'%s' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &text);
};
std::int32_t StrToInt(const std::string &text); // throws EConvertError
