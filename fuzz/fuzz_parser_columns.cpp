// Fuzzes the mapping of parser columns to editor columns: never a crash, and sane results for
// every column: columns <= 0 kept, the editor column never falling as the parser column grows,
// one more per column past the line's end, and the identity where parser and editor count the
// same characters (bytes of a byte-for-byte document, characters of valid UTF-8).
#include "documents/logic/DocumentCodec.h"
#include "validation/logic/Charset.h"
#include "validation/logic/ParserColumns.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool IsXml(const std::string &name)
{
    return name.size() == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider fdp(data, size);
    std::vector<std::string> names = CharsetEntries();
    names.insert(names.end(), {"", "UTF-8", "Shift_JIS", "utf-16", "XML", "EUC-JP"});
    const bool documentIsUtf8 = fdp.ConsumeBool();
    std::string encoding = fdp.ConsumeBool() ? fdp.ConsumeRandomLengthString(16)
                                             : names[fdp.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
    // Long lines add nothing but time: every column costs a pass over the line.
    const std::string line = fdp.ConsumeRandomLengthString(300);

    // The encoding the parser follows, from the document's head for "xml".
    const std::string effective = EffectiveParserEncoding(encoding, line);
    if (!IsXml(encoding))
        Check(effective == encoding);
    (void)ParserDecodingOf(effective);

    for (int column : {0, -1, INT_MIN})
        Check(EditorColumnForParserColumn(line, documentIsUtf8, effective, column) == column);

    const ParserDecoding decoding = ParserDecodingOf(effective);
    const bool sameCount = IsValidUtf8(line) &&
                           ((!documentIsUtf8 && decoding == ParserDecoding::Bytes) ||
                            (documentIsUtf8 && decoding == ParserDecoding::Utf8 && line.compare(0, 3, "\xEF\xBB\xBF") != 0));
    // Every column near the start and the end of the line, a spread in between.
    const int length = static_cast<int>(line.size());
    std::set<int> columns;
    for (int c = 1; c <= 40; ++c)
        columns.insert(c);
    for (int c = std::max(1, length - 40); c <= length + 3; ++c)
        columns.insert(c);
    for (int c = 1; c <= length; c += 1 + length / 40)
        columns.insert(c);
    int previous = 0;
    int previousColumn = 0;
    for (int column : columns) {
        const int editor = EditorColumnForParserColumn(line, documentIsUtf8, effective, column);
        Check(editor >= 1 && editor >= previous);
        if (previousColumn > length)
            Check(editor - previous == column - previousColumn); // past the end by as much as the parser said
        if (sameCount)
            Check(editor == column);
        previous = editor;
        previousColumn = column;
    }
    // The largest column an errors file can hold stays a valid number.
    for (int column : {INT_MAX, INT_MAX - 1, INT_MAX / 2})
        Check(EditorColumnForParserColumn(line, documentIsUtf8, effective, column) >= previous);
    return 0;
}
