// Stored colour values to QColor and back, with the system colours mapped onto the palette.
#include "platform/QtColors.h"
#include <QApplication>
#include <QPalette>

namespace {

constexpr TColor clDefault = 0x20000000;

struct PaletteRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Indexed by the system colour number (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR = 30).
constexpr PaletteRole kSystemColors[] = {
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Window},          // 10 active border
    {QPalette::Inactive, QPalette::Window},        // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 gray text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::Window},          // 25 (unused)
    {QPalette::Active, QPalette::Link},            // 26 hot light
    {QPalette::Active, QPalette::Highlight},       // 27 gradient active caption
    {QPalette::Inactive, QPalette::Highlight},     // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
};

} // namespace

QColor SystemColor(int index)
{
    if (index < 0 || index >= static_cast<int>(sizeof kSystemColors / sizeof kSystemColors[0]))
        return QColor();
    const PaletteRole &r = kSystemColors[index];
    return QApplication::palette().color(r.Group, r.Role);
}

QColor ToQColor(TColor color, const QColor &none)
{
    if (color == clNone || color == clDefault)
        return none;
    // As on Windows, any value with the top bit set names a system colour by its low byte.
    if (color & 0x80000000u) {
        const QColor c = SystemColor(static_cast<int>(color & 0xFF));
        return c.isValid() ? c : none;
    }
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor FromQColor(const QColor &color)
{
    if (!color.isValid())
        return clNone;
    return RGBToColor(color.red(), color.green(), color.blue());
}
