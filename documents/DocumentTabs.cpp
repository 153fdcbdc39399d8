// Document tabs: opening, loading, highlighter choice, the filter list, status bar and drops.
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "documents/logic/HighlighterFilters.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TmwCustomHighLighter.h"
#include "settings/TfrmEnvOpts.h"
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The hourglass while a file is read, restored however the reading ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TMyMwCustomEdit *TMainForm::EditorOfPage(int index) const
{
    QWidget *page = PageControl->widget(index);
    return page ? page->findChild<TMyMwCustomEdit *>() : nullptr;
}

TMyMwCustomEdit *TMainForm::ActiveEditor() const
{
    const int index = PageControl->currentIndex();
    return index < 0 ? nullptr : EditorOfPage(index);
}

int TMainForm::PageCount() const { return PageControl->count(); }

int TMainForm::PageOfEditor(const TMyMwCustomEdit *editor) const
{
    for (int i = 0; i < PageCount(); ++i)
        if (EditorOfPage(i) == editor)
            return i;
    return -1;
}

// The tab after the removed one becomes active, or the first when the removed one was last.
void TMainForm::RemovePage(int index)
{
    QWidget *page = PageControl->widget(index);
    if (!page)
        return;
    PageControl->blockSignals(true);
    PageControl->removeTab(index);
    PageControl->blockSignals(false);
    delete page;
    if (PageCount() > 0)
        PageControl->setCurrentIndex(index < PageCount() ? index : 0);
    UpdateActions();
}

bool TMainForm::OpenDocument(const QString &path)
{
    auto *page = new QWidget;
    page->setObjectName("TabSheet");
    PageControl->addTab(page, QString());
    const int index = PageControl->indexOf(page);
    try {
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *editor = new TMyMwCustomEdit(page);
        editor->setObjectName("mwCustomEdit1");
        layout->addWidget(editor);
        if (!path.isEmpty()) {
            PageControl->setTabText(index, ExtractFileName(path));
            editor->FileName = path;
            LoadDocumentFile(editor, path);
        } else {
            PageControl->setTabText(index, "Untitled");
        }
        PageControl->setCurrentIndex(index);
        editor->SetModified(false);
        editor->ClearUndo();
        editor->SetOptions(editor->Options() & ~mweoShowScrollHint);
        frmEnvOpts->ApplyEditorOptions(editor);
        connect(editor, &TmwCustomEdit::OnStatusChange, this, &TMainForm::mwCustomEdit1StatusChange);
        connect(editor, &TmwCustomEdit::OnDropFiles, this, &TMainForm::mwCustomEdit1DropFiles);
        connect(editor, &QsciScintilla::selectionChanged, this, &TMainForm::UpdateActions);
        connect(editor, &QsciScintilla::textChanged, this, &TMainForm::UpdateActions);
        editor->SetPopupMenu(EditorPopup);
        mwCustomEdit1StatusChange(editor, 0);
        editor->setFocus();
        UpdateActions();
        // Saving writes the shown text only, so what follows the NUL must not vanish unannounced.
        if (editor->EndedAtNul())
            ThePrompts().Notice(this, path + " holds a NUL byte: only the text before it is shown, and saving "
                                             "the document writes only that text.");
        return true;
    } catch (const std::exception &) {
        // An unreadable file leaves no tab behind and no message.
        RemovePage(PageControl->indexOf(page));
        return false;
    }
}

void TMainForm::LoadDocumentFile(TMyMwCustomEdit *editor, const QString &path)
{
    WaitCursor wait;
    const std::string ext = UpperCaseAscii(ExtractFileExt(path.toStdString()));
    for (TmwCustomHighLighter *highlighter : FHighlighters)
        if (MatchHighlighterByExtension(QString::fromStdString(ext), highlighter, editor))
            break;
    editor->LoadFromFile(path);
}

bool TMainForm::MatchHighlighterByExtension(const QString &extension, TmwCustomHighLighter *highlighter,
                                            TMyMwCustomEdit *editor)
{
    if (!FilterMatchesExtension(highlighter->DefaultFilter.toStdString(), extension.toStdString()))
        return false;
    editor->SetHighLighter(highlighter);
    return true;
}

void TMainForm::BuildHighlighterLists()
{
    std::vector<std::string> filters;
    for (TmwCustomHighLighter *highlighter : FHighlighters)
        filters.push_back(highlighter->DefaultFilter.toStdString());
    FFilterList = QString::fromStdString(BuildFilterList(filters));
}

void TMainForm::mwCustomEdit1StatusChange(TmwCustomEdit *sender, unsigned)
{
    if (!sender)
        return;
    StatusPanels[0]->setText(QString("%1:%2").arg(sender->CaretY()).arg(sender->CaretX()));
    StatusPanels[1]->setText(sender->Modified() ? "Modified" : "");
    StatusPanels[2]->setText(sender->InsertMode() ? "Insert" : "Overwrite");
}

void TMainForm::mwCustomEdit1DropFiles(TmwCustomEdit *, int, int, const QStringList &files)
{
    for (const QString &file : files)
        OpenDocument(file);
}
