// The editor control: text, options, gutter, caret, selection, clipboard and undo.
#include "platform/TmwCustomEdit.h"
#include "platform/EditorAccessible.h"
#include "platform/TmwCustomHighLighter.h"
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMimeData>
#include <QSaveFile>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <malloc.h>
#include <stdexcept>

namespace {
int KeyCode(const QKeySequence &k) { return k[0].toCombined(); }
} // namespace

const QList<QKeySequence> &TmwCustomEdit::CommandKeys()
{
    static const QList<QKeySequence> keys = {
        QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_O),
        QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_F4),
        QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_Z),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_X),
        QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
        QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::Key_F),
        QKeySequence(Qt::Key_F3),
    };
    return keys;
}

TmwCustomEdit::TmwCustomEdit(QWidget *parent) : QsciScintilla(parent)
{
    InstallEditorAccessibleFactory();
    setUtf8(true);
    setEolMode(QsciScintilla::EolUnix);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
    // The horizontal scroll bar grows with the longest line shown, not a fixed width.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setTabWidth(8);
    setIndentationWidth(0);
    setBackspaceUnindents(false);
    setBraceMatching(QsciScintilla::NoBraceMatch);
    // One gutter area: margin 0 carries line numbers and mark pictures; the others are unused.
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    // A line-colour marker paints the text area only while no margin claims it.
    setMarginMarkerMask(1, 0);
    setMarginMarkerMask(2, 0);
    setMarginSensitivity(0, false);
    ApplyGutter();

    // Clipboard, undo and search keys belong to the main window's commands; alternates too, so
    // a disabled command cannot be reached through another key.
    QList<int> owned;
    for (const QKeySequence &k : CommandKeys())
        owned << KeyCode(k);
    owned << int(Qt::CTRL | Qt::Key_Y) << int(Qt::SHIFT | Qt::Key_Delete) << int(Qt::CTRL | Qt::Key_Insert)
          << int(Qt::SHIFT | Qt::Key_Insert) << int(Qt::ALT | Qt::Key_Backspace) << int(Qt::Key_Insert)
          << int(Qt::CTRL | Qt::SHIFT | Qt::Key_Y);
    for (QsciCommand *command : standardCommands()->commands()) {
        if (owned.contains(command->key()))
            command->setKey(0);
        if (owned.contains(command->alternateKey()))
            command->setAlternateKey(0);
    }

    connect(this, &QsciScintilla::cursorPositionChanged, this, [this](int, int) { EmitStatus(); });
    connect(this, &QsciScintilla::modificationChanged, this, [this](bool) { EmitStatus(); });
    connect(this, &QsciScintilla::textChanged, this, [this] { FSearchOrigin = -1; });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (SC_UPDATE_V_SCROLL | SC_UPDATE_CONTENT))
            RefreshSpecialLines();
    });
    SetOptions(0);
}

TmwCustomEdit::~TmwCustomEdit() = default;

void TmwCustomEdit::SetOptions(TmwEditorOptions options)
{
    FOptions = options;
    setAutoIndent(options & mweoAutoIndent);
    setIndentationsUseTabs(!(options & mweoTabsToSpaces));
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS,
                  (options & mweoScrollPastEol) ? (SCVS_USERACCESSIBLE | SCVS_RECTANGULARSELECTION)
                                                : SCVS_RECTANGULARSELECTION);
    setCaretWidth((options & mweoNoCaret) ? 0 : 1);
}

void TmwCustomEdit::SetGutterWidth(int width)
{
    FGutterWidth = width < 0 ? 0 : width;
    ApplyGutter();
}

void TmwCustomEdit::SetGutterShowLineNumbers(bool show)
{
    FShowLineNumbers = show;
    ApplyGutter();
}

void TmwCustomEdit::ApplyGutter()
{
    setMarginType(0, FShowLineNumbers ? QsciScintilla::NumberMargin : QsciScintilla::SymbolMargin);
    setMarginWidth(0, FGutterWidth);
    unsigned mask = 0;
    if (BookMarkOptions.GlyphsVisible)
        mask = 0x01FFFFFF & ~(1u << 22); // every picture marker, not the line-colour marker
    setMarginMarkerMask(0, int(mask));
}

