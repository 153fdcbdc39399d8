// Running validate.sh in the background. The script ends with `exec`, so the parser takes over
// the shell's process; the run also gets a process group of its own, so that stopping it at the
// time limit stops whatever a parser (or a stand-in script) has started as well.
#include "validation/ValidationRun.h"
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {
int &DefaultLimit()
{
    static int ms = 60000;
    return ms;
}
constexpr int kStderrKept = 4096;
} // namespace

void ValidationRun::SetDefaultTimeLimit(int ms) { DefaultLimit() = ms; }
int ValidationRun::DefaultTimeLimit() { return DefaultLimit(); }

ValidationRun::ValidationRun(QObject *parent) : QObject(parent), FTimeLimitMs(DefaultLimit())
{
    FTimer.setSingleShot(true);
    FProcess.setStandardOutputFile(QProcess::nullDevice()); // -s: the parser prints nothing worth keeping
    FProcess.setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(&FProcess, &QProcess::finished, this, &ValidationRun::OnProcessFinished);
    connect(&FProcess, &QProcess::errorOccurred, this, &ValidationRun::OnProcessError);
    // Drained as it comes, so a talkative script never blocks on a full pipe.
    connect(&FProcess, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray more = FProcess.readAllStandardError();
        if (FStderr.size() < kStderrKept)
            FStderr += more.left(kStderrKept - FStderr.size());
    });
    connect(&FTimer, &QTimer::timeout, this, &ValidationRun::OnTimeLimit);
}

ValidationRun::~ValidationRun()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
    FProcess.disconnect(this);
    KillGroup();
    FProcess.waitForFinished(2000);
}

void ValidationRun::Start(const QString &batchFile, const QString &document, const QString &errorsFile)
{
    FStarted = true;
    if (QFileInfo::exists(errorsFile) && !QFile::remove(errorsFile)) {
        FErrorText = QString("the old errors file %1 cannot be removed").arg(errorsFile);
        Finish(Outcome::FailedToStart);
        return;
    }
    FProcess.start("/bin/sh", {batchFile, document});
    if (FOutcome == Outcome::Running)
        FTimer.start(FTimeLimitMs);
}

void ValidationRun::OnProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    if (FOutcome != Outcome::Running)
        return;
    FTimer.stop();
    FStderr += FProcess.readAllStandardError().left(qMax(0, kStderrKept - int(FStderr.size())));
    FExitCode = exitCode;
    if (FStopping)
        Finish(Outcome::TimedOut);
    else
        Finish(status == QProcess::CrashExit ? Outcome::Crashed : Outcome::Exited);
}

void ValidationRun::OnProcessError(QProcess::ProcessError error)
{
    // Crashes and the like also end in finished(); only a failed start does not.
    if (error != QProcess::FailedToStart || FOutcome != Outcome::Running)
        return;
    FErrorText = FProcess.errorString();
    Finish(Outcome::FailedToStart);
}

void ValidationRun::OnTimeLimit()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
    FStopping = true;
    KillGroup();
}

void ValidationRun::KillGroup()
{
    const qint64 pid = FProcess.processId();
    if (pid <= 0)
        return;
    if (::kill(-pid_t(pid), SIGKILL) != 0)
        ::kill(pid_t(pid), SIGKILL); // not yet its own group leader
}

// Reported from the event loop, so that a start failing inside Start() reaches the caller
// only after Start() has returned, as every other outcome does.
void ValidationRun::Finish(Outcome outcome)
{
    FTimer.stop();
    FOutcome = outcome;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FReported = true;
            emit finished();
        },
        Qt::QueuedConnection);
}
