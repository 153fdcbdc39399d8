// Highlighter choice by file extension and the file dialogs' filter list, both worked out
// from the highlighters' DefaultFilter texts ("description|*.a;*.b").
#pragma once
#include <string>
#include <vector>

// Upper-cases the letters a to z; every other byte stays.
std::string UpperCaseAscii(std::string text);
// The text from the last "." on, the dot included, when no "/" follows it; otherwise empty.
std::string ExtractFileExt(const std::string &path);
// Whether one pattern of the filter's list has the extension (".htm", any case). An empty
// item (";;") matches an empty extension; "*.*" matches nothing.
bool FilterMatchesExtension(const std::string &defaultFilter, const std::string &extension);
// "All known files|<every pattern>;|<each non-empty filter>|All files (*.*)|*.*".
std::string BuildFilterList(const std::vector<std::string> &defaultFilters);
