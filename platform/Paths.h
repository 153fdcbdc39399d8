// Where things are on this system: the program directory and the settings file.
#pragma once
#include <QString>

// Directory of the running executable with a trailing "/".
QString ProgramDir();
// Tests run several programs side by side; each may point the program directory elsewhere.
void OverrideProgramDir(const QString &dir);
// "tagwarden.ini" in $XDG_CONFIG_HOME, or ~/.config when that is unset.
QString SettingsFilePath();
// The file-name part of a path (after the last "/").
QString ExtractFileName(const QString &path);
// The absolute path of an existing file; empty for a missing file and for an empty path.
QString ExistingAbsolutePath(const QString &path);
