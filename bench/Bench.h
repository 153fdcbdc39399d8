// Shared pieces of the benchmark program: the generated inputs, the alternating measurement,
// waiting for a paint, and the groups of figures.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

// The generated documents, all in one scratch directory.
struct BenchInputs {
    QString Dir;
    QString Html20mb;     // HTML 4.01, highlighting-heavy markup, ~20 MB
    QString Errors2mb;    // HTML 4.01, ~2 MB, 190 validation errors
    QString Small5kb;     // HTML 4.01, ~5 KB, a few validation errors
    QString Css20mb;
    QString Js20mb;
    static const char *FindWord(); // occurs once, at the very end of Html20mb
};
BenchInputs GenerateInputs(const QString &dir);

// One figure: `Rounds` rounds of ours then base (each returning milliseconds or MiB), after
// one untimed warm-up of each unless `Warmup` is false. Prints the figure's line, the medians.
struct Figure {
    const char *Name;
    std::function<double()> Ours, Base;
    int Rounds = 5;
    bool Warmup = true;
};
void RunFigure(const Figure &figure); // skipped when not wanted
// The figures named on the command line (all when none is named).
void SetWantedFigures(const QStringList &names);
bool FigureWanted(const char *name);
void PrintFigure(const char *name, double ours, double base);

// Milliseconds spent in `action`.
double TimeMs(const std::function<void()> &action);
// Runs `action`, then the event loop until `widget` has been painted once after it began;
// returns the milliseconds from the start of `action` to the end of that paint.
double TimeUntilPainted(QWidget *widget, const std::function<void()> &action);
// The same for the first paint of any widget `isTarget` accepts (for widgets `action` creates).
double TimeUntilPainted(const std::function<bool(QObject *)> &isTarget, const std::function<void()> &action);
// Resident memory of this process in MiB (VmRSS of /proc/self/status).
double ResidentMiB();
// Lets pending events (paints included) run, then waits until nothing is left.
void Settle();

// The groups of figures.
void RunValidationFigures(const BenchInputs &inputs);
void RunOpenFigure(const BenchInputs &inputs);      // open-20mb
void RunEditingFigures(const BenchInputs &inputs);  // type-20mb, find-20mb
void RunStyleFigures(const BenchInputs &inputs);    // style-html, style-css, style-js
void RunProcessFigures(const BenchInputs &inputs);  // memory-20mb, startup

// Child modes of this executable: `--child memory-ours FILE` prints "rss-mib N";
// `--child inputs DIR` writes the inputs into DIR.
int RunChild(int argc, char **argv);
