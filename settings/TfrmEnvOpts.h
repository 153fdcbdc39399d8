// The Environment Options dialog. One instance lives for the whole run; the controls of its
// "Editor" page are the only store of the current editor options.
#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class TColorGrid;
class TMyMwCustomEdit;
class TmwCustomHighLighter;

class TfrmEnvOpts : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEnvOpts(QWidget *parent = nullptr);
    ~TfrmEnvOpts() override;

    void ApplyEditorOptions(TMyMwCustomEdit *editor); // throws EConvertError on a bad width
    void LoadFromMainForm();
    void ApplyToMainForm();
    void FillLanguageList();
    void lbLanguageClick();
    void lbElementClick();
    void ElementChange();
    static void CopyAttributes(const TmwCustomHighLighter *source, TmwCustomHighLighter *target);
    TmwCustomHighLighter *WorkingCopy() const { return hkHTMLSyn1; }

    QTabWidget *PageControl1 = nullptr;
    QWidget *tsEditor = nullptr;
    QWidget *TabSheet1 = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

    // The editor option store.
    QCheckBox *cbAutoIndent = nullptr;
    QCheckBox *cbDragDropEditing = nullptr;
    QCheckBox *cbDropFiles = nullptr;
    QCheckBox *cbHalfPageScroll = nullptr;
    QCheckBox *cbScrollPastEol = nullptr;
    QCheckBox *cbTabsToSpaces = nullptr;
    QCheckBox *cbSmartTabs = nullptr;
    QCheckBox *cbGutterVisible = nullptr;
    QCheckBox *cbShowLineNumbers = nullptr;
    QComboBox *cbxGutterSize = nullptr;

    // The colour page.
    QListWidget *lbLanguage = nullptr;
    QListWidget *lbElement = nullptr;
    TColorGrid *ColorGrid = nullptr;
    QCheckBox *cbBold = nullptr;
    QCheckBox *cbItalic = nullptr;
    QCheckBox *cbUnderline = nullptr;
    QCheckBox *cbStrikeOut = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnOkClick();
    void CreateEditorPage();
    void CreateColourPage();

    TmwCustomHighLighter *hkHTMLSyn1 = nullptr; // the dialog's working copy
    bool FFilling = false;
};

extern TfrmEnvOpts *frmEnvOpts;
