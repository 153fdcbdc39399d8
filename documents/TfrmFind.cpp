// The "Find Text" dialog: the text to find with its history, and the search options.
#include "documents/TfrmFind.h"
#include "platform/ImmediateAccessKeys.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcutEvent>
#include <algorithm>

TfrmFind *frmFind = nullptr;

namespace {

// The layout's sizes hold for a font whose lines are 13 pixels apart. A larger desktop font
// scales the whole fixed layout, so that no caption is cut off.
constexpr double DesignLineHeight = 13.0;

double ScaleFor(const QList<QWidget *> &placed)
{
    double factor = 1.0;
    auto need = [&factor](int required, int available) {
        if (available > 0)
            factor = std::max(factor, double(required) / available);
    };
    for (QWidget *w : placed) {
        const QFontMetrics fm = w->fontMetrics();
        need(fm.height(), int(DesignLineHeight));
        if (qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            need(w->sizeHint().width(), w->width());
        else if (auto *button = qobject_cast<QPushButton *>(w))
            need(fm.horizontalAdvance(button->text()) + 16, w->width());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            need(fm.horizontalAdvance(group->title()) + 16, w->width());
    }
    return factor;
}

QRect Scaled(const QRect &r, double factor)
{
    return QRect(qRound(r.x() * factor), qRound(r.y() * factor), qRound(r.width() * factor),
                 qRound(r.height() * factor));
}

template <typename T> T *Place(QWidget *parent, const char *name, const QString &caption, int x, int y, int w, int h)
{
    auto *widget = new T(caption, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}


} // namespace

TfrmFind::TfrmFind(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find Text"));
    setFixedSize(346, 159);

    Label1 = Place<QLabel>(this, "Label1", QStringLiteral("Text to find:"), 8, 12, 56, 13);

    cbFindText = new QComboBox(this);
    cbFindText->setObjectName(QStringLiteral("cbFindText"));
    cbFindText->setGeometry(72, 8, 185, 21);
    cbFindText->setEditable(true);
    // The list is the history exactly as accepted: Enter must not add, sort or merge entries,
    // and typing must not be completed from it.
    cbFindText->setInsertPolicy(QComboBox::NoInsert);
    cbFindText->setDuplicatesEnabled(true);
    cbFindText->setCompleter(nullptr);
    Label1->setBuddy(cbFindText);

    GroupBox1 = Place<QGroupBox>(this, "GroupBox1", QStringLiteral(" Options "), 8, 32, 121, 57);
    cbMatchCase = Place<QCheckBox>(GroupBox1, "cbMatchCase", QStringLiteral("&Case sensitive"), 8, 16, 97, 17);
    cbWholeWord = Place<QCheckBox>(GroupBox1, "cbWholeWord", QStringLiteral("&Whole words only"), 8, 32, 105, 17);

    btnFind = Place<QPushButton>(this, "btnFind", QStringLiteral("Find"), 264, 8, 75, 25);
    btnFind->setDefault(true);
    btnCancel = Place<QPushButton>(this, "btnCancel", QStringLiteral("Cancel"), 264, 40, 75, 25);
    btnCancel->setAutoDefault(false);

    GroupBox2 = Place<QGroupBox>(this, "GroupBox2", QStringLiteral(" Direction "), 136, 32, 121, 57);
    rbForward = Place<QRadioButton>(GroupBox2, "rbForward", QStringLiteral("Forwar&d"), 8, 16, 105, 17);
    rbBackward = Place<QRadioButton>(GroupBox2, "rbBackward", QStringLiteral("&Backward"), 8, 32, 105, 17);
    rbForward->setChecked(true);

    GroupBox3 = Place<QGroupBox>(this, "GroupBox3", QStringLiteral(" Scope "), 8, 96, 121, 57);
    rbGlobal = Place<QRadioButton>(GroupBox3, "rbGlobal", QStringLiteral("&Global"), 8, 16, 105, 17);
    rbSelectedOnly = Place<QRadioButton>(GroupBox3, "rbSelectedOnly", QStringLiteral("&Selected only"), 8, 32, 105, 17);
    rbGlobal->setChecked(true);

    GroupBox4 = Place<QGroupBox>(this, "GroupBox4", QStringLiteral(" Origin "), 136, 96, 121, 57);
    rbFromCursor = Place<QRadioButton>(GroupBox4, "rbFromCursor", QStringLiteral("&From cursor"), 8, 16, 105, 17);
    rbEntireScope = Place<QRadioButton>(GroupBox4, "rbEntireScope", QStringLiteral("&Entire scope"), 8, 32, 105, 17);
    rbFromCursor->setChecked(true);

    const QList<QWidget *> placed = {Label1, cbFindText, GroupBox1, cbMatchCase, cbWholeWord, btnFind, btnCancel,
                                     GroupBox2, rbForward, rbBackward, GroupBox3, rbGlobal, rbSelectedOnly,
                                     GroupBox4, rbFromCursor, rbEntireScope};
    const double factor = ScaleFor(placed);
    if (factor > 1.0) {
        for (QWidget *w : placed)
            w->setGeometry(Scaled(w->geometry(), factor));
        setFixedSize(Scaled(rect(), factor).size());
    }

    QWidget *order[] = {cbFindText, cbMatchCase, cbWholeWord, btnFind, btnCancel, rbForward, rbBackward,
                        rbGlobal, rbSelectedOnly, rbFromCursor, rbEntireScope};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *accessKeys = new ImmediateAccessKeys(this);
    for (QAbstractButton *option : std::initializer_list<QAbstractButton *>{
             cbMatchCase, cbWholeWord, rbForward, rbBackward, rbGlobal, rbSelectedOnly, rbFromCursor, rbEntireScope})
        option->installEventFilter(accessKeys);

    connect(btnFind, &QPushButton::clicked, this, [this] {
        btnFindClick();
        accept();
    });
    // Escape and the title bar's close button reject the dialog as Cancel does.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbFindText, &QComboBox::editTextChanged, this, [this](const QString &) { emit FindTextChanged(); });
}

void TfrmFind::btnFindClick() { cbFindText->addItem(cbFindText->currentText()); }

QString TfrmFind::FindText() const { return cbFindText->currentText(); }

void TfrmFind::SetFindText(const QString &text)
{
    cbFindText->setEditText(text);
}

void TfrmFind::showEvent(QShowEvent *event)
{
    // Centred on the screen, not over the main window.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
