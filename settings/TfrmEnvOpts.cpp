// The Environment Options dialog's behaviour: the colour editor on the dialog's working copy
// of the HTML highlighter, and the editor option store with its way to and from the editors.
#include "settings/TfrmEnvOpts.h"
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/Prompts.h"
#include "platform/TmwCustomHighLighter.h"
#include "platform/logic/Conversions.h"
#include "settings/TColorGrid.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <utility>

TfrmEnvOpts *frmEnvOpts = nullptr;

namespace {
const char *const kListedLanguage = "HTML Document";

// The seven option boxes in the order every operation handles them.
struct OptionBox {
    QCheckBox *TfrmEnvOpts::*Box;
    TmwEditorOption Option;
};
constexpr OptionBox kOptionBoxes[] = {
    {&TfrmEnvOpts::cbAutoIndent, mweoAutoIndent},
    {&TfrmEnvOpts::cbDragDropEditing, mweoDragDropEditing},
    {&TfrmEnvOpts::cbDropFiles, mweoDropFiles},
    {&TfrmEnvOpts::cbHalfPageScroll, mweoHalfPageScroll},
    {&TfrmEnvOpts::cbScrollPastEol, mweoScrollPastEol},
    {&TfrmEnvOpts::cbTabsToSpaces, mweoTabsToSpaces},
    {&TfrmEnvOpts::cbSmartTabs, mweoSmartTabs},
};

TmwCustomHighLighter *HighlighterOf(const QListWidgetItem *item)
{
    return item ? qobject_cast<TmwCustomHighLighter *>(item->data(Qt::UserRole).value<QObject *>()) : nullptr;
}

TmwCustomHighLighter *SelectedHighlighter(const QListWidget *languages)
{
    return languages->currentRow() < 0 ? nullptr : HighlighterOf(languages->currentItem());
}

// The dialog highlighter listed under `language` (compared without regard to case).
TmwCustomHighLighter *ListedHighlighter(const QListWidget *languages, const QString &language)
{
    for (int i = 0; i < languages->count(); ++i)
        if (languages->item(i)->text().compare(language, Qt::CaseInsensitive) == 0)
            return HighlighterOf(languages->item(i));
    return nullptr;
}
} // namespace

void TfrmEnvOpts::showEvent(QShowEvent *event)
{
    // Centred on the screen, not over the main window.
    if (QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when the window is merely restored
        FormShow();
}

void TfrmEnvOpts::FormShow()
{
    FillLanguageList();
    LoadFromMainForm();
    // Show the first element with the colours just copied, not those of the working copy before.
    lbElementClick();
}

void TfrmEnvOpts::FillLanguageList()
{
    {
        const QSignalBlocker blocker(lbLanguage);
        lbLanguage->clear();
        for (auto *highlighter : findChildren<TmwCustomHighLighter *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (highlighter->LanguageName() != kListedLanguage)
                continue;
            auto *item = new QListWidgetItem(highlighter->LanguageName(), lbLanguage);
            item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(highlighter));
        }
        lbLanguage->setCurrentRow(0);
    }
    lbLanguageClick();
}

void TfrmEnvOpts::lbLanguageClick()
{
    if (TmwCustomHighLighter *highlighter = SelectedHighlighter(lbLanguage)) {
        const QSignalBlocker blocker(lbElement);
        lbElement->clear();
        for (int i = 0; i < highlighter->AttrCount(); ++i)
            lbElement->addItem(QString::fromStdString(highlighter->Attribute(i).Name));
        lbElement->setCurrentRow(0);
    }
    lbElementClick();
}

void TfrmEnvOpts::lbElementClick()
{
    TmwCustomHighLighter *highlighter = SelectedHighlighter(lbLanguage);
    const int index = lbElement->currentRow();
    if (!highlighter || index < 0 || index >= highlighter->AttrCount())
        return;
    const TmwHighLightAttributes shown = highlighter->Attribute(index);
    // Showing an element must not rewrite it: halfway through, the grid would still hold the
    // previous element's cell on one side.
    FFilling = true;
    ColorGrid->SetForegroundIndex(TColorGrid::IndexOfColor(shown.Foreground));
    ColorGrid->SetBackgroundIndex(TColorGrid::IndexOfColor(shown.Background));
    cbBold->setChecked(shown.Style & fsBold);
    cbItalic->setChecked(shown.Style & fsItalic);
    cbUnderline->setChecked(shown.Style & fsUnderline);
    cbStrikeOut->setChecked(shown.Style & fsStrikeOut);
    FFilling = false;
}

