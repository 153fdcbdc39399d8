// The main window's creation, layout, first showing, closing and error panel.
#include "app/TMainForm.h"
#include "app/Globals.h"
#include "documents/TMyMwCustomEdit.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TApplication.h"
#include "platform/TmwCustomHighLighter.h"
#include "platform/logic/IniFile.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TMainForm *MainForm = nullptr;

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("MainForm");
    setWindowTitle("Tagwarden v1.0");
    hkHTMLSyn1 = CreateHTMLHighlighter(this);
    hkHTMLSyn1->setObjectName("hkHTMLSyn1");
    wmMultiSyn1 = CreateMultiHighlighter(this);
    wmMultiSyn1->setObjectName("wmMultiSyn1");
    mwJScriptSyn1 = CreateJScriptHighlighter(this);
    mwJScriptSyn1->setObjectName("mwJScriptSyn1");
    mwCSSSyn1 = CreateCSSHighlighter(this);
    mwCSSSyn1->setObjectName("mwCSSSyn1");
    FHighlighters = {hkHTMLSyn1, wmMultiSyn1, mwJScriptSyn1, mwCSSSyn1};
    CreateLayout();
    CreateCommands();
    // The design's client area, 713 x 580, lies below the menu bar; the frame is the window manager's.
    resize(713, 580 + menuBar()->sizeHint().height());
    try {
        FormCreate();
    } catch (const std::exception &e) {
        ShowException(e);
    }
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateLayout()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Splitter3 = new QWidget(central);
    Splitter3->setObjectName("Splitter3");
    Splitter3->setFixedHeight(9);
    layout->addWidget(Splitter3);

    MainSplitter = new QSplitter(Qt::Vertical, central);
    MainSplitter->setObjectName("MainSplitter");
    MainSplitter->setHandleWidth(9);
    MainSplitter->setOpaqueResize(false); // a line while dragging, resized on release
    MainSplitter->setChildrenCollapsible(false);
    PageControl = new QTabWidget(MainSplitter);
    PageControl->setObjectName("PageControl");
    PageControl->tabBar()->setMouseTracking(true);
    PageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    PageControl1 = new QTabWidget(MainSplitter);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto *l1 = new QVBoxLayout(TabSheet1);
    l1->setContentsMargins(0, 0, 0, 0);
    ListBox1 = new QListWidget(TabSheet1);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setUniformItemSizes(true);
    l1->addWidget(ListBox1);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto *l2 = new QVBoxLayout(TabSheet2);
    l2->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName("Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l2->addWidget(Memo1);
    PageControl1->addTab(TabSheet1, "Error messages");
    PageControl1->addTab(TabSheet2, "Command Log");
    PageControl1->setCurrentIndex(0);
    MainSplitter->addWidget(PageControl);
    MainSplitter->addWidget(PageControl1);
    MainSplitter->setStretchFactor(0, 1);
    MainSplitter->setStretchFactor(1, 0);
    MainSplitter->setSizes({381, 135});
    Splitter1 = MainSplitter->handle(1);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setCursor(Qt::SizeVerCursor);
    layout->addWidget(MainSplitter, 1);
    setCentralWidget(central);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    const int widths[3] = {65, 75, 50};
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusPanels[i]->setFrameShape(QFrame::Panel);
        StatusPanels[i]->setFrameShadow(QFrame::Sunken);
        StatusBar->addWidget(StatusPanels[i]);
    }
    setStatusBar(StatusBar);

    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemActivated, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int) {
        // Keyboard selection counts as a click; the program's own selections are signal-blocked.
        if (ListBox1->hasFocus())
            ListBox1Click();
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
        // The status bar shows the document in front.
        if (TMyMwCustomEdit *editor = ActiveEditor())
            mwCustomEdit1StatusChange(editor, 0);
        UpdateActions();
    });
}

// Errors file and batch file live in the program directory; when that cannot be written (an
// installed program), in a folder of the user's own.
static QString WorkDir()
{
    const QString dir = ProgramDir();
    if (QFileInfo(dir).isWritable())
        return dir;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::homePath() + "/.cache";
    const QString own = runtime + "/tagwarden/";
    QDir().mkpath(own);
    return own;
}

void TMainForm::FormCreate()
{
    BuildHighlighterLists();
    DisableErrorNavigation();
    const QString dir = ProgramDir();
    const TIniFile ini(SettingsFilePath().toStdString());
    auto read = [&ini](const char *key, const QString &def) {
        return QString::fromStdString(ini.ReadString("Paths", key, def.toStdString()));
    };
    NsgmlsPath = read("nsgmls", dir + "Sp/bin/nsgmls");
    CatalogPath = read("soc", dir + "Sp/pubtext/html4.soc");
    DeclarationPath = read("dcl", dir + "Sp/pubtext/html4.dcl");
    InstallDir = read("install", dir);
    const QString work = WorkDir();
    ErrorsFilePath = work + "errors.txt";
    BatchFilePath = work + "validate.sh";
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry(); // with the frame, as far as it is known yet
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    FormShow();
}

void TMainForm::FormShow()
{
    try {
        LoadSettings();
    } catch (const std::exception &e) {
        ShowException(e);
        return; // the program runs with no tab until New or Open
    }
    FileNewExecute();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TMainForm::Exit1Click() { close(); }

void TMainForm::Errormessages1Click()
{
    if (PageControl1->isVisibleTo(this))
        HideErrorPanel();
    else
        ShowErrorPanel();
}

void TMainForm::ShowErrorPanel()
{
    Errormessages1->setChecked(true);
    PageControl1->setVisible(true);
    Splitter1->setVisible(true);
}

void TMainForm::HideErrorPanel()
{
    Errormessages1->setChecked(false);
    PageControl1->setVisible(false);
    Splitter1->setVisible(false);
}
