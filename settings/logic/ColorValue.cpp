// Colour values and booleans of the settings file.
#include "settings/logic/ColorValue.h"
#include "platform/logic/Conversions.h"

#include <cstdint>
#include <cstdio>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A colour or style field: leading blanks, then 1 to 8 hexadecimal digits in either case and
// nothing after them. Nine digits or more are rejected even when the leading ones are zeros,
// so every accepted field is a 32-bit pattern.
bool ReadHexField(const std::string &field, std::uint32_t &value)
{
    std::size_t i = 0;
    while (i < field.size() && IsBlank(field[i]))
        ++i;
    std::size_t digits = field.size() - i;
    if (digits == 0 || digits > 8)
        return false;
    std::uint32_t v = 0;
    for (; i < field.size(); ++i) {
        int d = HexDigitValue(field[i]);
        if (d < 0)
            return false;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    value = v;
    return true;
}

// A style counts as set when its field is a number above 0. The pattern is the platform's
// signed 32-bit integer, so 80000000 to FFFFFFFF are negative and leave the style clear.
bool StyleSet(const std::string &field)
{
    std::uint32_t v = 0;
    return ReadHexField(field, v) && static_cast<std::int32_t>(v) > 0;
}

// Cuts the text before the first ':' off `rest` into `field`; false when `rest` has no ':'.
bool TakeField(std::string &rest, std::string &field)
{
    std::size_t colon = rest.find(':');
    if (colon == std::string::npos)
        return false;
    field.assign(rest, 0, colon);
    rest.erase(0, colon + 1);
    return true;
}

} // namespace

std::string AttributesToText(const TmwHighLightAttributes &attributes)
{
    char text[40];
    std::snprintf(text, sizeof text, "%08X:%08X:%d:%d:%d:%d", static_cast<unsigned>(attributes.Background),
                  static_cast<unsigned>(attributes.Foreground), (attributes.Style & fsBold) ? 1 : 0,
                  (attributes.Style & fsItalic) ? 1 : 0, (attributes.Style & fsUnderline) ? 1 : 0,
                  (attributes.Style & fsStrikeOut) ? 1 : 0);
    return text;
}

void TextToAttributes(const std::string &text, TmwHighLightAttributes &attributes)
{
    std::string rest = text;
    std::string field;
    int fieldsFound = 0;
    std::uint32_t colour = 0;
    if (TakeField(rest, field)) {
        attributes.Background = ReadHexField(field, colour) ? colour : clWindow;
        ++fieldsFound;
    }
    if (TakeField(rest, field)) {
        attributes.Foreground = ReadHexField(field, colour) ? colour : clWindowText;
        ++fieldsFound;
    }
    attributes.Style = 0;
    for (unsigned style : {fsBold, fsItalic, fsUnderline}) {
        if (!TakeField(rest, field))
            continue;
        ++fieldsFound;
        if (StyleSet(field))
            attributes.Style |= style;
    }
    if (fieldsFound == 5) {
        std::string last = rest.substr(0, rest.find(':'));
        if (StyleSet(last))
            attributes.Style |= fsStrikeOut;
    }
}

bool ReadBoolValue(const std::string &text, bool def)
{
    // Blanks, an optional sign, then decimal digits or "0x"/"0X"/"$" and hexadecimal digits;
    // the whole text, and a value that fits in 32 bits.
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == text.size())
        return def;
    std::uint64_t value = 0;
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < text.size(); ++i) {
        int d = hex ? HexDigitValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0)
            return def;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
        if (value > limit)
            return def;
    }
    return value != 0;
}

std::string BoolToText(bool value) { return value ? "1" : "0"; }
