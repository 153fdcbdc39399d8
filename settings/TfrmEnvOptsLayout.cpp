// The Environment Options dialog's window: its two pages, their controls and the wiring of
// the controls to the dialog's handlers.
#include "platform/ImmediateAccessKeys.h"
#include "platform/TmwCustomHighLighter.h"
#include "settings/TColorGrid.h"
#include "settings/TfrmEnvOpts.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTabWidget>

namespace {
template <typename W>
W *Place(W *widget, const char *name, int left, int top)
{
    widget->setObjectName(name);
    widget->move(left, top);
    return widget;
}

QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *box = Place(new QCheckBox(caption, parent), name, left, top);
    box->adjustSize();
    return box;
}

} // namespace

TfrmEnvOpts::TfrmEnvOpts(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmEnvOpts");
    setWindowTitle("Environment Options");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(441, 311);

    PageControl1 = Place(new QTabWidget(this), "PageControl1", 8, 8);
    PageControl1->resize(425, 265);
    CreateEditorPage();
    CreateColourPage();
    // The first showing opens on the colours; later ones keep the page last shown.
    PageControl1->setCurrentWidget(TabSheet1);

    btnOk = Place(new QPushButton("OK", this), "btnOk", 275, 280);
    btnOk->resize(75, 25);
    btnOk->setDefault(true);
    btnCancel = Place(new QPushButton("Cancel", this), "btnCancel", 358, 280);
    btnCancel->resize(75, 25);
    btnCancel->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, &TfrmEnvOpts::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog's own highlighters: the HTML working copy first, then components of other
    // languages that the language list leaves out.
    hkHTMLSyn1 = CreateHTMLHighlighter(this);
    hkHTMLSyn1->setObjectName("hkHTMLSyn1");
    CreateJScriptHighlighter(this)->setObjectName("mwJScriptSyn1");
    CreateCSSHighlighter(this)->setObjectName("mwCSSSyn1");
}

TfrmEnvOpts::~TfrmEnvOpts()
{
    if (frmEnvOpts == this)
        frmEnvOpts = nullptr;
}

void TfrmEnvOpts::CreateEditorPage()
{
    tsEditor = new QWidget;
    tsEditor->setObjectName("tsEditor");
    PageControl1->addTab(tsEditor, "Editor");

    auto *options = Place(new QGroupBox(" Editor Options: ", tsEditor), "GroupBox1", 8, 8);
    options->resize(401, 121);
    cbAutoIndent = CheckBox(options, "cbAutoIndent", "Auto Indent", 16, 24);
    cbDragDropEditing = CheckBox(options, "cbDragDropEditing", "Drag && Drop Editing", 16, 48);
    cbDropFiles = CheckBox(options, "cbDropFiles", "Allow Drop Files", 16, 72);
    cbHalfPageScroll = CheckBox(options, "cbHalfPageScroll", "Half Page Scroll", 16, 96);
    cbScrollPastEol = CheckBox(options, "cbScrollPastEol", "Scroll Past End Of Line", 208, 24);
    cbTabsToSpaces = CheckBox(options, "cbTabsToSpaces", "Convert Tabs to Spaces", 208, 48);
    cbSmartTabs = CheckBox(options, "cbSmartTabs", "Smart Tabs", 208, 72);

    auto *gutter = Place(new QGroupBox(" Gutter Options: ", tsEditor), "GroupBox2", 8, 136);
    gutter->resize(401, 73);
    cbGutterVisible = CheckBox(gutter, "cbGutterVisible", "Gutter Visible", 16, 24);
    cbShowLineNumbers = CheckBox(gutter, "cbShowLineNumbers", "Show Line Numbers", 16, 48);
    auto *widthLabel = Place(new QLabel("Gutter Width:", gutter), "Label1", 208, 30);
    widthLabel->adjustSize();
    cbxGutterSize = Place(new QComboBox(gutter), "cbxGutterSize", 300, 26);
    cbxGutterSize->resize(81, 24);
    cbxGutterSize->setEditable(true);
    cbxGutterSize->setInsertPolicy(QComboBox::NoInsert);
    cbxGutterSize->addItem("30");
    cbxGutterSize->setCurrentText("30");
    widthLabel->setBuddy(cbxGutterSize);
}

void TfrmEnvOpts::CreateColourPage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    PageControl1->addTab(TabSheet1, "Colour");

    auto *languageLabel = Place(new QLabel("&Language:", TabSheet1), "Label2", 8, 6);
    languageLabel->adjustSize();
    lbLanguage = Place(new QListWidget(TabSheet1), "lbLanguage", 8, 24);
    lbLanguage->resize(169, 201);
    languageLabel->setBuddy(lbLanguage);

    auto *elementLabel = Place(new QLabel("&Element:", TabSheet1), "Label3", 184, 6);
    elementLabel->adjustSize();
    lbElement = Place(new QListWidget(TabSheet1), "lbElement", 184, 24);
    lbElement->resize(225, 73);
    elementLabel->setBuddy(lbElement);

    auto *settings = Place(new QGroupBox(" Settings: ", TabSheet1), "GroupBox3", 184, 104);
    settings->resize(225, 121);
    ColorGrid = Place(new TColorGrid(settings), "ColorGrid", 8, 19);
    cbBold = CheckBox(settings, "cbBold", "&Bold", 120, 20);
    cbItalic = CheckBox(settings, "cbItalic", "&Italic", 120, 44);
    cbUnderline = CheckBox(settings, "cbUnderline", "&Underline", 120, 68);
    cbStrikeOut = CheckBox(settings, "cbStrikeOut", "&Strike Out", 120, 92);

    // User changes of the selections; the program sets them with signals blocked and calls
    // the handlers itself.
    connect(lbLanguage, &QListWidget::currentRowChanged, this, [this] { lbLanguageClick(); });
    connect(lbElement, &QListWidget::currentRowChanged, this, [this] { lbElementClick(); });
    connect(ColorGrid, &TColorGrid::OnChange, this, &TfrmEnvOpts::ElementChange);
    auto *accessKeys = new ImmediateAccessKeys(this);
    for (QCheckBox *box : {cbBold, cbItalic, cbUnderline, cbStrikeOut}) {
        connect(box, &QCheckBox::toggled, this, &TfrmEnvOpts::ElementChange);
        box->installEventFilter(accessKeys);
    }
}