void TfrmEnvOpts::ElementChange()
{
    if (FFilling)
        return;
    TmwCustomHighLighter *highlighter = SelectedHighlighter(lbLanguage);
    const int index = lbElement->currentRow();
    if (!highlighter || index < 0 || index >= highlighter->AttrCount())
        return;
    TmwHighLightAttributes value = highlighter->Attribute(index);
    value.Name = lbElement->item(index)->text().toStdString();
    // A side without a chosen cell (a colour outside the grid, such as clNone) keeps its colour.
    if (ColorGrid->ForegroundIndex() >= 0)
        value.Foreground = TColorGrid::ColorOf(ColorGrid->ForegroundIndex());
    if (ColorGrid->BackgroundIndex() >= 0)
        value.Background = TColorGrid::ColorOf(ColorGrid->BackgroundIndex());
    value.Style = 0;
    const std::pair<QCheckBox *, TFontStyle> styleBoxes[] = {
        {cbBold, fsBold}, {cbItalic, fsItalic}, {cbUnderline, fsUnderline}, {cbStrikeOut, fsStrikeOut}};
    for (const auto &[box, style] : styleBoxes)
        if (box->isChecked())
            value.Style |= style;
    highlighter->SetAttribute(index, value);
}

void TfrmEnvOpts::CopyAttributes(const TmwCustomHighLighter *source, TmwCustomHighLighter *target)
{
    for (int i = 0; i < source->AttrCount() && i < target->AttrCount(); ++i)
        target->SetAttribute(i, source->Attribute(i));
}

void TfrmEnvOpts::LoadFromMainForm()
{
    if (!MainForm)
        return;
    for (TmwCustomHighLighter *mainHighlighter : MainForm->Highlighters())
        if (TmwCustomHighLighter *own = ListedHighlighter(lbLanguage, mainHighlighter->LanguageName()))
            CopyAttributes(mainHighlighter, own);

    // Without a tab there is nothing to read: the store keeps what it holds.
    TMyMwCustomEdit *editor = MainForm->ActiveEditor();
    if (!editor)
        return;
    const TmwEditorOptions options = editor->Options();
    for (const OptionBox &row : kOptionBoxes)
        (this->*row.Box)->setChecked(options & row.Option);
    cbGutterVisible->setChecked(editor->GutterWidth() > 0);
    cbShowLineNumbers->setChecked(editor->GutterShowLineNumbers());
    cbxGutterSize->setCurrentText(QString::number(editor->GutterWidth()));
}

void TfrmEnvOpts::ApplyToMainForm()
{
    if (!MainForm)
        return;
    for (TmwCustomHighLighter *mainHighlighter : MainForm->Highlighters())
        if (TmwCustomHighLighter *own = ListedHighlighter(lbLanguage, mainHighlighter->LanguageName()))
            CopyAttributes(own, mainHighlighter);
    for (int i = 0; i < MainForm->PageCount(); ++i)
        ApplyEditorOptions(MainForm->EditorOfPage(i));
}

void TfrmEnvOpts::ApplyEditorOptions(TMyMwCustomEdit *editor)
{
    // One assignment of the whole set per box, so the editor sees each change on its own.
    for (const OptionBox &row : kOptionBoxes) {
        const TmwEditorOptions options = editor->Options();
        editor->SetOptions((this->*row.Box)->isChecked() ? options | row.Option : options & ~row.Option);
    }
    if (cbGutterVisible->isChecked()) {
        editor->SetGutterShowLineNumbers(cbShowLineNumbers->isChecked());
        editor->SetGutterWidth(StrToInt(cbxGutterSize->currentText().toStdString()));
    } else {
        editor->SetGutterWidth(0);
    }
}

void TfrmEnvOpts::btnOkClick()
{
    // A width that is no number must reach neither the editors nor the settings file, where it
    // would stop the next start's loading; whether the gutter is visible does not matter.
    try {
        StrToInt(cbxGutterSize->currentText().toStdString());
    } catch (const EConvertError &e) {
        ThePrompts().Error(this, QString::fromStdString(e.what()));
        PageControl1->setCurrentWidget(tsEditor);
        cbxGutterSize->setFocus();
        return;
    }
    ApplyToMainForm();
    accept();
}
