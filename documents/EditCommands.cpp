// The editing and search commands of the "&Edit" menu, acting on the active document's editor.
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "documents/TfrmFind.h"
#include <QCheckBox>
#include <QRadioButton>

// The tool buttons stay enabled when the menu item would be disabled; the editor operations
// then do nothing (no selection, empty clipboard, nothing to undo).

void TMainForm::EditCopy1Execute()
{
    if (TMyMwCustomEdit *editor = ActiveEditor())
        editor->CopyToClipboard();
}

// Cut removes the selection after copying it, as one undoable change.
void TMainForm::EditCut1Execute()
{
    if (TMyMwCustomEdit *editor = ActiveEditor())
        editor->CutToClipboard();
}

void TMainForm::EditPaste1Execute()
{
    if (TMyMwCustomEdit *editor = ActiveEditor())
        editor->PasteFromClipboard();
}

void TMainForm::EditSelectAllExecute()
{
    if (TMyMwCustomEdit *editor = ActiveEditor())
        editor->SelectAll();
}

void TMainForm::EditUndoExecute()
{
    if (TMyMwCustomEdit *editor = ActiveEditor())
        editor->Undo();
}

void TMainForm::EditRedoExecute()
{
    if (TMyMwCustomEdit *editor = ActiveEditor())
        editor->Redo();
}

void TMainForm::EditFindExecute()
{
    TMyMwCustomEdit *editor = ActiveEditor();
    if (!editor || !frmFind)
        return;
    // The field shows the word at the caret, while the user keeps seeing the selection they
    // had; the caret stays at the word's end, so a forward search starts after that word.
    const QPoint begin = editor->BlockBegin();
    const QPoint end = editor->BlockEnd();
    editor->SetSelWord();
    frmFind->SetFindText(editor->SelText());
    editor->SetBlockBegin(begin);
    editor->SetBlockEnd(end);

    if (frmFind->exec() != QDialog::Accepted)
        return;

    SearchOptions = 0;
    if (frmFind->cbMatchCase->isChecked())
        SearchOptions |= ssoMatchCase;
    if (frmFind->cbWholeWord->isChecked())
        SearchOptions |= ssoWholeWord;
    if (frmFind->rbBackward->isChecked())
        SearchOptions |= ssoBackwards;
    if (frmFind->rbSelectedOnly->isChecked())
        SearchOptions |= ssoSelectedOnly;
    if (frmFind->rbEntireScope->isChecked())
        SearchOptions |= ssoEntireScope;
    editor->SearchReplace(frmFind->FindText(), QString(), SearchOptions);
}

// Repeats the last accepted Find, always from the caret: the entire-scope bit stays cleared
// until the next Find. It searches for whatever the field holds now, accepted or not.
void TMainForm::EditSearchAgainExecute()
{
    SearchOptions &= ~unsigned(ssoEntireScope);
    TMyMwCustomEdit *editor = ActiveEditor();
    if (!editor || !frmFind)
        return;
    editor->SearchReplace(frmFind->FindText(), QString(), SearchOptions);
}
