// The "Find Text" dialog: one instance for the whole run, shown modally, keeping its state.
#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QLabel;

class TfrmFind : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFind(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *cbFindText = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    QCheckBox *cbMatchCase = nullptr;
    QCheckBox *cbWholeWord = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *btnCancel = nullptr;
    QRadioButton *rbForward = nullptr, *rbBackward = nullptr;
    QRadioButton *rbGlobal = nullptr, *rbSelectedOnly = nullptr;
    QRadioButton *rbFromCursor = nullptr, *rbEntireScope = nullptr;

    void btnFindClick();
    QString FindText() const;
    void SetFindText(const QString &text);

signals:
    void FindTextChanged();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmFind *frmFind;
