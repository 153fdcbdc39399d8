// The settings file's text forms of a syntax element's colours and styles
// ("1FFFFFFF:00808080:1:0:0:0": background, foreground, bold, italic, underline, strike-out)
// and of a boolean key ("1" / "0").
#pragma once
#include "platform/logic/HighlightAttributes.h"
#include <string>

std::string AttributesToText(const TmwHighLightAttributes &attributes);
// Applies a stored colour value field by field; a malformed value never fails.
void TextToAttributes(const std::string &text, TmwHighLightAttributes &attributes);

// A boolean key: a whole number (decimal, or hexadecimal after "0x", "0X" or "$"), true
// when not 0; `def` when the text is not such a number.
bool ReadBoolValue(const std::string &text, bool def);
std::string BoolToText(bool value);
