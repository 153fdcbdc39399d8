// The end of a validation run: how it ended, the errors file read into the error table, and the
// editor columns of the diagnostics.
#include "app/Globals.h"
#include <climits>
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "documents/logic/DocumentCodec.h"
#include "platform/Prompts.h"
#include "validation/ValidationRun.h"
#include "validation/logic/ErrorsFile.h"
#include "validation/logic/ParserColumns.h"
#include "validation/logic/ParserCommand.h"
#include <QFile>
#include <QListWidget>
#include <QStatusBar>

namespace {
// onsgmls starts each diagnostic with its own path and the document's, as it was given them:
//   /opt/tw/Sp/bin/nsgmls:/home/ann/a b:1/doc.html:5:15:E: element "BLINK" undefined
// A file name may hold ':', ": ", "E: " and even line ends, so both paths are replaced by
// tokens before the lines are cut and read, and put back into the messages afterwards.
const std::string kDocumentToken = "\x1F" "D\x1F";
const std::string kParserToken = "\x1F" "P\x1F";

void ReplaceAll(std::string &text, const std::string &from, const std::string &to)
{
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool IsBlank(const std::string &line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

bool StartsWithUtf16Mark(const std::string &bytes)
{
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// The document as the parser read it: its lines as the editor holds them, and its encoding.
struct SavedDocument {
    std::string Text;                 // as the editor holds it, lines joined by '\n'
    std::vector<std::size_t> Starts;  // where each line begins in Text
    bool IsUtf8 = true;
    std::string Head; // the first bytes, where an XML declaration would be

    std::size_t LineCount() const { return Starts.size(); }
    std::string Line(std::size_t index) const
    {
        const std::size_t start = Starts[index];
        const std::size_t end = index + 1 < Starts.size() ? Starts[index + 1] - 1 : Text.size();
        return Text.substr(start, end - start);
    }
};

SavedDocument ReadSavedDocument(const QString &path, const TMyMwCustomEdit *editor)
{
    SavedDocument doc;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const std::string bytes = file.readAll().toStdString();
        DecodedDocument decoded = DecodeDocument(bytes);
        doc.IsUtf8 = decoded.Encoding == TextEncoding::Utf8;
        doc.Head = bytes.substr(0, 4096);
        doc.Text = std::move(decoded.Utf8Text);
    } else if (editor) {
        // Gone since the run began: the editor's text is the nearest thing left.
        doc.IsUtf8 = editor->Encoding() == TextEncoding::Utf8;
        doc.Text = editor->text().toStdString();
    }
    doc.Starts.push_back(0);
    for (std::size_t at = doc.Text.find('\n'); at != std::string::npos; at = doc.Text.find('\n', at + 1))
        doc.Starts.push_back(at + 1);
    return doc;
}
} // namespace

bool TMainForm::ReadErrorsFile(int &diagnostics)
{
    diagnostics = 0;
    QFile file(ErrorsFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::string bytes = file.readAll().toStdString();
    const std::string document = QFile::encodeName(FRunDocument).toStdString();
    const std::string parser = QFile::encodeName(FRunParser).toStdString();
    const bool longerFirst = document.size() >= parser.size();
    auto tokenize = [&](std::string &text) {
        ReplaceAll(text, longerFirst ? document : parser, longerFirst ? kDocumentToken : kParserToken);
        ReplaceAll(text, longerFirst ? parser : document, longerFirst ? kParserToken : kDocumentToken);
    };
    if (!StartsWithUtf16Mark(bytes))
        tokenize(bytes); // before decoding, while the paths are still the bytes they were given as
    std::string text = DecodeErrorsFile(bytes, FRunEncoding.toStdString());
    tokenize(text); // after it, for a file written in UTF-16

    const SavedDocument saved = ReadSavedDocument(FRunDocument, FRunEditor);
    const std::string parserEncoding = EffectiveParserEncoding(FRunEncoding.toStdString(), saved.Head);
    const std::string documentPosition = kDocumentToken + ":";

    std::fill(ErrorLines.begin(), ErrorLines.end(), std::string());
    FErrorColumns.assign(MaxErrorRows + 1, 0);
    ErrorCount = 0;
    ParseFailed = false;
    for (const std::string &line : SplitTextLines(text)) {
        // Only diagnostics are rows: blank lines anywhere in the file are not.
        if (IsBlank(line))
            continue;
        ++diagnostics;
        if (ErrorCount == MaxErrorRows)
            continue;
        const int row = ++ErrorCount;
        const ErrorPosition position = ParseErrorPosition(line);
        ParseFailed = position.ParseFailed;
        std::string raw = line;
        std::string message = ExtractMessageText(line);
        for (std::string *text : {&raw, &message}) {
            ReplaceAll(*text, kDocumentToken, QFile::decodeName(QByteArray::fromStdString(document)).toStdString());
            ReplaceAll(*text, kParserToken, QFile::decodeName(QByteArray::fromStdString(parser)).toStdString());
        }
        ErrorLines[size_t(row)] = raw; // the line as the parser wrote it, paths and all
        ErrorMessages[size_t(row)] = {message, position.Line, position.Column};
        // onsgmls gives the number of characters before the place it means ("1:0" is a line's
        // start), so the caret goes before character Column + 1. Places in the document are
        // counted in the editor's characters; those in a DTD or catalog are left as they are.
        // A junk column of INT_MAX stays where it is rather than overflowing.
        const int after = position.Column < INT_MAX ? position.Column + 1 : INT_MAX;
        int column = after;
        if (line.find(documentPosition) != std::string::npos && position.Line >= 1 &&
            size_t(position.Line) <= saved.LineCount() && position.Column >= 0)
            column = EditorColumnForParserColumn(saved.Line(size_t(position.Line - 1)), saved.IsUtf8,
                                                 parserEncoding, after);
        FErrorColumns[size_t(row)] = column;
    }
    return true;
}

void TMainForm::OnRunFinished()
{
    ValidationRun *run = FRun;
    SetValidationControlsEnabled(true);
    StatusBar->clearMessage();
    const QString stderrText = QString::fromLocal8Bit(run->StandardError()).trimmed();
    const QString said = stderrText.isEmpty() ? QString() : "\n\n" + stderrText;
    switch (run->outcome()) {
    case ValidationRun::Outcome::Running:
    case ValidationRun::Outcome::Exited:
        break;
    case ValidationRun::Outcome::FailedToStart:
        FailValidation(QString("The validation of %1 could not be started: %2.").arg(FRunDocument, run->ErrorText()));
        return;
    case ValidationRun::Outcome::Crashed:
        FailValidation(QString("The parser %1 crashed while validating %2.").arg(FRunParser, FRunDocument) + said);
        return;
    case ValidationRun::Outcome::TimedOut:
        FailValidation(QString("The parser %1 did not finish validating %2 within %3 seconds and was stopped.")
                           .arg(FRunParser, FRunDocument)
                           .arg(run->TimeLimit() / 1000.0));
        return;
    }

    int diagnostics = 0;
    if (!ReadErrorsFile(diagnostics)) {
        FailValidation(QString("The parser %1 ended with exit status %2 and left no errors file %3.")
                           .arg(FRunParser)
                           .arg(run->ExitCode())
                           .arg(ErrorsFilePath) +
                       said);
        return;
    }
    if (diagnostics == 0 && ClassifyExit(run->ExitCode(), false) != ParserOutcome::Clean) {
        FailValidation(QString("The parser %1 ended with exit status %2 while validating %3 and reported "
                               "no diagnostics.")
                           .arg(FRunParser)
                           .arg(run->ExitCode())
                           .arg(FRunDocument) +
                       said);
        return;
    }
    if (!FRunEditor) {
        // The validated tab was closed during the run: its result has nowhere to go.
        ErrorCount = 0;
        ListBox1->clear();
        DisableErrorNavigation();
        StatusBar->showMessage("The validated document was closed; its validation result was dropped.", 10000);
        return;
    }
    PresentErrors(FRunEditor);
    if (diagnostics > MaxErrorRows)
        ThePrompts().Notice(this, QString("The parser reported %1 diagnostics; the list shows the first %2.")
                                      .arg(diagnostics)
                                      .arg(MaxErrorRows));
}

// A run that gave no result leaves nothing of an older one behind, and never congratulates.
void TMainForm::FailValidation(const QString &message)
{
    ErrorCount = 0;
    ParseFailed = false;
    ListBox1->clear();
    if (FRunEditor) {
        FRunEditor->ClearMarks();
        FRunEditor->Invalidate();
    }
    DisableErrorNavigation();
    ThePrompts().Error(this, message);
}
