// Builds the action list, main menu, popup menu and tool bar from their tables.
#include "app/CommandTable.h"
#include "app/CommandKeyGuard.h"
#include "app/TMainForm.h"
#include "documents/TMyMwCustomEdit.h"
#include "documents/TfrmFind.h"
#include "platform/ImageList.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
using M = TMainForm;
const QKeySequence None;

const ActionRow kActions[] = {
    {"EditCopy1", "Edit", "&Copy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), 4, &M::EditCopy1Execute, &M::EditCopy1},
    {"EditCut1", "Edit", "Cu&t", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), 3, &M::EditCut1Execute, &M::EditCut1},
    {"EditPaste1", "Edit", "&Paste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), 5, &M::EditPaste1Execute, &M::EditPaste1},
    {"FileNew", "File", "&New", "New|", QKeySequence(Qt::CTRL | Qt::Key_N), 0, &M::FileNewExecute, &M::FileNew},
    {"FileOpen", "File", "&Open", "Open", QKeySequence(Qt::CTRL | Qt::Key_O), 1, &M::FileOpenExecute, &M::FileOpen},
    {"FileSave", "File", "&Save", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), 2, &M::FileSaveExecute, &M::FileSave},
    {"FileSaveAs", "File", "Save &As...", nullptr, None, -1, &M::FileSaveAsExecute, &M::FileSaveAs},
    {"FileClose", "File", "&Close", "Close|", QKeySequence(Qt::CTRL | Qt::Key_F4), 9, &M::FileCloseExecute, &M::FileClose},
    {"EditSelectAll", "Edit", "Select &All", "Select All|", QKeySequence(Qt::CTRL | Qt::Key_A), -1, &M::EditSelectAllExecute, &M::EditSelectAll},
    {"EditUndo", "Edit", "&Undo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), 6, &M::EditUndoExecute, &M::EditUndo},
    {"EditRedo", "Edit", "&Redo", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 7, &M::EditRedoExecute, &M::EditRedo},
    {"EditFind", "Edit", "&Find...", "Find", QKeySequence(Qt::CTRL | Qt::Key_F), 8, &M::EditFindExecute, &M::EditFind},
    {"EditSearchAgain", "Edit", "&Search Again", nullptr, QKeySequence(Qt::Key_F3), -1, &M::EditSearchAgainExecute, &M::EditSearchAgain},
};

const MenuRow kMenus[] = {
    {"File1", "New1", "FileNew", nullptr, None, -1, false, false, nullptr, nullptr},
    {"File1", "Open1", "FileOpen", nullptr, None, -1, false, false, nullptr, nullptr},
    {"File1", "Close1", "FileClose", nullptr, None, -1, false, false, nullptr, nullptr},
    {"File1", "N3", nullptr, "-", None, -1, false, false, nullptr, nullptr},
    {"File1", "Save1", "FileSave", nullptr, None, -1, false, false, nullptr, nullptr},
    {"File1", "SaveAs1", "FileSaveAs", nullptr, None, -1, false, false, nullptr, nullptr},
    {"File1", "N2", nullptr, "-", None, -1, false, false, nullptr, nullptr},
    {"File1", "Print1", nullptr, "&Print", QKeySequence(Qt::CTRL | Qt::Key_P), -1, false, false, nullptr, &M::Print1},
    {"File1", "PrintSetup1", nullptr, "Prin&t Setup...", None, -1, false, false, &M::PrintSetup1Click, &M::PrintSetup1},
    {"File1", "N1", nullptr, "-", None, -1, false, false, nullptr, nullptr},
    {"File1", "Exit1", nullptr, "E&xit", None, -1, false, false, &M::Exit1Click, &M::Exit1},
    {"Edit1", "Undo1", "EditUndo", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "Repeatcommand1", "EditRedo", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "N6", nullptr, "-", None, -1, false, false, nullptr, nullptr},
    {"Edit1", "Cut1", "EditCut1", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "Copy1", "EditCopy1", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "Paste1", "EditPaste1", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "SelectAll1", "EditSelectAll", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "N8", nullptr, "-", None, -1, false, false, nullptr, nullptr},
    {"Edit1", "Find1", "EditFind", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "SearchAgain1", "EditSearchAgain", nullptr, None, -1, false, false, nullptr, nullptr},
    {"Edit1", "Replace1", nullptr, "R&eplace...", None, -1, false, false, nullptr, &M::Replace1},
    {"Edit1", "GoTo1", nullptr, "&Go To...", None, -1, false, false, nullptr, &M::GoTo1},
    {"Toolbars1", "Toolbar1", nullptr, "&Toolbar", None, -1, true, true, &M::Toolbar1Click, &M::Toolbar1},
    {"Toolbars1", "Statusbar2", nullptr, "&Statusbar", None, -1, true, true, &M::Statusbar2Click, &M::Statusbar2},
    {"View1", "EnvironmentOptions1", nullptr, "&Environment Options...", None, -1, false, false, &M::EnvironmentOptions1Click, &M::EnvironmentOptions1},
    {"View1", "N4", nullptr, "-", None, -1, false, false, nullptr, nullptr},
    {"View1", "Errormessages1", nullptr, "Error messages", None, -1, true, true, &M::Errormessages1Click, &M::Errormessages1},
    {"Actions1", "Validate1", nullptr, "&Validate by settings", None, 10, false, false, nullptr, &M::Validate1},
    {"Actions1", "ValidatebyHTML201", nullptr, "Validate by HTML 2.0", None, 16, false, false, nullptr, &M::ValidatebyHTML201},
    {"Actions1", "ValidatebyHTML321", nullptr, "Validate by HTML 3.2", None, 17, false, false, nullptr, &M::ValidatebyHTML321},
    {"Actions1", "ValidatebyHTML4011", nullptr, "Validate by HTML 4.01", None, 18, false, false, nullptr, &M::ValidatebyHTML4011},
    {"Actions1", "ValidatebyXHTM101", nullptr, "Validate by XHTM 1.0", None, 19, false, false, nullptr, &M::ValidatebyXHTM101},
    {"Actions1", "ValidatebyXHTM111", nullptr, "Validate by XHTM 1.1", None, 20, false, false, nullptr, &M::ValidatebyXHTM111},
    {"Settings1", "Directories1", nullptr, "&Directories...", None, -1, false, false, &M::Directories1Click, &M::Directories1},
    {"Settings1", "N9", nullptr, "-", None, -1, false, false, nullptr, nullptr},
    {"Settings1", "Charsetencodingautodetection1", nullptr, "Charset encoding autodetection", None, -1, true, true, &M::Charsetencodingautodetection1Click, &M::Charsetencodingautodetection1},
    {"Settings1", "Setcharsetbeforevalidation1", nullptr, "Set charset encoding before validation", None, -1, true, true, &M::Setcharsetbeforevalidation1Click, &M::Setcharsetbeforevalidation1},
    {"Help1", "About1", nullptr, "&About...", None, -1, false, false, &M::About1Click, &M::About1},
};

const ToolRow kTools[] = {
    {"ToolButton1", "New", 0, &M::FileNewExecute},
    {"ToolButton2", "Open", 1, &M::FileOpenExecute},
    {"ToolButton11", "Save", 2, &M::FileSaveExecute},
    {"ToolButton16", nullptr, -1, nullptr},
    {"ToolButton17", "Undo", 6, &M::EditUndoExecute},
    {"ToolButton18", "Redo", 7, &M::EditRedoExecute},
    {"ToolButton34", nullptr, -1, nullptr},
    {"ToolButton35", "Cut", 3, &M::EditCut1Execute},
    {"ToolButton36", "Copy", 4, &M::EditCopy1Execute},
    {"ToolButton37", "Paste", 5, &M::EditPaste1Execute},
    {"ToolButton38", nullptr, -1, nullptr},
    {"ToolButton39", "Find", 8, &M::EditFindExecute},
    {"ToolButton40", nullptr, -1, nullptr},
    {"ToolButton41", "First error", 14, &M::ToolButton24Click},
    {"ToolButton42", "Previous error", 13, &M::ToolButton23Click},
    {"ToolButton43", "Next error", 12, &M::ToolButton22Click},
    {"ToolButton44", "Last error", 15, &M::ToolButton25Click},
    {"ToolButton45", nullptr, -1, nullptr},
    {"ToolButton46", "Validate by settings", 10, nullptr},
    {"ToolButton47", nullptr, -1, nullptr},
    {"ToolButton48", "Validate as HTML 2.0", 16, nullptr},
    {"ToolButton49", "Validate as HTML 3.2", 17, nullptr},
    {"ToolButton50", "Validate as HTML v4.01", 18, nullptr},
    {"ToolButton51", "Validate as XHTM v1.0", 19, nullptr},
    {"ToolButton52", "Validate as XHTM v1.1", 20, nullptr},
    {"ToolButton53", nullptr, -1, nullptr},
};

const struct {
    const char *Name, *Caption;
} kTopMenus[] = {{"File1", "&File"}, {"Edit1", "&Edit"}, {"View1", "&View"},
                 {"Actions1", "&Actions"}, {"Settings1", "&Settings"}, {"Help1", "&Help"}};

QString ShortHint(const char *hint) { return hint ? QString(hint).section('|', 0, 0) : QString(); }
QString LongHint(const char *hint)
{
    const QString h = hint ? QString(hint) : QString();
    return h.contains('|') ? h.section('|', 1) : h;
}

QIcon Picture(int image)
{
    const auto &images = ImageList();
    return image >= 0 && image < int(images.size()) ? images[size_t(image)] : QIcon();
}

// A menu item that shows a linked action's caption, picture and shortcut and runs it. Its own
// shortcut only acts while its menu has the keyboard, so it never competes with the action.
QAction *LinkedItem(QAction *action, const QString &name, QWidget *menu)
{
    auto *item = new QAction(menu);
    item->setObjectName(name);
    auto sync = [item, action] {
        item->setText(action->text());
        item->setIcon(action->icon());
        item->setShortcut(action->shortcut());
        item->setEnabled(action->isEnabled());
    };
    sync();
    item->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::changed, item, sync);
    QObject::connect(item, &QAction::triggered, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
    return item;
}
} // namespace

