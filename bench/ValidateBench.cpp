// validate-small and validate-errors: the validation command in the real main window until its
// list is filled, against the bare parser command with the same options started from here.
#include "app/Globals.h"
#include "app/TMainForm.h"
#include "bench/Bench.h"
#include "documents/TMyMwCustomEdit.h"
#include "validation/ValidationRun.h"
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QToolButton>
#include <cstdio>

namespace {

// The command validate.sh runs, split as /bin/sh would split it: its words with "$1" replaced
// by the document, and the variables it exports.
struct ParserCommand {
    QString Program;
    QStringList Arguments;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
};

QStringList ShellWords(const QString &line, const QString &document)
{
    QStringList words;
    QString word;
    bool inWord = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == '\'') {
            const int end = line.indexOf('\'', i + 1);
            word += line.mid(i + 1, end - i - 1);
            i = end;
            inWord = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (line.mid(i, 4) == "\"$1\"") {
            word += document;
            i += 3;
            inWord = true;
        } else if (c == ' ') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

ParserCommand ReadBatchFile(const QString &document)
{
    QFile file(BatchFilePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("bench: no %s", qPrintable(BatchFilePath));
    ParserCommand command;
    for (const QString &line : QString::fromLocal8Bit(file.readAll()).split('\n')) {
        if (line.startsWith("export ")) {
            const QString assignment = line.mid(7);
            const int eq = assignment.indexOf('=');
            const QStringList value = ShellWords(assignment.mid(eq + 1), document);
            command.Environment.insert(assignment.left(eq), value.value(0));
        } else if (line.startsWith("exec ")) {
            const QStringList words = ShellWords(line.mid(5), document);
            command.Program = words.value(0);
            command.Arguments = words.mid(1);
        }
    }
    return command;
}

double OursValidate(TMyMwCustomEdit *editor, int expectedRows)
{
    MainForm->PageControl->setCurrentWidget(editor->parentWidget());
    return TimeMs([&] {
        MainForm->Validate1Click(MainForm->ToolButton46);
        ValidationRun *run = MainForm->CurrentRun();
        if (!run || !run->IsRunning())
            qFatal("bench: the validation did not start");
        QEventLoop loop;
        // Connected after the window's own handler: this runs once the list is filled.
        QObject::connect(run, &ValidationRun::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (MainForm->ListBox1->count() != expectedRows) {
            std::fprintf(stderr, "bench: the list holds %d rows, not %d\n", MainForm->ListBox1->count(),
                         expectedRows);
            for (int i = 0; i < MainForm->ListBox1->count() && i < 5; ++i)
                std::fprintf(stderr, "bench:   %s\n", qPrintable(MainForm->ListBox1->item(i)->text()));
        }
    });
}

double BaseValidate(const ParserCommand &command)
{
    return TimeMs([&] {
        QProcess parser;
        parser.setProcessEnvironment(command.Environment);
        parser.setStandardOutputFile(QProcess::nullDevice());
        QEventLoop loop;
        QObject::connect(&parser, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&parser, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        parser.start(command.Program, command.Arguments);
        loop.exec();
        parser.readAllStandardError();
    });
}

void ValidationFigure(const char *name, const QString &path, int expectedRows, int rounds)
{
    if (!FigureWanted(name))
        return;
    MainForm->OpenDocument(path);
    auto *editor = MainForm->ActiveEditor();
    OursValidate(editor, expectedRows); // writes validate.sh, which the base then runs bare
    const ParserCommand command = ReadBatchFile(path);
    RunFigure({name, [&] { return OursValidate(editor, expectedRows); }, [&] { return BaseValidate(command); },
               rounds});
    MainForm->PageControl->setCurrentWidget(editor->parentWidget());
    MainForm->FileCloseExecute();
    Settle();
}

} // namespace

void RunValidationFigures(const BenchInputs &inputs)
{
    ValidationFigure("validate-small", inputs.Small5kb, 3, 15);
    ValidationFigure("validate-errors", inputs.Errors2mb, 190, 7);
}
