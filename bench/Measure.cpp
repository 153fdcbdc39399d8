// Measuring: ours and base alternate round by round after one warm-up each, and the median of
// each side is printed. Paint-bound figures run the event loop until the paint has happened.
#include "bench/Bench.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QStringList &Wanted()
{
    static QStringList names;
    return names;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Watches every paint event of the application; the first one on a target widget ends the wait
// once it has been handled (a queued call runs after the whole paint pass).
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<bool(QObject *)> isTarget) : FIsTarget(std::move(isTarget))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !FSeen && FIsTarget(watched)) {
            FSeen = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    FElapsed = FTimer ? FTimer->nsecsElapsed() / 1e6 : 0;
                    FDone = true;
                    if (FLoop.isRunning())
                        FLoop.quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

    double Run(const std::function<void()> &action)
    {
        QElapsedTimer timer;
        FTimer = &timer;
        timer.start();
        action();
        if (!FDone) {
            QTimer::singleShot(120000, &FLoop, [this] {
                std::fprintf(stderr, "bench: no paint within 120 s\n");
                FLoop.quit();
            });
            FLoop.exec();
        }
        FTimer = nullptr;
        return FElapsed;
    }

private:
    std::function<bool(QObject *)> FIsTarget;
    QEventLoop FLoop;
    QElapsedTimer *FTimer = nullptr;
    bool FSeen = false, FDone = false;
    double FElapsed = 0;
};

} // namespace

void PrintFigure(const char *name, double ours, double base)
{
    std::printf("bench: %s ours=%.1f base=%.1f ratio=%.2f\n", name, ours, base, base > 0 ? ours / base : 0.0);
    std::fflush(stdout);
}

void SetWantedFigures(const QStringList &names) { Wanted() = names; }
bool FigureWanted(const char *name) { return Wanted().isEmpty() || Wanted().contains(QLatin1String(name)); }

void RunFigure(const Figure &figure)
{
    if (!FigureWanted(figure.Name))
        return;
    std::fprintf(stderr, "bench: measuring %s ...\n", figure.Name);
    if (figure.Warmup) {
        figure.Ours();
        figure.Base();
    }
    std::vector<double> ours, base;
    for (int round = 0; round < figure.Rounds; ++round) {
        ours.push_back(figure.Ours());
        base.push_back(figure.Base());
    }
    std::fprintf(stderr, "bench: %s rounds ours:", figure.Name);
    for (double v : ours)
        std::fprintf(stderr, " %.1f", v);
    std::fprintf(stderr, " base:");
    for (double v : base)
        std::fprintf(stderr, " %.1f", v);
    std::fprintf(stderr, "\n");
    PrintFigure(figure.Name, Median(ours), Median(base));
}

double TimeMs(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

double TimeUntilPainted(const std::function<bool(QObject *)> &isTarget, const std::function<void()> &action)
{
    PaintWatcher watcher(isTarget);
    return watcher.Run(action);
}

double TimeUntilPainted(QWidget *widget, const std::function<void()> &action)
{
    return TimeUntilPainted([widget](QObject *o) { return o == widget; }, action);
}

double ResidentMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::sendPostedEvents();
    }
}
