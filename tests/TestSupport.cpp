// Shared helpers of the test programs.
#include "tests/TestSupport.h"
#include "platform/Paths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

ScriptedPrompts::ScriptedPrompts() { SetPrompts(this); }
ScriptedPrompts::~ScriptedPrompts() { SetPrompts(nullptr); }

TModalResult ScriptedPrompts::Confirm(QWidget *, const QString &caption, const QString &text)
{
    Questions << caption + "|" + text;
    return Answers.isEmpty() ? TModalResult::Cancel : Answers.takeFirst();
}

void ScriptedPrompts::Notice(QWidget *, const QString &text) { Notices << text; }
void ScriptedPrompts::Error(QWidget *, const QString &text) { Errors << text; }

QStringList ScriptedPrompts::OpenFiles(QWidget *, const QString &, int &)
{
    return OpenAnswers.isEmpty() ? QStringList() : OpenAnswers.takeFirst();
}

QString ScriptedPrompts::SaveFile(QWidget *, const QString &, const QString &)
{
    return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
}

QString ScriptedPrompts::OpenFile(QWidget *, const QString &, const QString &)
{
    return OpenFileAnswers.isEmpty() ? QString() : OpenFileAnswers.takeFirst();
}

TestEnvironment::TestEnvironment()
{
    FOldXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", FConfig.path().toUtf8());
    QDir program(FProgram.path());
    // Link the build's Sp tree so the real parser and catalogs are found.
    QFile::link(BuildProgramDir() + "Sp", program.filePath("Sp"));
    OverrideProgramDir(ProgramDir());
}

TestEnvironment::~TestEnvironment()
{
    OverrideProgramDir(QString());
    if (FOldXdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", FOldXdg);
}

QString TestEnvironment::ConfigDir() const { return FConfig.path(); }
QString TestEnvironment::IniPath() const { return FConfig.path() + "/tagwarden.ini"; }
QString TestEnvironment::ProgramDir() const { return FProgram.path() + "/"; }
QString TestEnvironment::TempDir() const { return FScratch.path(); }
void TestEnvironment::WriteIni(const QByteArray &content) const { WriteFileBytes(IniPath(), content); }
QByteArray TestEnvironment::ReadIni() const { return ReadFileBytes(IniPath()); }

QString BuildProgramDir()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + "/";
}

QByteArray ReadFileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}
