// The Directories dialog.
#include "settings/TForm2.h"
#include "app/Globals.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/logic/IniFile.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const char *const kSection = "Paths";
const char *const kCatalogFilter = "SGML Open style entity catalog file (*.soc)|*.soc";
const char *const kDeclarationFilter = "SGML Declaration files (*.dcl)|*.dcl";

template <typename W>
W *Place(W *widget, const char *name, int left, int top, int width = 0, int height = 0)
{
    widget->setObjectName(name);
    widget->move(left, top);
    if (width > 0)
        widget->resize(width, height);
    else
        widget->adjustSize();
    return widget;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    auto *button = Place(new QPushButton(caption, parent), name, left, top, width, 25);
    button->setAutoDefault(false); // the dialog has no default button
    return button;
}

TIniFile SettingsFile() { return TIniFile(SettingsFilePath().toStdString()); }
} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName("Form2");
    setWindowTitle("Directiories Settings");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    move(279, 219);
    resize(495, 190); // an outer size of 503 x 217 with the usual frame

    Label2 = Place(new QLabel("Path to \"soc\" file:", this), "Label2", 32, 36);
    Edit2 = Place(new QLineEdit(this), "Edit2", 136, 32, 281, 23);
    Button2 = Button(this, "Button2", "...", 424, 31, 25);
    Label3 = Place(new QLabel("Path to \"dcl\" file:", this), "Label3", 32, 68);
    Edit3 = Place(new QLineEdit(this), "Edit3", 136, 64, 281, 23);
    Button5 = Button(this, "Button5", "...", 424, 63, 25);
    Label5 = Place(new QLabel("Tagwarden path:", this), "Label5", 32, 100);
    Edit5 = Place(new QLineEdit(this), "Edit5", 136, 96, 281, 23);
    Button3 = Button(this, "Button3", "Save", 168, 144, 75);
    Button4 = Button(this, "Button4", "Close", 272, 144, 75);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    Label5->setBuddy(Edit5);
    // The labels share one left edge, moved left when the desktop font leaves no gap before
    // the fields.
    int left = 32;
    for (QLabel *label : {Label2, Label3, Label5})
        left = qMin(left, Edit2->x() - 8 - label->width());
    for (QLabel *label : {Label2, Label3, Label5})
        label->move(qMax(4, left), label->y());

    setTabOrder(Edit2, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Edit3);
    setTabOrder(Edit3, Button5);
    setTabOrder(Button5, Edit5);

    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);

    FormCreate();
}

void TForm2::FormCreate() { LoadPaths(); }

QString TForm2::DefaultCatalogPath() { return ProgramDir() + "Sp/pubtext/html4.soc"; }
QString TForm2::DefaultDeclarationPath() { return ProgramDir() + "Sp/pubtext/html4.dcl"; }
QString TForm2::DefaultInstallDir() { return ProgramDir(); }

void TForm2::LoadPaths()
{
    const TIniFile ini = SettingsFile();
    auto read = [&ini](const char *key, const QString &def) {
        return QString::fromStdString(ini.ReadString(kSection, key, def.toStdString()));
    };
    Edit2->setText(read("soc", DefaultCatalogPath()));
    Edit3->setText(read("dcl", DefaultDeclarationPath()));
    Edit5->setText(read("install", DefaultInstallDir()));
}

void TForm2::SavePaths()
{
    TIniFile ini = SettingsFile();
    ini.WriteString(kSection, "soc", Edit2->text().toStdString());
    ini.WriteString(kSection, "dcl", Edit3->text().toStdString());
    ini.WriteString(kSection, "install", Edit5->text().toStdString());
}

void TForm2::PublishPaths()
{
    CatalogPath = Edit2->text();
    DeclarationPath = Edit3->text();
    InstallDir = Edit5->text();
}

void TForm2::Button2Click()
{
    const QString chosen = ThePrompts().OpenFile(this, kCatalogFilter, "*.soc");
    if (!chosen.isEmpty())
        Edit2->setText(chosen);
}

void TForm2::Button5Click()
{
    const QString chosen = ThePrompts().OpenFile(this, kDeclarationFilter, "*.dcl");
    if (!chosen.isEmpty())
        Edit3->setText(chosen);
}

void TForm2::Button3Click()
{
    // Paths that did not reach the file are not put in use either.
    try {
        SavePaths();
    } catch (const EIniFileException &e) {
        ThePrompts().Error(this, QString::fromStdString(e.what()));
        return;
    }
    PublishPaths();
}

void TForm2::Button4Click() { close(); }

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape does not close the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
