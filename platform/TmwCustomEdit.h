// The editor control: a QScintilla editor with the operations, options, gutter, marks and
// events that the program uses.
#pragma once
#include "documents/logic/DocumentCodec.h"
#include "platform/logic/Colors.h"
#include <QPoint>
#include <QStringList>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <vector>

class QMenu;
class TmwCustomHighLighter;

enum TmwEditorOption : unsigned {
    mweoAutoIndent = 0x1,
    mweoDragDropEditing = 0x2,
    mweoDropFiles = 0x4,
    mweoHalfPageScroll = 0x8,
    mweoNoCaret = 0x10,
    mweoNoSelection = 0x20,
    mweoScrollPastEol = 0x40,
    mweoShowScrollHint = 0x80,
    mweoTabsToSpaces = 0x100,
    mweoSmartTabs = 0x200,
};
using TmwEditorOptions = unsigned;

// A gutter mark: an error mark or a bookmark on one line.
struct TMark {
    int Line = 0;    // 1-based
    int Column = 0;  // 1-based
    int ImageIndex = 0;
    bool IsBookmark = false;
    bool Visible = true;
    int BookmarkNumber = -1;
};

struct TmwBookMarkOpt {
    const std::vector<QIcon> *BookmarkImages = nullptr;
    bool EnableKeys = true;
    bool GlyphsVisible = true;
    int LeftMargin = 2;
    int Xoffset = 12;
};

// What an OnSpecialLineColors handler is asked for every line the editor paints.
using TSpecialLineColorsEvent = std::function<void(class TmwCustomEdit *sender, int line, bool &special,
                                                   TColor &fg, TColor &bg)>;

class TmwCustomEdit : public QsciScintilla {
    Q_OBJECT
public:
    explicit TmwCustomEdit(QWidget *parent = nullptr);
    ~TmwCustomEdit() override;

    // Options
    TmwEditorOptions Options() const { return FOptions; }
    void SetOptions(TmwEditorOptions options);

    // Gutter: one area of Width pixels (0 hides it) with optional line numbers.
    int GutterWidth() const { return FGutterWidth; }
    void SetGutterWidth(int width); // below 0 gives 0
    bool GutterShowLineNumbers() const { return FShowLineNumbers; }
    void SetGutterShowLineNumbers(bool show);

    // Text as lines; the document's bytes are kept (see DocumentCodec).
    void LoadFromFile(const QString &path); // throws std::runtime_error when it cannot read
    void SaveToFile(const QString &path);   // atomic; throws std::runtime_error on failure
    TextEncoding Encoding() const { return FEncoding; }
    bool EndedAtNul() const { return FEndedAtNul; } // the file last loaded was cut at a NUL byte
    int LineCount() const;
    QString LineText(int line) const; // 1-based, without its line end

    bool Modified() const;
    void SetModified(bool modified);
    void ClearUndo(); // empties both the undo and the redo history

    // Caret, 1-based; CaretX counts characters, a tab being one.
    int CaretX() const;
    int CaretY() const;
    void SetCaretX(int x);
    void SetCaretY(int y);
    void SetCaretXY(int x, int y);
    bool InsertMode() const { return FInsertMode; }
    void SetInsertMode(bool insert);

    TmwCustomHighLighter *HighLighter() const { return FHighLighter; }
    void SetHighLighter(TmwCustomHighLighter *highlighter);

    // Selection as (column, line) points, 1-based, earlier first.
    QPoint BlockBegin() const;
    QPoint BlockEnd() const;
    void SetBlockBegin(QPoint p); // leaves the caret where it is
    void SetBlockEnd(QPoint p);
    bool SelAvail() const;
    QString SelText() const;
    void SetSelWord(); // selects the word at the caret, caret to its end
    bool CanPaste() const;
    bool CanUndo() const;
    bool CanRedo() const;
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void SelectAll();
    void Undo();
    void Redo();

    // Search with the five option bits; replaces nothing when `replace` is empty and the
    // replace bits are not given. Returns the number of matches handled (0 or 1 here).
    int SearchReplace(const QString &search, const QString &replace, unsigned options);
    // Where a search "from the caret" starts: the caret, or, while a selection set through
    // SetBlockBegin/SetBlockEnd stands unchanged, the place the caret had before it was set.
    long SearchOrigin() const;

    // Marks
    TmwBookMarkOpt BookMarkOptions;
    std::vector<TMark> Marks() const; // lines follow the text as it is edited
    void ClearMarks();
    void ClearLineMarks(int line); // removes the line's marks that are not bookmarks
    void AddMark(const TMark &mark);
    void SetBookMark(int number, int line, int column);
    void GotoBookMark(int number);

    // Repaint
    void InvalidateLine(int line);
    void Invalidate();

    TSpecialLineColorsEvent OnSpecialLineColors;
    void SetPopupMenu(QMenu *menu) { FPopupMenu = menu; }
    QMenu *PopupMenu() const { return FPopupMenu; }

    // Keys the main window's command table owns: the editor never acts on them itself.
    static const QList<QKeySequence> &CommandKeys();

signals:
    void OnStatusChange(TmwCustomEdit *sender, unsigned changes);
    void OnDropFiles(TmwCustomEdit *sender, int x, int y, const QStringList &files);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void ApplyGutter();
    bool DecideDrag(QDragMoveEvent *e);
    void RefreshSpecialLines();
    void EmitStatus();
    bool SmartTab();
    void HalfPageScroll(bool down, bool extend);
    void ApplySelection();
    QPoint FPendingBegin, FPendingEnd;
    long FSearchOrigin = -1, FOriginAnchor = -1, FOriginCaret = -1;
    long PositionOf(int x, int y) const; // (1-based column, line) to a document position
    QPoint PointOf(long pos) const;

    TmwEditorOptions FOptions = 0;
    int FGutterWidth = 30;
    bool FShowLineNumbers = false;
    bool FInsertMode = true;
    TextEncoding FEncoding = TextEncoding::Utf8;
    bool FEndedAtNul = false;
    TmwCustomHighLighter *FHighLighter = nullptr;
    struct PlacedMark {
        TMark Mark;
        int Handle;
    };
    int MarkerFor(const TMark &mark);
    std::vector<PlacedMark> FMarks;
    std::vector<int> FDefinedMarkers;
    std::vector<int> FSpecialLines;
    TColor w0fg = clNone, w0bg = clNone; // colours of the special lines now painted
    QMenu *FPopupMenu = nullptr;
};
