// The error list: rows and gutter marks of a validation, jumps to a diagnostic, the white-on-blue
// line and the four navigation buttons.
#include "app/Globals.h"
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/ImageList.h"
#include "platform/Prompts.h"
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
constexpr TColor kHighlightFG = 0x00FFFFFF; // white
constexpr TColor kHighlightBG = 0x00FF0000; // blue, in the 0x00BBGGRR layout

// Control characters (a broken or foreign errors file) would garble the row; tabs are kept.
QString RowText(const TErrorMessage &error)
{
    QString message = QString::fromUtf8(error.Message.data(), qsizetype(error.Message.size()));
    for (QChar &c : message)
        if (c.category() == QChar::Other_Control && c != '\t')
            c = QChar::ReplacementCharacter;
    return QString("Line: %1 Column: %2 -> %3").arg(error.Line).arg(error.Column).arg(message);
}
} // namespace

void TMainForm::PresentErrors(TMyMwCustomEdit *editor)
{
    ListBox1->clear();
    editor->ClearMarks();
    int previous = 0;
    for (int row = 1; row <= ErrorCount; ++row) {
        const TErrorMessage &error = ErrorMessages[size_t(row)];
        ListBox1->addItem(RowText(error));
        if (error.Line != previous) {
            if (error.Line >= 1) // a diagnostic without a position has no line to mark
                AddErrorMark(error.Line, editor);
            previous = error.Line;
        }
    }
    if (ParseFailed || ErrorCount == 0) {
        ListBox1->clear();
        DisableErrorNavigation();
    } else {
        EnableErrorNavigation();
    }
    if (ListBox1->count() == 0) {
        editor->ClearMarks();
        editor->Invalidate();
        ThePrompts().Notice(this, "Congratulations! No erros found.");
        cbHighlightedCaretLine->setChecked(false);
    }
    if (!Errormessages1->isChecked())
        ShowErrorPanel();
}

void TMainForm::AddErrorMark(int line, TMyMwCustomEdit *editor)
{
    editor->ClearLineMarks(line);
    TMark mark;
    mark.Line = line;
    mark.Column = editor->CaretX();
    mark.ImageIndex = imgErrorMark;
    mark.IsBookmark = false;
    mark.Visible = true;
    editor->AddMark(mark);
}

void TMainForm::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= ErrorCount || !ListBox1->item(row) || !ListBox1->item(row)->isSelected())
        return;
    TMyMwCustomEdit *editor = ActiveEditor();
    if (!editor)
        return;
    editor->OnSpecialLineColors = [this](TmwCustomEdit *sender, int line, bool &special, TColor &fg, TColor &bg) {
        mwEditSpecialLineColors(sender, line, special, fg, bg);
    };
    cbHighlightedCaretLine->setChecked(false);
    const TErrorMessage &error = ErrorMessages[size_t(row + 1)];
    // The parser's column counts its own characters; FErrorColumns has it in the editor's.
    const int column = size_t(row + 1) < FErrorColumns.size() ? FErrorColumns[size_t(row + 1)] : error.Column;
    editor->SetCaretY(qMax(1, error.Line));
    editor->SetCaretX(qMax(1, column));
    cbHighlightedCaretLine->setChecked(true);
    editor->setFocus();
}

void TMainForm::mwEditSpecialLineColors(TmwCustomEdit *, int line, bool &special, TColor &fg, TColor &bg)
{
    if (!LineHighlighting || line != HighlightedLine)
        return;
    special = true;
    fg = kHighlightFG;
    bg = kHighlightBG;
}

void TMainForm::_cbHighlightedCaretLineClick()
{
    LineHighlighting = cbHighlightedCaretLine->isChecked();
    TMyMwCustomEdit *editor = ActiveEditor();
    if (!editor)
        return;
    if (LineHighlighting)
        HighlightedLine = editor->CaretY();
    editor->InvalidateLine(HighlightedLine);
    // The editors of the other tabs keep the line colours they last painted until something
    // repaints them, so they are told now too: none of them may show a stale blue line.
    for (int page = 0; page < PageCount(); ++page) {
        TMyMwCustomEdit *other = EditorOfPage(page);
        if (other && other != editor && other->OnSpecialLineColors)
            other->InvalidateLine(HighlightedLine);
    }
    editor->setFocus();
}

// Selects a row as the program does, without the list's own click, then jumps to it.
void TMainForm::SelectErrorRow(int row)
{
    if (row < 0 || row >= ListBox1->count())
        return;
    {
        const QSignalBlocker blocker(ListBox1);
        ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    ListBox1Click();
}

void TMainForm::ToolButton24Click() { SelectErrorRow(0); }

void TMainForm::ToolButton23Click()
{
    const int row = ListBox1->currentRow();
    if (row > 0)
        SelectErrorRow(row - 1);
}

void TMainForm::ToolButton22Click()
{
    const int row = ListBox1->currentRow();
    SelectErrorRow(row < 0 ? 0 : row + 1);
}

void TMainForm::ToolButton25Click() { SelectErrorRow(ListBox1->count() - 1); }

void TMainForm::EnableErrorNavigation()
{
    for (QToolButton *button : {ToolButton41, ToolButton42, ToolButton43, ToolButton44})
        button->setEnabled(true);
}

void TMainForm::DisableErrorNavigation()
{
    for (QToolButton *button : {ToolButton41, ToolButton42, ToolButton43, ToolButton44})
        button->setEnabled(false);
}
