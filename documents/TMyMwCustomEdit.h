// The editor of one document tab: the editor control plus the document's file name.
#pragma once
#include "platform/TmwCustomEdit.h"

class TMyMwCustomEdit : public TmwCustomEdit {
    Q_OBJECT
public:
    using TmwCustomEdit::TmwCustomEdit;
    QString FileName; // full path; empty for an untitled document
};
