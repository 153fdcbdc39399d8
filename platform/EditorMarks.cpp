// Gutter marks, bookmarks, repainting and the special line colours of the editor control.
#include "platform/TmwCustomEdit.h"
#include "platform/logic/Colors.h"
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {
constexpr int kBookmarkMarker = 21;
constexpr int kLineColourMarker = 22;
constexpr int kTextColourIndicator = 20;

QColor FromTColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPixmap BookmarkPixmap(int number)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x20, 0x60, 0xC0));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(1, 1, 12, 12, 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(1, 1, 12, 12), Qt::AlignCenter, QString::number(number));
    return pm;
}
} // namespace

int TmwCustomEdit::MarkerFor(const TMark &mark)
{
    if (mark.IsBookmark) {
        // One picture for all bookmarks; the number is kept with the mark.
        if (std::find(FDefinedMarkers.begin(), FDefinedMarkers.end(), kBookmarkMarker) == FDefinedMarkers.end()) {
            markerDefine(BookmarkPixmap(0), kBookmarkMarker);
            FDefinedMarkers.push_back(kBookmarkMarker);
        }
        return kBookmarkMarker;
    }
    const int number = qBound(0, mark.ImageIndex, 20);
    if (std::find(FDefinedMarkers.begin(), FDefinedMarkers.end(), number) == FDefinedMarkers.end()) {
        const auto *images = BookMarkOptions.BookmarkImages;
        if (images && number < int(images->size()))
            markerDefine((*images)[size_t(number)].pixmap(14, 14), number);
        else
            markerDefine(QsciScintilla::Circle, number);
        FDefinedMarkers.push_back(number);
    }
    return number;
}

std::vector<TMark> TmwCustomEdit::Marks() const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    std::vector<TMark> marks;
    for (const PlacedMark &placed : FMarks) {
        TMark m = placed.Mark;
        const long line = self->SendScintilla(SCI_MARKERLINEFROMHANDLE, placed.Handle);
        if (line >= 0)
            m.Line = int(line) + 1;
        marks.push_back(m);
    }
    return marks;
}

// Scintilla finds the line of a marker handle by walking every line of the document, so the
// marks are removed per marker number, and a line is searched only when it holds a mark.
void TmwCustomEdit::ClearMarks()
{
    // Markers 0..21 are only ever placed by AddMark.
    for (int marker : FDefinedMarkers)
        SendScintilla(SCI_MARKERDELETEALL, marker);
    FMarks.clear();
}

void TmwCustomEdit::ClearLineMarks(int line)
{
    constexpr unsigned long kErrorMarkers = (1ul << kBookmarkMarker) - 1; // markers 0..20
    if (!(static_cast<unsigned long>(SendScintilla(SCI_MARKERGET, line - 1)) & kErrorMarkers))
        return;
    for (auto it = FMarks.begin(); it != FMarks.end();) {
        const long at = SendScintilla(SCI_MARKERLINEFROMHANDLE, it->Handle) + 1;
        if (!it->Mark.IsBookmark && at == line) {
            SendScintilla(SCI_MARKERDELETEHANDLE, it->Handle);
            it = FMarks.erase(it);
        } else {
            ++it;
        }
    }
}

void TmwCustomEdit::AddMark(const TMark &mark)
{
    if (mark.Line < 1 || mark.Line > LineCount()) {
        FMarks.push_back({mark, -1});
        return;
    }
    const int marker = MarkerFor(mark);
    const int handle = mark.Visible ? markerAdd(mark.Line - 1, marker) : -1;
    FMarks.push_back({mark, handle});
}

void TmwCustomEdit::SetBookMark(int number, int line, int column)
{
    for (auto it = FMarks.begin(); it != FMarks.end(); ++it) {
        if (it->Mark.IsBookmark && it->Mark.BookmarkNumber == number) {
            SendScintilla(SCI_MARKERDELETEHANDLE, it->Handle);
            FMarks.erase(it);
            break;
        }
    }
    TMark mark;
    mark.Line = line;
    mark.Column = column;
    mark.IsBookmark = true;
    mark.BookmarkNumber = number;
    AddMark(mark);
}

void TmwCustomEdit::GotoBookMark(int number)
{
    for (const TMark &m : Marks()) {
        if (m.IsBookmark && m.BookmarkNumber == number) {
            SetCaretXY(m.Column, m.Line);
            return;
        }
    }
}

void TmwCustomEdit::InvalidateLine(int) { RefreshSpecialLines(); }

void TmwCustomEdit::Invalidate()
{
    RefreshSpecialLines();
    viewport()->update();
}

// Asks OnSpecialLineColors about every line on screen and paints the special ones with the
// colours it gives: a background marker for the line and a text-colour indicator over it.
void TmwCustomEdit::RefreshSpecialLines()
{
    std::vector<std::pair<int, std::pair<TColor, TColor>>> wanted;
    if (OnSpecialLineColors) {
        const long first = SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
        const long count = SendScintilla(SCI_LINESONSCREEN) + 1;
        const long last = std::min<long>(LineCount(), first + count);
        for (long line = first + 1; line <= last; ++line) {
            bool special = false;
            TColor fg = clNone, bg = clNone;
            OnSpecialLineColors(this, int(line), special, fg, bg);
            if (special)
                wanted.push_back({int(line), {fg, bg}});
        }
    }
    std::vector<int> lines;
    for (const auto &w : wanted)
        lines.push_back(w.first);
    // Changing markers raises another update; touching only what differs keeps this from looping.
    if (lines == FSpecialLines && (wanted.empty() || (w0fg == wanted[0].second.first && w0bg == wanted[0].second.second)))
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, kTextColourIndicator);
    for (int line : FSpecialLines) {
        if (line > LineCount() || std::find(lines.begin(), lines.end(), line) != lines.end())
            continue;
        SendScintilla(SCI_MARKERDELETE, line - 1, kLineColourMarker);
        const long start = SendScintilla(SCI_POSITIONFROMLINE, line - 1);
        const long end = SendScintilla(SCI_POSITIONFROMLINE, line);
        SendScintilla(SCI_INDICATORCLEARRANGE, start, (end > start ? end : start) - start);
    }
    if (!wanted.empty()) {
        w0fg = wanted[0].second.first;
        w0bg = wanted[0].second.second;
        // Defined through the widget, which then lets its colour be set.
        markerDefine(QsciScintilla::Background, kLineColourMarker);
        setMarkerBackgroundColor(FromTColor(w0bg), kLineColourMarker);
        SendScintilla(SCI_INDICSETSTYLE, kTextColourIndicator, INDIC_TEXTFORE);
        SendScintilla(SCI_INDICSETFORE, kTextColourIndicator, FromTColor(w0fg));
    }
    for (const auto &w : wanted) {
        const int line = w.first;
        if (!(SendScintilla(SCI_MARKERGET, line - 1) & (1 << kLineColourMarker)))
            SendScintilla(SCI_MARKERADD, line - 1, kLineColourMarker);
        const long start = SendScintilla(SCI_POSITIONFROMLINE, line - 1);
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, line - 1);
        if (end > start)
            SendScintilla(SCI_INDICATORFILLRANGE, start, end - start);
    }
    FSpecialLines = lines;
}
