// The benchmark program: generates its inputs, then measures every figure against its baseline
// and prints one line per figure. `--child ...` runs one of its child modes instead.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "bench/Bench.h"
#include "platform/TApplication.h"
#include "tests/TestSupport.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstring>

int main(int argc, char **argv)
{
    // Measured without a desktop unless told otherwise; the child processes inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);

    TApplication app(argc, argv);
    SetWantedFigures(QCoreApplication::arguments().mid(1)); // e.g. `tagwarden_bench open-20mb startup`
    // Settings and program directory of its own; prompts answered without a dialog.
    TestEnvironment env;
    ScriptedPrompts prompts;
    QTemporaryDir scratch;
    const BenchInputs inputs = GenerateInputs(scratch.path());

    CreateApplicationWindows();
    ShowMainWindow();
    Settle();
    if (FigureWanted("validate-small") || FigureWanted("validate-errors"))
        RunValidationFigures(inputs);
    if (FigureWanted("open-20mb"))
        RunOpenFigure(inputs);
    RunStyleFigures(inputs);
    if (FigureWanted("type-20mb") || FigureWanted("find-20mb"))
        RunEditingFigures(inputs);
    DestroyApplicationWindows();
    RunProcessFigures(inputs);
    return 0;
}
