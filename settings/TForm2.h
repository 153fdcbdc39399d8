// The Directories dialog: shows and saves the catalog, declaration and installation paths of
// the settings file's Paths section, and makes saved values the paths in use.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void LoadPaths();
    void SavePaths(); // throws EIniFileException when a key cannot be written
    void PublishPaths();

    void Button2Click();
    void Button5Click();
    void Button3Click();
    void Button4Click();

    // The defaults of a missing key: the paths start-up uses (under the program directory).
    static QString DefaultCatalogPath();
    static QString DefaultDeclarationPath();
    static QString DefaultInstallDir();

    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QPushButton *Button5 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
};
