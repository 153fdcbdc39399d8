// tagwarden_bench_minimal, the baseline of the process figures: the smallest Qt program with a
// QMainWindow holding a QsciScintilla.
//   startup      prints "shown" and quits once the window has been painted the first time
//   memory FILE  gives a bare editor the file's text, and prints "rss-mib N" once it is painted
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <Qsci/qsciscintilla.h>
#include <cstdio>
#include <cstring>

namespace {

class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(void (*then)()) : FThen(then) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !FDone) {
            FDone = true;
            QMetaObject::invokeMethod(qApp, FThen, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void (*FThen)();
    bool FDone = false;
};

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

} // namespace

int main(int argc, char **argv)
{
    const bool memory = argc >= 3 && std::strcmp(argv[1], "memory") == 0;
    if (!memory && !(argc >= 2 && std::strcmp(argv[1], "startup") == 0)) {
        std::fprintf(stderr, "usage: tagwarden_bench_minimal startup | memory FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (!memory) {
        QMainWindow window;
        window.setCentralWidget(new QsciScintilla);
        AfterFirstPaint filter([] {
            std::puts("shown");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        window.installEventFilter(&filter);
        window.show();
        return app.exec();
    }

    QMainWindow window;
    auto *editor = new QsciScintilla;
    editor->setUtf8(true);
    window.setCentralWidget(editor);
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    AfterFirstPaint filter([] {
        std::printf("rss-mib %.1f\n", ResidentMiB());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    editor->viewport()->installEventFilter(&filter);
    editor->setText(QString::fromUtf8(file.readAll()));
    return app.exec();
}
