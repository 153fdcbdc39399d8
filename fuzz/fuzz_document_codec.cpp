// Fuzzes the document codec: opening and saving an unedited file changes nothing but its line
// ends (CR LF after every line), a NUL ends the text, and decoding what was saved gives the
// same text again. Any UTF-8 text the editor holds survives saving and reopening.
#include "documents/logic/DocumentCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The bytes with every line end (CR LF, CR, LF) as CR LF and a CR LF after the last line.
// A file that is nothing but one line end is one empty line, which saves as an empty file.
std::string NormalisedLineEnds(const std::string &bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    if (out == "\r\n")
        out.clear();
    return out;
}

std::string Latin1ToUtf8(const std::string &bytes)
{
    std::string out;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void CheckRoundTrip(const std::string &bytes)
{
    const DecodedDocument doc = DecodeDocument(bytes);
    Check(IsValidUtf8(doc.Utf8Text));
    Check(doc.Utf8Text.find('\r') == std::string::npos);
    Check((doc.Encoding == TextEncoding::Utf8) == IsValidUtf8(bytes));

    TextEncoding used = doc.Encoding == TextEncoding::Utf8 ? TextEncoding::Latin1 : TextEncoding::Utf8;
    const std::string saved = EncodeDocument(doc.Utf8Text, doc.Encoding, &used);
    Check(used == doc.Encoding);
    Check(saved == NormalisedLineEnds(bytes));

    const DecodedDocument again = DecodeDocument(saved);
    Check(again.Utf8Text == doc.Utf8Text);
    Check(again.Encoding == doc.Encoding);
    Check(!again.EndedAtNul);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t nul = bytes.find('\0');
    const DecodedDocument doc = DecodeDocument(bytes);
    Check(doc.EndedAtNul == (nul != std::string::npos));
    if (nul != std::string::npos) {
        const DecodedDocument cut = DecodeDocument(bytes.substr(0, nul));
        Check(doc.Utf8Text == cut.Utf8Text && doc.Encoding == cut.Encoding && !cut.EndedAtNul);
        CheckRoundTrip(bytes.substr(0, nul));
    } else {
        CheckRoundTrip(bytes);
    }

    // The fuzz bytes as the editor's text (lines joined by '\n'): valid UTF-8 without CR comes
    // back unchanged in either encoding, and nothing is ever dropped from any text.
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Latin1}) {
        TextEncoding used = encoding;
        const std::string saved = EncodeDocument(bytes, encoding, &used);
        std::string withCrLf;
        for (char c : bytes)
            withCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        if (!bytes.empty())
            withCrLf += "\r\n";
        if (used == TextEncoding::Utf8)
            Check(saved == withCrLf);
        else
            Check(Latin1ToUtf8(saved) == withCrLf);
        if (IsValidUtf8(bytes) && bytes.find_first_of(std::string("\r\0", 2)) == std::string::npos &&
            (encoding == TextEncoding::Utf8 || used == TextEncoding::Utf8)) {
            const DecodedDocument reopened = DecodeDocument(saved);
            Check(reopened.Utf8Text == bytes);
        }
    }
    return 0;
}
