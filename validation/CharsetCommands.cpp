// The charset combo box, its detection from the saved file and the two "&Settings" switches.
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/Prompts.h"
#include "validation/logic/Charset.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

void TMainForm::InitCharsetBox()
{
    for (const std::string &entry : CharsetEntries())
        ComboBox1->addItem(QString::fromStdString(entry));
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(QString::fromStdString(UnknownCharset()));
    // Typed text is taken as it is: a completer would finish a prefix ("utf" to "utf-8") and
    // fold the case of a listed name ("UTF-8" to "utf-8") on Return.
    ComboBox1->setCompleter(nullptr);
}

void TMainForm::DetectCharset()
{
    TMyMwCustomEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The saved file is scanned, not the editor's text; whatever keeps it from being read
    // gets the same notice, and the validation goes on with the combo's text as it was.
    QFile file(editor->FileName);
    if (editor->FileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ThePrompts().Notice(this, "File " + editor->FileName + " does not exist !");
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ThePrompts().Notice(this, "File " + editor->FileName + " does not exist !");
        return;
    }
    ComboBox1->setEditText(QString::fromStdString(DetectCharsetInText(bytes.toStdString())));
    ComboBox1->lineEdit()->setCursorPosition(0); // the box is narrower than "<Unknown charset>"
}

// Both items are checkable: Qt has already inverted the check mark when these run, and the
// mark is all the state there is.
void TMainForm::Charsetencodingautodetection1Click() {}

void TMainForm::Setcharsetbeforevalidation1Click() {}
