// Fuzzes the settings file's colour values and booleans: whatever text is stored, reading it,
// writing the result and reading that again gives the same attributes.
#include "settings/logic/ColorValue.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    TmwHighLightAttributes first;
    first.Name = "Comment";
    first.Background = clNone;
    first.Foreground = clGray;
    first.Style = fsItalic | fsStrikeOut;
    TextToAttributes(text, first);
    Check(first.Name == "Comment");
    Check(first.Style <= (fsBold | fsItalic | fsUnderline | fsStrikeOut));

    const std::string written = AttributesToText(first);
    // Start from other values, so that a field the written text failed to set shows.
    TmwHighLightAttributes second;
    second.Name = "Comment";
    second.Background = ~first.Background;
    second.Foreground = ~first.Foreground;
    second.Style = ~first.Style & 0xF;
    TextToAttributes(written, second);
    Check(second == first);
    Check(AttributesToText(second) == written);

    const bool withTrue = ReadBoolValue(text, true);
    const bool withFalse = ReadBoolValue(text, false);
    if (withTrue == withFalse)
        Check(ReadBoolValue(BoolToText(withTrue), !withTrue) == withTrue);
    return 0;
}
