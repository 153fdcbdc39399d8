// The benchmark program: generates its inputs, then measures every figure against its baseline
// and prints one line per figure. `--child ...` runs one of its child modes instead.
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "bench/Bench.h"
#include "platform/TApplication.h"
#include "tests/TestSupport.h"
#include <QTemporaryDir>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);

    TApplication app(argc, argv);
    // Settings and program directory of its own; prompts answered without a dialog.
    TestEnvironment env;
    ScriptedPrompts prompts;
    QTemporaryDir scratch;
    const BenchInputs inputs = GenerateInputs(scratch.path());

    CreateApplicationWindows();
    ShowMainWindow();
    Settle();
    RunValidationFigures(inputs);
    RunOpenFigure(inputs);
    RunStyleFigures(inputs);
    RunEditingFigures(inputs);
    DestroyApplicationWindows();
    RunProcessFigures(inputs);
    return 0;
}