void TMainForm::CreateCommands()
{
    for (const ActionRow &row : kActions) {
        auto *action = new QAction(this);
        action->setObjectName(row.Name);
        action->setText(row.Caption);
        action->setProperty("category", row.Category);
        action->setProperty("hint", row.Hint ? QString(row.Hint) : QString());
        action->setToolTip(ShortHint(row.Hint));
        action->setStatusTip(LongHint(row.Hint));
        action->setShortcut(row.Shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        if (row.Image >= 0)
            action->setIcon(Picture(row.Image));
        // The rule is checked again before the key runs the command.
        connect(action, &QAction::triggered, this, [this, action, handler = row.OnExecute] {
            UpdateActions();
            if (action->isEnabled())
                (this->*handler)();
        });
        addAction(action);
        this->*row.Member = action;
    }

    auto *bar = new QMenuBar(this);
    bar->setObjectName("MainMenu");
    setMenuBar(bar);
    QMap<QString, QMenu *> menus;
    for (const auto &top : kTopMenus) {
        QMenu *menu = bar->addMenu(top.Caption);
        menu->setObjectName(top.Name);
        menu->menuAction()->setObjectName(top.Name);
        menus[top.Name] = menu;
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::UpdateActions);
        if (QString(top.Name) == "View1") {
            QMenu *toolbars = menu->addMenu("&Toolbars");
            toolbars->setObjectName("Toolbars1");
            toolbars->menuAction()->setObjectName("Toolbars1");
            toolbars->menuAction()->setVisible(false);
            menus["Toolbars1"] = toolbars;
        }
    }
    for (const MenuRow &row : kMenus) {
        QMenu *menu = menus.value(row.Menu);
        QAction *item = nullptr;
        if (row.Action) {
            item = LinkedItem(findChild<QAction *>(row.Action, Qt::FindDirectChildrenOnly), row.Name, menu);
        } else if (QString(row.Caption) == "-") {
            item = new QAction(menu);
            item->setSeparator(true);
            item->setObjectName(row.Name);
        } else {
            item = new QAction(row.Caption, menu);
            item->setObjectName(row.Name);
            item->setShortcut(row.Shortcut);
            item->setCheckable(row.Checkable);
            item->setChecked(row.Checked);
            if (row.Image >= 0)
                item->setIcon(Picture(row.Image));
            if (row.OnClick)
                connect(item, &QAction::triggered, this, row.OnClick);
            if (!row.Shortcut.isEmpty())
                addAction(item);
        }
        menu->addAction(item);
        if (row.Member)
            this->*row.Member = item;
    }
    // "&Toolbar" and "&Statusbar" do nothing when invoked: Qt's own toggle of their marks is undone.
    for (QAction *inert : {Toolbar1, Statusbar2})
        connect(inert, &QAction::triggered, inert, [inert] { inert->setChecked(true); });
    for (QAction *v : {Validate1, ValidatebyHTML201, ValidatebyHTML321, ValidatebyHTML4011, ValidatebyXHTM101,
                       ValidatebyXHTM111})
        connect(v, &QAction::triggered, this, [this, v] { Validate1Click(v); });

    EditorPopup = new QMenu(this);
    EditorPopup->setObjectName("EditorPopup");
    connect(EditorPopup, &QMenu::aboutToShow, this, &TMainForm::UpdateActions);
    const struct {
        const char *Name, *Action;
    } popup[] = {{"Close2", "FileClose"}, {"N7", nullptr}, {"Cut2", "EditCut1"},
                 {"Copy2", "EditCopy1"}, {"Paste2", "EditPaste1"}, {"SelectAll2", "EditSelectAll"}};
    for (const auto &row : popup) {
        if (!row.Action) {
            QAction *sep = EditorPopup->addSeparator();
            sep->setObjectName(row.Name);
            continue;
        }
        EditorPopup->addAction(LinkedItem(findChild<QAction *>(row.Action, Qt::FindDirectChildrenOnly), row.Name,
                                          EditorPopup));
    }
    connect(PageControl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { EditorPopup->exec(PageControl->mapToGlobal(p)); });

    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    ToolBar2->setIconSize(QSize(16, 16));
    ToolBar2->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar2);
    for (const ToolRow &row : kTools) {
        if (!row.Hint) {
            QAction *sep = ToolBar2->addSeparator();
            sep->setObjectName(row.Name);
            continue;
        }
        auto *button = new QToolButton(ToolBar2);
        button->setObjectName(row.Name);
        button->setToolTip(row.Hint);
        button->setAutoRaise(true);
        button->setIcon(Picture(row.Image));
        button->setFixedWidth(23);
        ToolBar2->addWidget(button);
        if (row.OnClick)
            connect(button, &QToolButton::clicked, this, row.OnClick);
        else
            connect(button, &QToolButton::clicked, this, [this, button] { Validate1Click(button); });
    }
    ToolButton41 = ToolBar2->findChild<QToolButton *>("ToolButton41");
    ToolButton42 = ToolBar2->findChild<QToolButton *>("ToolButton42");
    ToolButton43 = ToolBar2->findChild<QToolButton *>("ToolButton43");
    ToolButton44 = ToolBar2->findChild<QToolButton *>("ToolButton44");
    ToolButton46 = ToolBar2->findChild<QToolButton *>("ToolButton46");
    ToolButton48 = ToolBar2->findChild<QToolButton *>("ToolButton48");
    ToolButton49 = ToolBar2->findChild<QToolButton *>("ToolButton49");
    ToolButton50 = ToolBar2->findChild<QToolButton *>("ToolButton50");
    ToolButton51 = ToolBar2->findChild<QToolButton *>("ToolButton51");
    ToolButton52 = ToolBar2->findChild<QToolButton *>("ToolButton52");

    ComboBox1 = new QComboBox(ToolBar2);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setFixedWidth(124);
    ComboBox1->setToolTip("Charset encoding");
    ToolBar2->addWidget(ComboBox1);
    cbHighlightedCaretLine = new QCheckBox("Line Highlighting", ToolBar2);
    cbHighlightedCaretLine->setObjectName("cbHighlightedCaretLine");
    cbHighlightedCaretLine->setChecked(true);
    cbHighlightedCaretLine->setFixedWidth(40);
    ToolBar2->addWidget(cbHighlightedCaretLine)->setVisible(false);
    connect(cbHighlightedCaretLine, &QCheckBox::toggled, this, [this](bool) { _cbHighlightedCaretLineClick(); });

    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TMainForm::UpdateActions);
    new CommandKeyGuard(this);
    InitCharsetBox();
    ComboBox1->lineEdit()->setCursorPosition(0); // show the start of a long name
}

QMenu *TMainForm::MenuNamed(const QString &name) const { return findChild<QMenu *>(name); }

void TMainForm::UpdateActions()
{
    TMyMwCustomEdit *editor = ActiveEditor();
    EditCopy1->setEnabled(editor && editor->SelAvail());
    EditCut1->setEnabled(editor && editor->SelAvail());
    EditPaste1->setEnabled(editor && editor->CanPaste());
    EditUndo->setEnabled(editor && editor->CanUndo());
    EditRedo->setEnabled(editor && editor->CanRedo());
    EditFind->setEnabled(editor != nullptr);
    EditSearchAgain->setEnabled(frmFind && !frmFind->FindText().isEmpty());
}

void TMainForm::PrintSetup1Click()
{
    // The printer set-up result is used by nothing.
    extern void RunPrinterSetupDialog(QWidget *parent);
    RunPrinterSetupDialog(this);
}
