// The main window's command table as data: the action list, the menus, the popup menu and
// the tool bar, built in one loop each.
#pragma once
#include <QKeySequence>
#include <QString>

class TMainForm;
class QAction;

using Handler = void (TMainForm::*)();

struct ActionRow {
    const char *Name;
    const char *Category;
    const char *Caption;
    const char *Hint; // "short|long"; nullptr for none
    QKeySequence Shortcut;
    int Image; // -1 for none
    Handler OnExecute;
    QAction *TMainForm::*Member;
};

struct MenuRow {
    const char *Menu;     // top-level item name, or the submenu name
    const char *Name;     // item name
    const char *Action;   // linked action, or nullptr
    const char *Caption;  // own caption when not linked ("-" is a separator)
    QKeySequence Shortcut;
    int Image;
    bool Checkable, Checked;
    Handler OnClick; // nullptr: does nothing
    QAction *TMainForm::*Member;
};

struct ToolRow {
    const char *Name;
    const char *Hint; // nullptr for a separator
    int Image;
    Handler OnClick;
};
