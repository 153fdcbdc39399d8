// Document files keep their bytes: valid UTF-8 is edited as UTF-8, anything else byte for byte
// (ISO-8859-1). Lines end at CR LF, a lone CR or a lone LF; a NUL byte ends the text.
#pragma once
#include <string>

enum class TextEncoding { Utf8, Latin1 };

struct DecodedDocument {
    std::string Utf8Text; // lines joined with '\n', no final line end
    TextEncoding Encoding = TextEncoding::Utf8;
    bool EndedAtNul = false; // the text was cut at a NUL byte
};

bool IsValidUtf8(const std::string &bytes);
DecodedDocument DecodeDocument(const std::string &bytes);

// Encodes the editor's text (lines joined by '\n') back to the document's bytes with CR LF
// after every line, the last one included. A character the encoding cannot hold switches the
// whole text to UTF-8 (encodingOut tells which was used); nothing is dropped.
std::string EncodeDocument(const std::string &utf8Text, TextEncoding encoding, TextEncoding *encodingOut = nullptr);
