// Storage of the process-wide paths and error tables.
#include "app/Globals.h"

QString NsgmlsPath;
QString CatalogPath;
QString DeclarationPath;
QString InstallDir;
QString ErrorsFilePath;
QString BatchFilePath;

std::vector<std::string> ErrorLines(MaxErrorRows + 1);
std::vector<TErrorMessage> ErrorMessages(MaxErrorRows + 1);
int ErrorCount = 0;