void TmwCustomEdit::LoadFromFile(const QString &path)
{
    QFileInfo info(path);
    if (info.isDir())
        throw std::runtime_error(("Cannot open " + path + ": it is a directory").toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Cannot open " + path + ": " + file.errorString()).toStdString());
    // Read straight into the buffer the decoder takes (a file without a size, or one that grew,
    // is read to its end too).
    std::string bytes(size_t(std::max<qint64>(file.size(), 0)), '\0');
    const qint64 got = bytes.empty() ? 0 : file.read(bytes.data(), qint64(bytes.size()));
    bytes.resize(size_t(std::max<qint64>(got, 0)));
    const QByteArray rest = file.readAll();
    bytes.append(rest.constData(), size_t(rest.size()));
    if (got < 0 || file.error() != QFileDevice::NoError)
        throw std::runtime_error(("Cannot read " + path + ": " + file.errorString()).toStdString());
    {
        DecodedDocument doc = DecodeDocument(bytes);
        std::string().swap(bytes);
        FEncoding = doc.Encoding;
        FEndedAtNul = doc.EndedAtNul;
        // A loaded text starts a new history: no undo copy of the whole file is made.
        SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
        SendScintilla(SCI_SETTEXT, static_cast<unsigned long>(0), doc.Utf8Text.c_str());
        SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
        SendScintilla(SCI_EMPTYUNDOBUFFER);
    }
    SendScintilla(SCI_GOTOPOS, 0);
    // The copies of a large file on the way in are freed now, but glibc keeps freed blocks of
    // up to 32 MB in the heap once it has seen one that size: give them back to the system.
    malloc_trim(0);
}

void TmwCustomEdit::SaveToFile(const QString &path)
{
    const long length = SendScintilla(SCI_GETTEXTLENGTH);
    const char *text = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    TextEncoding used = FEncoding;
    const std::string bytes = EncodeDocument(std::string(text, size_t(length)), FEncoding, &used);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(("Cannot save " + path + ": " + file.errorString()).toStdString());
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit())
        throw std::runtime_error(("Cannot save " + path + ": " + file.errorString()).toStdString());
    FEncoding = used;
}

int TmwCustomEdit::LineCount() const { return int(const_cast<TmwCustomEdit *>(this)->SendScintilla(SCI_GETLINECOUNT)); }

QString TmwCustomEdit::LineText(int line) const
{
    if (line < 1 || line > LineCount())
        return QString();
    QString t = text(line - 1);
    while (t.endsWith('\n') || t.endsWith('\r'))
        t.chop(1);
    return t;
}

bool TmwCustomEdit::Modified() const { return isModified(); }

void TmwCustomEdit::SetModified(bool modified)
{
    if (!modified)
        setModified(false);
}

void TmwCustomEdit::ClearUndo() { SendScintilla(SCI_EMPTYUNDOBUFFER); }

QPoint TmwCustomEdit::PointOf(long pos) const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    const long line = self->SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long start = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    const long chars = self->SendScintilla(SCI_COUNTCHARACTERS, start, pos);
    return QPoint(int(chars) + 1, int(line) + 1);
}

long TmwCustomEdit::PositionOf(int x, int y) const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    const int lines = LineCount();
    y = qBound(1, y, lines);
    const long start = self->SendScintilla(SCI_POSITIONFROMLINE, y - 1);
    const long end = self->SendScintilla(SCI_GETLINEENDPOSITION, y - 1);
    if (x <= 1)
        return start;
    const long chars = self->SendScintilla(SCI_COUNTCHARACTERS, start, end);
    if (x - 1 >= chars)
        return end;
    return self->SendScintilla(SCI_POSITIONRELATIVE, start, x - 1);
}

int TmwCustomEdit::CaretX() const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    const long pos = self->SendScintilla(SCI_GETCURRENTPOS);
    const long virt = self->SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, 0);
    return PointOf(pos).x() + int(virt);
}

int TmwCustomEdit::CaretY() const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    return int(self->SendScintilla(SCI_LINEFROMPOSITION, self->SendScintilla(SCI_GETCURRENTPOS))) + 1;
}

void TmwCustomEdit::SetCaretXY(int x, int y)
{
    if (x < 1)
        x = 1;
    const long pos = PositionOf(x, y);
    SendScintilla(SCI_SETEMPTYSELECTION, pos);
    // Past the end of the line the caret stays in virtual space only when that is allowed.
    const int reached = PointOf(pos).x();
    if ((FOptions & mweoScrollPastEol) && x > reached) {
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, x - reached);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, x - reached);
    }
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
    EmitStatus();
}

