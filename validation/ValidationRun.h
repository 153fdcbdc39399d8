// One run of validate.sh on a document: started through QProcess without a shell-parsed
// string, watched asynchronously, stopped at a time limit, with every way it can end kept apart.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

class ValidationRun : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Running,
        FailedToStart, // /bin/sh could not be started, or the old errors file could not be removed
        Crashed,       // ended by a signal it did not get from us
        TimedOut,      // stopped by us at the time limit
        Exited,        // ended on its own; see ExitCode()
    };

    explicit ValidationRun(QObject *parent = nullptr);
    ~ValidationRun() override; // stops a run still going, children included

    // Runs `/bin/sh batchFile document` after removing errorsFile, so an old file can never
    // pass for this run's result. `finished` follows once, also when the start fails.
    void Start(const QString &batchFile, const QString &document, const QString &errorsFile);
    // True from Start() until `finished` has been emitted.
    bool IsRunning() const { return FStarted && !FReported; }

    Outcome outcome() const { return FOutcome; }
    int ExitCode() const { return FExitCode; }
    QString ErrorText() const { return FErrorText; } // why the start failed
    QByteArray StandardError() const { return FStderr; } // the first few KB the script wrote
    int TimeLimit() const { return FTimeLimitMs; }

    // The limit given to runs created from now on (60 s unless changed; tests shorten it).
    static void SetDefaultTimeLimit(int ms);
    static int DefaultTimeLimit();

signals:
    void finished();

private:
    void OnProcessFinished(int exitCode, QProcess::ExitStatus status);
    void OnProcessError(QProcess::ProcessError error);
    void OnTimeLimit();
    void KillGroup();
    void Finish(Outcome outcome);

    QProcess FProcess;
    QTimer FTimer;
    Outcome FOutcome = Outcome::Running;
    bool FStarted = false;
    bool FStopping = false; // the time limit killed it
    bool FReported = false;
    int FExitCode = -1;
    int FTimeLimitMs;
    QString FErrorText;
    QByteArray FStderr;
};
