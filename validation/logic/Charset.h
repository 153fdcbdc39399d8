// The charset names offered for SP_ENCODING, and the scan that picks one from a document's
// saved bytes.
#pragma once
#include <string>
#include <vector>

// The 38 names in the order the scan tries them; entry 0 means "no encoding chosen".
const std::vector<std::string> &CharsetEntries();
const std::string &UnknownCharset(); // "<Unknown charset>", entry 0

// The first entry, in list order, found in the first line that holds "charset" or "encoding"
// and at least one entry; "<Unknown charset>" when no line qualifies; empty for an empty text.
// Searches are exact and case-sensitive, byte for byte.
std::string DetectCharsetInText(const std::string &bytes);
