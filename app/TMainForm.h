// The main window: document tabs, menus, tool bar, error panel and status bar.
// Its methods are spread over files by concern: app/ (layout, command table), documents/
// (tabs, files, editing commands), validation/ (run, error list, charset), settings/.
#pragma once
#include "platform/TmwCustomEdit.h"
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QLabel;
class TMyMwCustomEdit;
class TmwCustomHighLighter;
class ValidationRun;
class QMenuBar;

// Bits of SearchOptions, passed unchanged to the editor's search.
enum TmwSearchOption : unsigned {
    ssoMatchCase = 1,
    ssoWholeWord = 2,
    ssoBackwards = 4,
    ssoEntireScope = 8,
    ssoSelectedOnly = 0x10,
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Documents
    bool OpenDocument(const QString &path);
    void LoadDocumentFile(TMyMwCustomEdit *editor, const QString &path);
    bool MatchHighlighterByExtension(const QString &extension, TmwCustomHighLighter *highlighter,
                                     TMyMwCustomEdit *editor);
    void BuildHighlighterLists();
    TMyMwCustomEdit *ActiveEditor() const;
    TMyMwCustomEdit *EditorOfPage(int index) const;
    int PageCount() const;
    QString FilterList() const { return FFilterList; }
    // Highlighters in component order: hkHTMLSyn1, wmMultiSyn1, mwJScriptSyn1, mwCSSSyn1.
    const std::vector<TmwCustomHighLighter *> &Highlighters() const { return FHighlighters; }

    // Settings file
    void LoadSettings();
    void SaveSettings();

    // Error panel
    void ShowErrorPanel();
    void HideErrorPanel();
    void EnableErrorNavigation();
    void DisableErrorNavigation();

    // Returns true when every modified document was dealt with and the window may close.
    bool FormCloseQuery();

    // Runs `fn` at every place an action's update rule is due (menus opening, idle changes).
    void UpdateActions();
    QMenu *MenuNamed(const QString &name) const;

    // Validation (validation/); sender is one of the twelve validation controls.
    void Validate1Click(QObject *sender);
    void DetectCharset();
    void PresentErrors(TMyMwCustomEdit *editor); // fills the list from the error table
    void ListBox1Click();
    void AddErrorMark(int line, TMyMwCustomEdit *editor);
    void mwEditSpecialLineColors(TmwCustomEdit *sender, int line, bool &special, TColor &fg, TColor &bg);
    void _cbHighlightedCaretLineClick();
    ValidationRun *CurrentRun() const { return FRun; }

    // Components, under the names they were placed with.
    QToolBar *ToolBar2 = nullptr;
    QSplitter *MainSplitter = nullptr;
    QWidget *Splitter1 = nullptr; // the bar between the document tabs and the error panel
    QWidget *Splitter3 = nullptr;
    QTabWidget *PageControl = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusPanels[3] = {nullptr, nullptr, nullptr};
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *cbHighlightedCaretLine = nullptr;
    QMenu *EditorPopup = nullptr;

    // Actions of the action list and the plain menu items, by name.
    QAction *FileNew = nullptr, *FileOpen = nullptr, *FileSave = nullptr, *FileSaveAs = nullptr,
            *FileClose = nullptr;
    QAction *EditCopy1 = nullptr, *EditCut1 = nullptr, *EditPaste1 = nullptr, *EditSelectAll = nullptr,
            *EditUndo = nullptr, *EditRedo = nullptr, *EditFind = nullptr, *EditSearchAgain = nullptr;
    QAction *Print1 = nullptr, *PrintSetup1 = nullptr, *Exit1 = nullptr, *Replace1 = nullptr, *GoTo1 = nullptr;
    QAction *Toolbar1 = nullptr, *Statusbar2 = nullptr, *EnvironmentOptions1 = nullptr, *Errormessages1 = nullptr;
    QAction *Validate1 = nullptr, *ValidatebyHTML201 = nullptr, *ValidatebyHTML321 = nullptr,
            *ValidatebyHTML4011 = nullptr, *ValidatebyXHTM101 = nullptr, *ValidatebyXHTM111 = nullptr;
    QAction *Directories1 = nullptr, *Charsetencodingautodetection1 = nullptr,
            *Setcharsetbeforevalidation1 = nullptr, *About1 = nullptr;
    QToolButton *ToolButton41 = nullptr, *ToolButton42 = nullptr, *ToolButton43 = nullptr, *ToolButton44 = nullptr;
    QToolButton *ToolButton46 = nullptr, *ToolButton48 = nullptr, *ToolButton49 = nullptr, *ToolButton50 = nullptr,
                *ToolButton51 = nullptr, *ToolButton52 = nullptr;

    TmwCustomHighLighter *hkHTMLSyn1 = nullptr;
    TmwCustomHighLighter *wmMultiSyn1 = nullptr;
    TmwCustomHighLighter *mwJScriptSyn1 = nullptr;
    TmwCustomHighLighter *mwCSSSyn1 = nullptr;

    unsigned SearchOptions = 0;
    bool LineHighlighting = false;
    bool ParseFailed = false;
    int HighlightedLine = 0;
    int OpenDialogFilterIndex = 10;
    QString SaveDialogFileName;

public slots:
    void FileNewExecute();
    void FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void FileCloseExecute();
    void Exit1Click();
    void PrintSetup1Click();
    void Errormessages1Click();
    void Toolbar1Click() {}
    void Statusbar2Click() {}
    void EditCopy1Execute();
    void EditCut1Execute();
    void EditPaste1Execute();
    void EditSelectAllExecute();
    void EditUndoExecute();
    void EditRedoExecute();
    void EditFindExecute();
    void EditSearchAgainExecute();
    void EnvironmentOptions1Click();
    void Directories1Click();
    void About1Click();
    void Charsetencodingautodetection1Click();
    void Setcharsetbeforevalidation1Click();
    void ToolButton24Click(); // first error
    void ToolButton23Click(); // previous error
    void ToolButton22Click(); // next error
    void ToolButton25Click(); // last error
    void mwCustomEdit1StatusChange(TmwCustomEdit *sender, unsigned changes);
    void mwCustomEdit1DropFiles(TmwCustomEdit *sender, int x, int y, const QStringList &files);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void CreateLayout();
    void CreateCommands(); // menus, tool bar, popup menu and actions from the command table
    enum class SaveResult { Saved, Cancelled, Failed };
    SaveResult SaveDocument(TMyMwCustomEdit *editor);
    SaveResult SaveDocumentAs(TMyMwCustomEdit *editor);
    void RemovePage(int index);
    int PageOfEditor(const TMyMwCustomEdit *editor) const;
    void SelectErrorRow(int row);
    void OnRunFinished();
    void InitCharsetBox();
    void SetValidationControlsEnabled(bool enabled);
    bool WriteBatchFile(const QString &batchFile, const QString &command);
    void RunBatchFile(const QString &batchFile, const QString &document);
    bool ReadErrorsFile(int &diagnostics); // false when the parser left no errors file
    void FailValidation(const QString &message);
    QString CharsetForParser() const; // the SP_ENCODING value validate.sh sets, or ""

    std::vector<TmwCustomHighLighter *> FHighlighters;
    QString FFilterList;
    bool FShown = false;
    ValidationRun *FRun = nullptr;
    QPointer<TMyMwCustomEdit> FRunEditor;
    QString FRunDocument, FRunParser, FRunEncoding; // as the running parser was given them
    std::vector<int> FErrorColumns; // editor column of each table row, rows 1..ErrorCount
};

extern TMainForm *MainForm;
