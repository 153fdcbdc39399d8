// Conversion between the stored colour values (0x00BBGGRR, clNone, system colours
// 0x80000000 + index) and QColor; system colours come from the application palette.
#pragma once
#include "platform/logic/Colors.h"
#include <QColor>

// The colour a stored value stands for. clNone (and clDefault) give `none`, which is an
// invalid QColor unless the caller names the colour to use in its place.
QColor ToQColor(TColor color, const QColor &none = QColor());
// The plain stored value of a colour; an invalid colour gives clNone.
TColor FromQColor(const QColor &color);
// The palette colour standing for a system colour index (COLOR_WINDOW = 5 and so on);
// an unknown index gives an invalid QColor.
QColor SystemColor(int index);
