// The validation command: the twelve controls' handler, validate.sh and the start of the run.
#include "app/Globals.h"
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/ImageList.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "validation/ValidationRun.h"
#include "validation/logic/Charset.h"
#include "validation/logic/ParserCommand.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStatusBar>
#include <QToolButton>

namespace {
std::string Local(const QString &s) { return QFile::encodeName(s).toStdString(); }
QString FromLocal(const std::string &s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
} // namespace

void TMainForm::Validate1Click(QObject *sender)
{
    // The controls are disabled while a run is under way; this also holds for direct calls.
    if (FRun && FRun->IsRunning())
        return;

    const struct {
        QObject *Button, *Item;
        ValidationProfile Profile;
    } profiles[] = {
        {ToolButton46, Validate1, ValidationProfile::BySettings},
        {ToolButton48, ValidatebyHTML201, ValidationProfile::Html20},
        {ToolButton49, ValidatebyHTML321, ValidationProfile::Html32},
        {ToolButton50, ValidatebyHTML4011, ValidationProfile::Html401},
        {ToolButton51, ValidatebyXHTM101, ValidationProfile::Xhtml10},
        {ToolButton52, ValidatebyXHTM111, ValidationProfile::Xhtml11},
    };
    const ValidationProfile *profile = nullptr;
    for (const auto &row : profiles)
        if (sender && (sender == row.Button || sender == row.Item))
            profile = &row.Profile;
    TMyMwCustomEdit *editor = ActiveEditor();
    if (!profile || !editor)
        return;

    // The parser reads the saved file; an Untitled document would leave it reading stdin.
    if (editor->FileName.isEmpty()) {
        ThePrompts().Notice(this, "This document has not been saved yet. Save it first: the "
                                  "validation checks the saved file.");
        return;
    }
    const QString document = QFileInfo(editor->FileName).absoluteFilePath();
    if (!QFileInfo(document).isFile()) {
        ThePrompts().Error(this, QString("The file %1 does not exist any more, so it cannot be "
                                         "validated. Save the document again first.")
                                     .arg(document));
        return;
    }

    if (Charsetencodingautodetection1->isChecked())
        DetectCharset();

    editor->BookMarkOptions.BookmarkImages = &ImageList();
    editor->BookMarkOptions.EnableKeys = true;
    editor->BookMarkOptions.GlyphsVisible = true;
    editor->BookMarkOptions.LeftMargin = 2;
    editor->BookMarkOptions.Xoffset = 12;

    const QString parser = ExistingAbsolutePath(NsgmlsPath);
    if (parser.isEmpty()) {
        FRunEditor = editor;
        FailValidation(QString("The parser %1 was not found. Set its path under Settings, "
                               "Directories.")
                           .arg(NsgmlsPath));
        return;
    }
    if (!QFileInfo(parser).isExecutable() || QFileInfo(parser).isDir()) {
        FRunEditor = editor;
        FailValidation(QString("The parser %1 cannot be run: it is not an executable file.").arg(parser));
        return;
    }

    QString catalog = CatalogPath, declaration = DeclarationPath;
    if (*profile != ValidationProfile::BySettings) {
        const ProfileFiles files = ProfileFilesOf(*profile);
        catalog = FromLocal(JoinInstallPath(Local(InstallDir), files.Catalog));
        declaration = files.Declaration.empty()
                          ? QString()
                          : FromLocal(JoinInstallPath(Local(InstallDir), files.Declaration));
    }
    const std::string command =
        BuildParserCommand(Local(parser), Local(ExistingAbsolutePath(catalog)),
                           Local(ExistingAbsolutePath(declaration)), Local(ErrorsFilePath));
    if (!WriteBatchFile(BatchFilePath, FromLocal(command)))
        return;

    FRunEditor = editor;
    FRunDocument = document;
    FRunParser = parser;
    FRunEncoding = CharsetForParser();
    RunBatchFile(BatchFilePath, document);
}

QString TMainForm::CharsetForParser() const
{
    const QString text = ComboBox1->currentText();
    if (!Setcharsetbeforevalidation1->isChecked() || text.isEmpty() ||
        text.toStdString() == UnknownCharset())
        return QString();
    return text;
}

// validate.sh is replaced whole or not at all. The parser line is written behind `exec`, so that
// the parser becomes the process the run watches and stops; the log shows it without, as a
// line to paste into a terminal.
bool TMainForm::WriteBatchFile(const QString &batchFile, const QString &command)
{
    const std::string text = BatchFileText("exec " + Local(command), Setcharsetbeforevalidation1->isChecked(),
                                           ComboBox1->currentText().toStdString());
    QSaveFile file(batchFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit()) {
        ThePrompts().Error(this, QString("Cannot write %1: %2").arg(batchFile, file.errorString()));
        return false;
    }
    Memo1->appendPlainText(command);
    return true;
}

void TMainForm::RunBatchFile(const QString &batchFile, const QString &document)
{
    Memo1->appendPlainText(
        FromLocal("/bin/sh " + ShellQuote(Local(batchFile)) + " " + ShellQuote(Local(document))));
    delete FRun;
    FRun = new ValidationRun(this);
    connect(FRun, &ValidationRun::finished, this, &TMainForm::OnRunFinished);
    SetValidationControlsEnabled(false);
    StatusBar->showMessage(QString("Validating %1 ...").arg(ExtractFileName(document)));
    FRun->Start(batchFile, document, ErrorsFilePath);
}

void TMainForm::SetValidationControlsEnabled(bool enabled)
{
    for (QAction *item : {Validate1, ValidatebyHTML201, ValidatebyHTML321, ValidatebyHTML4011, ValidatebyXHTM101,
                          ValidatebyXHTM111})
        item->setEnabled(enabled);
    for (QToolButton *button : {ToolButton46, ToolButton48, ToolButton49, ToolButton50, ToolButton51, ToolButton52})
        button->setEnabled(enabled);
}
