// The 16-colour grid: painting, mouse selection and colour look-up.
#include "settings/TColorGrid.h"
#include "platform/QtColors.h"
#include <QMouseEvent>
#include <QPainter>

namespace {
// The first and last eight entries of the standard 20-colour palette, row by row.
constexpr TColor kCells[TColorGrid::CellCount] = {
    clBlack, clMaroon, clGreen, clOlive,
    clNavy, clPurple, clTeal, clSilver,
    clGray, clRed, clLime, clYellow,
    clBlue, clFuchsia, clAqua, clWhite,
};

bool IsDark(TColor c)
{
    return RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114 < 128000;
}
} // namespace

TColorGrid::TColorGrid(QWidget *parent) : QWidget(parent)
{
    setFixedSize(100, 100);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::PreventContextMenu); // the right button chooses the background
}

void TColorGrid::SetForegroundIndex(int index)
{
    if (index < -1 || index >= CellCount)
        index = -1;
    if (index == FForegroundIndex)
        return;
    FForegroundIndex = index;
    update();
    emit OnChange();
}

void TColorGrid::SetBackgroundIndex(int index)
{
    if (index < -1 || index >= CellCount)
        index = -1;
    if (index == FBackgroundIndex)
        return;
    FBackgroundIndex = index;
    update();
    emit OnChange();
}

TColor TColorGrid::ColorOf(int index)
{
    return index >= 0 && index < CellCount ? kCells[index] : clNone;
}

int TColorGrid::IndexOfColor(TColor color)
{
    if (color == clNone)
        return -1;
    if (IsSystemColor(color)) {
        const QColor resolved = ToQColor(color);
        color = RGBToColor(resolved.red(), resolved.green(), resolved.blue());
    }
    for (int i = 0; i < CellCount; ++i)
        if (kCells[i] == color)
            return i;
    return -1;
}

QRect TColorGrid::CellRect(int index) const
{
    const int rows = CellCount / Columns;
    const int col = index % Columns, row = index / Columns;
    const int x0 = col * width() / Columns, x1 = (col + 1) * width() / Columns;
    const int y0 = row * height() / rows, y1 = (row + 1) * height() / rows;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

int TColorGrid::IndexAt(const QPoint &pos) const
{
    for (int i = 0; i < CellCount; ++i)
        if (CellRect(i).contains(pos))
            return i;
    return -1;
}

void TColorGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont markFont = font();
    markFont.setBold(true);
    p.setFont(markFont);
    for (int i = 0; i < CellCount; ++i) {
        const TColor c = kCells[i];
        const QRect r = CellRect(i);
        p.fillRect(r, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));

        const bool fg = i == FForegroundIndex, bg = i == FBackgroundIndex;
        if (!fg && !bg)
            continue;
        const QColor ink = IsDark(c) ? Qt::white : Qt::black;
        p.setPen(QPen(ink, 2));
        p.drawRect(r.adjusted(2, 2, -2, -2));
        p.drawText(r, Qt::AlignCenter, fg && bg ? "FB" : fg ? "FG" : "BG");
    }
}

void TColorGrid::mousePressEvent(QMouseEvent *event)
{
    const int index = IndexAt(event->position().toPoint());
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        SetForegroundIndex(index);
    else if (event->button() == Qt::RightButton)
        SetBackgroundIndex(index);
    event->accept();
}
