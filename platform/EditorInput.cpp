// Keyboard, mouse and drop handling of the editor control: the command keys, insert and
// overwrite, half-page scrolling, smart tabs, bookmarks keys, drag-and-drop editing and
// dropped files.
#include "platform/TmwCustomEdit.h"
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {
bool IsCommandKey(const QKeyEvent *e)
{
    const QKeySequence pressed(e->keyCombination());
    for (const QKeySequence &k : TmwCustomEdit::CommandKeys())
        if (k == pressed)
            return true;
    return false;
}

QStringList LocalFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}
} // namespace

bool TmwCustomEdit::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Let the main window's shortcuts have these keys.
        if (IsCommandKey(key)) {
            e->ignore();
            return true;
        }
    }
    return QsciScintilla::event(e);
}

void TmwCustomEdit::keyPressEvent(QKeyEvent *e)
{
    // A command key arriving here belongs to a disabled command: it does nothing.
    if (IsCommandKey(e)) {
        e->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Insert && mods == Qt::NoModifier) {
        SetInsertMode(!FInsertMode);
        e->accept();
        return;
    }
    if ((FOptions & mweoHalfPageScroll) && (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp) &&
        (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        HalfPageScroll(e->key() == Qt::Key_PageDown, mods == Qt::ShiftModifier);
        e->accept();
        return;
    }
    if ((FOptions & mweoSmartTabs) && e->key() == Qt::Key_Tab && mods == Qt::NoModifier && SmartTab()) {
        e->accept();
        return;
    }
    if (BookMarkOptions.EnableKeys && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) {
        const int number = e->key() - Qt::Key_0;
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
            SetBookMark(number, CaretY(), CaretX());
            e->accept();
            return;
        }
        if (mods == Qt::ControlModifier) {
            GotoBookMark(number);
            e->accept();
            return;
        }
    }
    QsciScintilla::keyPressEvent(e);
}

void TmwCustomEdit::HalfPageScroll(bool down, bool extend)
{
    const long half = std::max<long>(1, SendScintilla(SCI_LINESONSCREEN) / 2);
    SendScintilla(SCI_LINESCROLL, 0, down ? half : -half);
    const int msg = down ? (extend ? SCI_LINEDOWNEXTEND : SCI_LINEDOWN) : (extend ? SCI_LINEUPEXTEND : SCI_LINEUP);
    for (long i = 0; i < half; ++i)
        SendScintilla(msg);
}

// Tab moves to the start of the next word of the nearest non-empty line above, when there is one.
bool TmwCustomEdit::SmartTab()
{
    if (hasSelectedText())
        return false;
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long column = SendScintilla(SCI_GETCOLUMN, pos) + SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
    for (long above = line - 1; above >= 0; --above) {
        const QString text = LineText(int(above) + 1);
        if (text.trimmed().isEmpty())
            continue;
        const long start = SendScintilla(SCI_POSITIONFROMLINE, above);
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, above);
        long p = SendScintilla(SCI_FINDCOLUMN, above, column);
        if (SendScintilla(SCI_GETCOLUMN, p) < column)
            return false; // the line above ends before the caret
        auto charAt = [this](long at) { return char(SendScintilla(SCI_GETCHARAT, at)); };
        while (p < end && charAt(p) != ' ' && charAt(p) != '\t')
            p = SendScintilla(SCI_POSITIONAFTER, p);
        while (p < end && (charAt(p) == ' ' || charAt(p) == '\t'))
            p = SendScintilla(SCI_POSITIONAFTER, p);
        if (p >= end || p < start)
            return false;
        const long target = SendScintilla(SCI_GETCOLUMN, p);
        if (target <= column)
            return false;
        QString fill;
        if (FOptions & mweoTabsToSpaces) {
            fill = QString(int(target - column), ' ');
        } else {
            const int tab = tabWidth();
            long col = column;
            while ((col / tab + 1) * tab <= target) {
                fill += '\t';
                col = (col / tab + 1) * tab;
            }
            fill += QString(int(target - col), ' ');
        }
        SendScintilla(SCI_REPLACESEL, static_cast<unsigned long>(0), fill.toUtf8().constData());
        return true;
    }
    return false;
}

void TmwCustomEdit::mousePressEvent(QMouseEvent *e)
{
    // Without drag-and-drop editing a press inside the selection just places the caret.
    if (!(FOptions & mweoDragDropEditing) && e->button() == Qt::LeftButton && hasSelectedText() &&
        e->modifiers() == Qt::NoModifier) {
        const long pos = SendScintilla(SCI_POSITIONFROMPOINTCLOSE, long(e->position().x()), long(e->position().y()));
        const long s = SendScintilla(SCI_GETSELECTIONSTART), t = SendScintilla(SCI_GETSELECTIONEND);
        if (pos >= s && pos < t)
            SendScintilla(SCI_SETEMPTYSELECTION, pos);
    }
    QsciScintilla::mousePressEvent(e);
}

void TmwCustomEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (FPopupMenu) {
        FPopupMenu->exec(e->globalPos());
        e->accept();
        return;
    }
    QsciScintilla::contextMenuEvent(e);
}

// Files are taken only while dropping files is allowed, and never as text; the editor's own
// text is dragged only with drag-and-drop editing on. True when the event was decided here.
bool TmwCustomEdit::DecideDrag(QDragMoveEvent *e)
{
    if (!LocalFiles(e->mimeData()).isEmpty()) {
        if (FOptions & mweoDropFiles)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    if (e->source() == this && !(FOptions & mweoDragDropEditing)) {
        e->ignore();
        return true;
    }
    return false;
}

void TmwCustomEdit::dragEnterEvent(QDragEnterEvent *e)
{
    if (!DecideDrag(e))
        QsciScintilla::dragEnterEvent(e);
}

void TmwCustomEdit::dragMoveEvent(QDragMoveEvent *e)
{
    if (!DecideDrag(e))
        QsciScintilla::dragMoveEvent(e);
}

void TmwCustomEdit::dropEvent(QDropEvent *e)
{
    const QStringList files = LocalFiles(e->mimeData());
    if (!files.isEmpty()) {
        if (FOptions & mweoDropFiles) {
            e->acceptProposedAction();
            emit OnDropFiles(this, int(e->position().x()), int(e->position().y()), files);
        } else {
            e->ignore();
        }
        return;
    }
    if (e->source() == this && !(FOptions & mweoDragDropEditing)) {
        e->ignore();
        return;
    }
    QsciScintilla::dropEvent(e);
}
