// Extension matching against DefaultFilter patterns, and the Open/Save filter list.
#include "documents/logic/HighlighterFilters.h"

namespace {

// "*.htm" -> "htm", ".html" -> "html": everything up to and including the first ".".
std::string AfterFirstDot(const std::string &text)
{
    std::size_t dot = text.find('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

} // namespace

std::string UpperCaseAscii(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string ExtractFileExt(const std::string &path)
{
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return std::string();
    return path.substr(dot);
}

bool FilterMatchesExtension(const std::string &defaultFilter, const std::string &extension)
{
    const std::string ext = AfterFirstDot(UpperCaseAscii(extension));
    std::size_t bar = defaultFilter.find('|');
    if (bar == std::string::npos)
        return false;
    std::string patterns = defaultFilter.substr(bar + 1);
    bool matched = false;
    std::size_t pos = 0;
    // Each item ends at its ";"; the last ";" ends the list without an empty item after it.
    while (pos < patterns.size()) {
        std::size_t semicolon = patterns.find(';', pos);
        std::size_t end = semicolon == std::string::npos ? patterns.size() : semicolon;
        std::string item = UpperCaseAscii(AfterFirstDot(patterns.substr(pos, end - pos)));
        if (item == ext)
            matched = true;
        pos = semicolon == std::string::npos ? patterns.size() : semicolon + 1;
    }
    return matched;
}

std::string BuildFilterList(const std::vector<std::string> &defaultFilters)
{
    std::string filters, known;
    for (const std::string &filter : defaultFilters) {
        if (filter.empty())
            continue;
        if (!filters.empty())
            filters += '|';
        filters += filter;
        std::size_t bar = filter.find('|');
        known += (bar == std::string::npos ? filter : filter.substr(bar + 1)) + ';';
    }
    if (!filters.empty())
        filters += '|';
    return "All known files|" + known + "|" + filters + "All files (*.*)|*.*";
}
