// One syntax element of a highlighter: its name, colours and font styles.
#pragma once
#include "platform/logic/Colors.h"
#include <string>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TmwHighLightAttributes {
    std::string Name;
    TColor Background = clNone;
    TColor Foreground = clNone;
    unsigned Style = 0; // TFontStyle bits

    bool operator==(const TmwHighLightAttributes &o) const
    {
        return Name == o.Name && Background == o.Background && Foreground == o.Foreground && Style == o.Style;
    }
};
