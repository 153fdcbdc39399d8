// The 16-colour grid of the colour page: 4 x 4 cells of the standard palette, one cell chosen
// as foreground (left button) and one as background (right button).
#pragma once
#include "platform/logic/Colors.h"
#include <QWidget>

class TColorGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellCount = 16;
    static constexpr int Columns = 4;

    explicit TColorGrid(QWidget *parent = nullptr);

    // -1 means no cell is chosen for that side.
    int ForegroundIndex() const { return FForegroundIndex; }
    int BackgroundIndex() const { return FBackgroundIndex; }
    void SetForegroundIndex(int index);
    void SetBackgroundIndex(int index);

    static TColor ColorOf(int index); // clNone for an index outside the grid
    // First cell showing `color`, system colours resolved to their current RGB value; -1 when none.
    static int IndexOfColor(TColor color);
    int IndexAt(const QPoint &pos) const; // -1 outside the cells
    QRect CellRect(int index) const;

    QSize sizeHint() const override { return QSize(100, 100); }

signals:
    // Fired whenever either index changes, by the user or by the program.
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int FForegroundIndex = -1;
    int FBackgroundIndex = -1;
};
