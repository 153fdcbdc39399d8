// Fuzzes the charset scan of a document's saved bytes: it always answers one of the names it
// offers, the name it finds stands on a line about a charset or encoding, and nothing after
// the end-of-text character 26 counts.
#include "validation/logic/Charset.h"
#include "validation/logic/ErrorsFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool AboutCharset(const std::string &line)
{
    return line.find("charset") != std::string::npos || line.find("encoding") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::string found = DetectCharsetInText(bytes);
    const std::vector<std::string> &entries = CharsetEntries();

    if (bytes.empty() || bytes[0] == '\x1A') {
        Check(found.empty());
        return 0;
    }
    Check(std::find(entries.begin(), entries.end(), found) != entries.end());

    bool qualifies = false; // some line names a charset and holds an entry
    bool foundOnQualifyingLine = false;
    for (const std::string &line : SplitTextLines(bytes)) {
        if (!AboutCharset(line))
            continue;
        for (const std::string &entry : entries)
            qualifies = qualifies || line.find(entry) != std::string::npos;
        foundOnQualifyingLine = foundOnQualifyingLine || line.find(found) != std::string::npos;
    }
    Check(qualifies == (found != UnknownCharset() || foundOnQualifyingLine));
    if (found != UnknownCharset())
        Check(foundOnQualifyingLine);

    // Nothing after character 26 is text.
    if (bytes.find('\x1A') == std::string::npos)
        Check(DetectCharsetInText(bytes + "\x1A" + "charset=utf-8 encoding=\"big5\"") == found);
    return 0;
}
