// Parser columns to editor columns. onsgmls counts a column as the 1-based position of a
// character on its line (a tab is one character), in characters of the encoding it was told;
// the editor holds the line as UTF-8, one character per byte for a document kept byte for byte.
#pragma once
#include <string>

// How onsgmls cuts a line's bytes into characters for an SP_ENCODING name.
enum class ParserDecoding {
    Bytes,    // no name, a single-byte name, or one this onsgmls does not know
    Utf8,     // "utf-8", "xml" without a declaration
    Euc,      // "euc-jp", "euc-kr", "euc-cn", "cn-gb", "gb2312"
    Big5,     // "big5", "cn-big5"
    ShiftJis, // "sjis", "shift_jis"
    Utf16,    // "unicode", "utf-16": broken in OpenSP 1.5.2 on Linux, no usable columns
};

// Names are compared without regard to case, as onsgmls does.
ParserDecoding ParserDecodingOf(const std::string &spEncoding);

// With SP_ENCODING "xml" the parser follows the document's XML declaration; this gives the
// name it follows ("utf-8" without one; an unknown declared name also reads as UTF-8).
// Any other SP_ENCODING comes back unchanged.
std::string EffectiveParserEncoding(const std::string &spEncoding, const std::string &documentHead);

// The 1-based character column in the editor's line for the parser's column on it. Columns
// past the line's end stay past it by as much (the editor clamps); a column <= 0 is kept.
int EditorColumnForParserColumn(const std::string &lineUtf8, bool documentIsUtf8,
                                const std::string &spEncoding, int parserColumn);
