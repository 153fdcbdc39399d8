// Program directory, settings file location and small path helpers.
#include "platform/Paths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &OverriddenDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString ProgramDir()
{
    if (!OverriddenDir().isEmpty())
        return OverriddenDir();
    // The executable's resolved location, so a link in /usr/bin still finds Sp/ beside the program.
    QString dir = QFileInfo(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()).absolutePath();
    if (!dir.endsWith('/'))
        dir += '/';
    return dir;
}

void OverrideProgramDir(const QString &dir)
{
    OverriddenDir() = dir.isEmpty() || dir.endsWith('/') ? dir : dir + '/';
}

QString SettingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/tagwarden.ini";
}

QString ExtractFileName(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString ExistingAbsolutePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QFileInfo info(path);
    if (!info.exists())
        return QString();
    return info.absoluteFilePath();
}
