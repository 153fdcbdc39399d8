// New, Open, Save, Save As, Close, and the questions when the program closes.
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include <QListWidget>
#include <QTabWidget>

void TMainForm::FileNewExecute() { OpenDocument(QString()); }

void TMainForm::FileOpenExecute()
{
    const QStringList files = ThePrompts().OpenFiles(this, FFilterList, OpenDialogFilterIndex);
    for (const QString &file : files)
        OpenDocument(file);
}

TMainForm::SaveResult TMainForm::SaveDocument(TMyMwCustomEdit *editor)
{
    if (editor->FileName.isEmpty())
        return SaveDocumentAs(editor);
    const TextEncoding before = editor->Encoding();
    try {
        editor->SaveToFile(editor->FileName);
    } catch (const std::exception &e) {
        // The old file is untouched and the document stays modified.
        ThePrompts().Error(this, QString::fromUtf8(e.what()));
        return SaveResult::Failed;
    }
    editor->SetModified(false);
    if (before != editor->Encoding())
        ThePrompts().Notice(this, editor->FileName +
                                      " holds characters that ISO-8859-1 cannot hold; it was saved as UTF-8.");
    return SaveResult::Saved;
}

TMainForm::SaveResult TMainForm::SaveDocumentAs(TMyMwCustomEdit *editor)
{
    const QString name = ThePrompts().SaveFile(this, FFilterList, SaveDialogFileName);
    if (name.isEmpty())
        return SaveResult::Cancelled;
    SaveDialogFileName = name;
    if (editor) {
        editor->FileName = name;
        const int page = PageOfEditor(editor);
        if (page >= 0)
            PageControl->setTabText(page, ExtractFileName(name));
    }
    return editor ? SaveDocument(editor) : SaveResult::Cancelled;
}

void TMainForm::FileSaveExecute()
{
    if (TMyMwCustomEdit *editor = ActiveEditor())
        SaveDocument(editor);
}

void TMainForm::FileSaveAsExecute()
{
    TMyMwCustomEdit *editor = ActiveEditor();
    SaveDocumentAs(editor);
}

void TMainForm::FileCloseExecute()
{
    TMyMwCustomEdit *editor = ActiveEditor();
    if (editor && editor->Modified()) {
        switch (ThePrompts().Confirm(this, "Confirm", "Save changes to file " + editor->FileName + "?")) {
        case TModalResult::Cancel:
            return;
        case TModalResult::Yes:
            // A failed write or a cancelled Save As keeps the tab, so no text is lost.
            if (SaveDocument(editor) != SaveResult::Saved)
                return;
            break;
        default:
            break;
        }
    }
    RemovePage(PageControl->currentIndex());
    if (PageCount() == 0)
        FileNewExecute();
    if (PageControl->currentIndex() == 0)
        PageControl->setCurrentIndex(PageCount() - 1);
    ListBox1->clear();
}

bool TMainForm::FormCloseQuery()
{
    const int count = PageCount();
    for (int i = 0; i < count; ++i) {
        TMyMwCustomEdit *editor = EditorOfPage(i);
        if (!editor || !editor->Modified())
            continue;
        switch (ThePrompts().Confirm(this, "Confirm", "Save changes to file " + editor->FileName + "?")) {
        case TModalResult::Cancel:
            return false;
        case TModalResult::Yes:
            if (SaveDocument(editor) != SaveResult::Saved)
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}