void TmwCustomEdit::SetCaretX(int x) { SetCaretXY(x, CaretY()); }
void TmwCustomEdit::SetCaretY(int y) { SetCaretXY(CaretX(), y); }

void TmwCustomEdit::SetInsertMode(bool insert)
{
    if (FInsertMode == insert)
        return;
    FInsertMode = insert;
    setOverwriteMode(!insert);
    EmitStatus();
}

void TmwCustomEdit::SetHighLighter(TmwCustomHighLighter *highlighter)
{
    if (FHighLighter == highlighter)
        return;
    FHighLighter = highlighter;
    setLexer(highlighter);
    // setLexer resets the font and margins; the gutter and font are ours.
    if (!highlighter)
        setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ApplyGutter();
}

QPoint TmwCustomEdit::BlockBegin() const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    return PointOf(self->SendScintilla(SCI_GETSELECTIONSTART));
}

QPoint TmwCustomEdit::BlockEnd() const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    return PointOf(self->SendScintilla(SCI_GETSELECTIONEND));
}

void TmwCustomEdit::SetBlockBegin(QPoint p)
{
    FPendingBegin = p;
    FPendingEnd = BlockEnd();
    ApplySelection();
}

void TmwCustomEdit::SetBlockEnd(QPoint p)
{
    FPendingBegin = BlockBegin();
    FPendingEnd = p;
    ApplySelection();
}

// Scintilla keeps the caret at one end of the selection: an empty block leaves the caret where
// it is, a real one puts the caret at the end nearer to where it was. The caret's own place is
// kept as the search origin for as long as this selection stands.
void TmwCustomEdit::ApplySelection()
{
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    struct Remember {
        TmwCustomEdit *Self;
        long Caret;
        ~Remember()
        {
            Self->FSearchOrigin = Caret;
            Self->FOriginAnchor = Self->SendScintilla(SCI_GETANCHOR);
            Self->FOriginCaret = Self->SendScintilla(SCI_GETCURRENTPOS);
        }
    } remember{this, caret};
    long a = PositionOf(FPendingBegin.x(), FPendingBegin.y());
    long b = PositionOf(FPendingEnd.x(), FPendingEnd.y());
    if (a > b)
        std::swap(a, b);
    if (a == b) {
        SendScintilla(SCI_SETEMPTYSELECTION, caret);
        return;
    }
    if (std::abs(caret - a) < std::abs(caret - b))
        SendScintilla(SCI_SETSEL, b, a);
    else
        SendScintilla(SCI_SETSEL, a, b);
}

long TmwCustomEdit::SearchOrigin() const
{
    auto *self = const_cast<TmwCustomEdit *>(this);
    const long anchor = self->SendScintilla(SCI_GETANCHOR), caret = self->SendScintilla(SCI_GETCURRENTPOS);
    if (FSearchOrigin >= 0 && anchor == FOriginAnchor && caret == FOriginCaret &&
        FSearchOrigin <= self->SendScintilla(SCI_GETLENGTH))
        return FSearchOrigin;
    return caret;
}

bool TmwCustomEdit::SelAvail() const { return hasSelectedText(); }
QString TmwCustomEdit::SelText() const { return selectedText(); }

bool TmwCustomEdit::CanPaste() const
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !isReadOnly();
}

bool TmwCustomEdit::CanUndo() const { return isUndoAvailable(); }
bool TmwCustomEdit::CanRedo() const { return isRedoAvailable(); }

void TmwCustomEdit::CopyToClipboard()
{
    if (hasSelectedText())
        copy();
}

void TmwCustomEdit::CutToClipboard()
{
    // One undoable change: Scintilla's cut copies, then deletes the selection in one action.
    if (hasSelectedText())
        cut();
}

void TmwCustomEdit::PasteFromClipboard()
{
    if (CanPaste())
        paste();
}

// Scintilla's own select-all leaves the caret at the start; here it goes to the end.
void TmwCustomEdit::SelectAll() { SendScintilla(SCI_SETSEL, 0L, SendScintilla(SCI_GETLENGTH)); }
void TmwCustomEdit::Undo() { undo(); }
void TmwCustomEdit::Redo() { redo(); }

void TmwCustomEdit::EmitStatus() { emit OnStatusChange(this, 0); }
