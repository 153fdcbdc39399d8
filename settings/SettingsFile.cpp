// Reading and writing the editor options and syntax colours of tagwarden.ini.
#include "app/TMainForm.h"
#include "platform/Paths.h"
#include "platform/TmwCustomHighLighter.h"
#include "platform/logic/Conversions.h"
#include "platform/logic/IniFile.h"
#include "settings/TfrmEnvOpts.h"
#include "settings/logic/ColorValue.h"
#include <QCheckBox>
#include <QComboBox>

namespace {
struct EditorKey {
    const char *Key;
    bool Default;
    QCheckBox *TfrmEnvOpts::*Box;
};

const EditorKey kEditorKeys[] = {
    {"AutoIndent", true, &TfrmEnvOpts::cbAutoIndent},
    {"DragDropEditing", true, &TfrmEnvOpts::cbDragDropEditing},
    {"DropFiles", false, &TfrmEnvOpts::cbDropFiles},
    {"HalfPageScroll", false, &TfrmEnvOpts::cbHalfPageScroll},
    {"ScrollPastEol", true, &TfrmEnvOpts::cbScrollPastEol},
    {"TabsToSpaces", true, &TfrmEnvOpts::cbTabsToSpaces},
    {"SmartTabs", true, &TfrmEnvOpts::cbSmartTabs},
};

std::string ReadText(const TIniFile &ini, const char *section, const std::string &key, const std::string &def)
{
    return ini.ReadString(section, key, def);
}
} // namespace

void TMainForm::LoadSettings()
{
    const TIniFile ini(SettingsFilePath().toStdString());
    for (TmwCustomHighLighter *highlighter : FHighlighters) {
        const std::string section = highlighter->LanguageName().toStdString();
        for (int i = 0; i < highlighter->AttrCount(); ++i) {
            TmwHighLightAttributes element = highlighter->Attribute(i);
            const std::string text = ini.ReadString(section, element.Name, AttributesToText(element));
            TextToAttributes(text, element);
            highlighter->SetAttribute(i, element);
        }
    }
    for (const EditorKey &key : kEditorKeys) {
        const std::string text = ReadText(ini, "Editor", key.Key, BoolToText(key.Default));
        (frmEnvOpts->*key.Box)->setChecked(ReadBoolValue(text, key.Default));
    }
    frmEnvOpts->cbShowLineNumbers->setChecked(ReadBoolValue(ini.ReadString("Gutter", "ShowLineNumbers", "0"), false));
    frmEnvOpts->cbxGutterSize->setCurrentText(QString::fromStdString(ini.ReadString("Gutter", "GutterSize", "30")));
    // A width that is not a number stops here with the conversion error.
    frmEnvOpts->cbGutterVisible->setChecked(StrToInt(frmEnvOpts->cbxGutterSize->currentText().toStdString()) > 0);
}

void TMainForm::SaveSettings()
{
    TIniFile ini(SettingsFilePath().toStdString());
    for (TmwCustomHighLighter *highlighter : FHighlighters) {
        const std::string section = highlighter->LanguageName().toStdString();
        for (int i = 0; i < highlighter->AttrCount(); ++i)
            ini.WriteString(section, highlighter->Attribute(i).Name, AttributesToText(highlighter->Attribute(i)));
    }
    for (const EditorKey &key : kEditorKeys)
        ini.WriteString("Editor", key.Key, BoolToText((frmEnvOpts->*key.Box)->isChecked()));
    ini.WriteString("Gutter", "ShowLineNumbers", BoolToText(frmEnvOpts->cbShowLineNumbers->isChecked()));
    ini.WriteString("Gutter", "GutterSize", frmEnvOpts->cbxGutterSize->currentText().toStdString());
}
