// Process-wide paths and the error tables of the last validation, alive from start to exit.
#pragma once
#include "validation/logic/ErrorsFile.h"
#include <QString>
#include <vector>

extern QString NsgmlsPath;
extern QString CatalogPath;
extern QString DeclarationPath;
extern QString InstallDir;
extern QString ErrorsFilePath; // absolute, never empty once the main window exists
extern QString BatchFilePath;

constexpr int MaxErrorRows = 1000;
// Rows 1..ErrorCount are valid; index 0 is unused so row numbers read as they are counted.
extern std::vector<std::string> ErrorLines;
extern std::vector<TErrorMessage> ErrorMessages;
extern int ErrorCount;
