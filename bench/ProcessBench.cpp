// memory-20mb and startup, measured in child processes: this program in its child mode (the
// real main window opening the document), the real tagwarden executable, and the minimal Qt
// program tagwarden_bench_minimal as the baseline of both.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "bench/Bench.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/TApplication.h"
#include "tests/TestSupport.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

QString Beside(const QString &name) { return QCoreApplication::applicationDirPath() + "/" + name; }

// Starts a program and returns the milliseconds until it printed a line starting with
// `prefix`, and that line; the program is then waited for.
double RunChildUntil(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                     const QByteArray &prefix, QByteArray *line)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(program, args);
    QByteArray out;
    double ms = -1;
    while (ms < 0 && child.waitForReadyRead(120000)) {
        out += child.readAllStandardOutput();
        for (const QByteArray &l : out.split('\n'))
            if (l.startsWith(prefix)) {
                ms = timer.nsecsElapsed() / 1e6;
                if (line)
                    *line = l;
            }
    }
    child.waitForFinished(60000);
    if (ms < 0)
        qFatal("bench: %s %s printed no \"%s\"", qPrintable(program), qPrintable(args.join(' ')),
               prefix.constData());
    return ms;
}

double ChildMemory(const QString &program, const QStringList &args)
{
    QByteArray line;
    RunChildUntil(program, args, QProcessEnvironment::systemEnvironment(), "rss-mib ", &line);
    return line.mid(8).toDouble();
}

} // namespace

void RunProcessFigures(const BenchInputs &inputs)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString minimal = Beside("tagwarden_bench_minimal");
    RunFigure({"memory-20mb", [&] { return ChildMemory(self, {"--child", "memory-ours", inputs.Html20mb}); },
               [&] { return ChildMemory(minimal, {"memory", inputs.Html20mb}); }, 5, false});

    // The real program with a settings folder of its own, so the user's settings play no part.
    QTemporaryDir config;
    QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
    ours.insert("XDG_CONFIG_HOME", config.path());
    ours.insert("TAGWARDEN_EXIT_AFTER_SHOW", "1");
    const QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    RunFigure({"startup", [&] { return RunChildUntil(Beside("tagwarden"), {}, ours, "shown", nullptr); },
               [&] { return RunChildUntil(minimal, {"startup"}, base, "shown", nullptr); }, 15});
}

// `--child memory-ours FILE`: the main window opens FILE; once the editor has been painted the
// resident memory is printed.
// `--child inputs DIR` only writes the inputs into DIR (to look at them or to profile with them).
int RunChild(int argc, char **argv)
{
    if (argc >= 4 && std::strcmp(argv[2], "inputs") == 0) {
        GenerateInputs(QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (argc < 4 || std::strcmp(argv[2], "memory-ours") != 0) {
        std::fprintf(stderr, "usage: tagwarden_bench --child memory-ours FILE | --child inputs DIR\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[3]);
    TApplication app(argc, argv);
    TestEnvironment env;
    ScriptedPrompts prompts;
    CreateApplicationWindows();
    ShowMainWindow();
    Settle();
    TimeUntilPainted(
        [&](QObject *o) {
            auto *editor = o ? qobject_cast<TMyMwCustomEdit *>(o->parent()) : nullptr;
            return editor && editor->viewport() == o && editor->FileName == path;
        },
        [&] { MainForm->OpenDocument(path); });
    Settle();
    std::printf("rss-mib %.1f\n", ResidentMiB());
    std::fflush(stdout);
    if (auto *editor = MainForm->ActiveEditor())
        editor->SetModified(false);
    DestroyApplicationWindows();
    return 0;
}
