// Editor text with the selection written into it, for readable test tables: '^' marks the
// anchor and '|' the caret; a lone '|' is the caret with nothing selected.
//   "foo ^bar| baz"  "bar" selected, caret at its end
//   "foo |bar^ baz"  the same selection made backward, caret at its start
#pragma once
#include "platform/TmwCustomEdit.h"
#include <QString>

namespace markers {

inline long BytePos(const QString &text, int charIndex) { return text.left(charIndex).toUtf8().size(); }

inline int CharIndex(const QByteArray &utf8, long pos) { return QString::fromUtf8(utf8.left(int(pos))).size(); }

// Sets the editor's text and selection from marked text.
inline void Load(TmwCustomEdit &editor, const QString &marked)
{
    QString plain;
    int anchor = -1, caret = -1;
    for (const QChar c : marked) {
        if (c == QLatin1Char('^'))
            anchor = plain.size();
        else if (c == QLatin1Char('|'))
            caret = plain.size();
        else
            plain += c;
    }
    if (caret < 0)
        caret = 0;
    if (anchor < 0)
        anchor = caret;
    editor.setText(plain);
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(BytePos(plain, anchor)),
                         BytePos(plain, caret));
}

// The editor's text with its selection marked as Load reads it.
inline QString Show(const TmwCustomEdit &editor)
{
    const QString plain = editor.text();
    const QByteArray utf8 = plain.toUtf8();
    const int anchor = CharIndex(utf8, editor.SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
    const int caret = CharIndex(utf8, editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    QString marked = plain;
    if (anchor == caret)
        return marked.insert(caret, QLatin1Char('|'));
    if (anchor > caret)
        return marked.insert(anchor, QLatin1Char('^')).insert(caret, QLatin1Char('|'));
    return marked.insert(caret, QLatin1Char('|')).insert(anchor, QLatin1Char('^'));
}

} // namespace markers
