// The About box.
#include "settings/TAboutForm.h"
#include "platform/QtColors.h"
#include "platform/logic/Colors.h"
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

namespace {
const char *const kEditorCredit =
    "QScintilla (c) 2022 Riverbank Computing Limited, based on Scintilla by Neil Hodgson";

// Projects and organisations whose work the program stands on.
const char *const kThanks[] = {
    "The Qt Company and the Qt Project, for Qt",
    "Riverbank Computing Limited, for QScintilla",
    "Neil Hodgson, for Scintilla",
    "James Clark, for SP and nsgmls",
    "The OpenJade team, for OpenSP",
    "The World Wide Web Consortium (W3C), for the HTML and XHTML DTDs",
    "ISO/IEC JTC 1/SC 34, for SGML (ISO 8879)",
    "OASIS, for the SGML Open entity catalog format",
    "The Text Encoding Initiative Consortium",
    "The WHATWG",
    "The Internet Engineering Task Force (IETF)",
    "The Unicode Consortium",
    "The Debian Project",
    "Software in the Public Interest",
    "The GNU Project",
    "The Free Software Foundation",
    "The GCC developers",
    "The LLVM Project",
    "The Linux kernel developers",
    "The Linux Foundation",
    "freedesktop.org",
    "The X.Org Foundation",
    "The KDE community",
    "The GNOME Project",
    "The Fontconfig project",
    "The FreeType project",
    "The DejaVu fonts project",
    "Kitware, for CMake",
    "Google, for GoogleTest and Google Benchmark",
    "The ImageMagick Studio, for ImageMagick",
    "The Git project",
    "The Valgrind developers",
    "The Open Source Initiative",
    "The Apache Software Foundation",
    "The Mozilla Foundation",
};
static_assert(sizeof kThanks / sizeof kThanks[0] == 35, "the credits list 35 thanks");

QLabel *Label(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}
} // namespace

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutForm");
    setWindowTitle("About Tagwarden ");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    move(301, 194);
    setFixedSize(435, 308);

    Label1 = Label(this, "Label1", "Tagwarden v1.0", 96, 8);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPixelSize(27);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(96, 8, 262, 32);

    // The short lines sit centred under the title, as they were placed.
    Label2 = Label(this, "Label2", "Copyright (c) 2026 the Tagwarden developers", 104, 40);
    Label4 = Label(this, "Label4", "No e-mail: report problems in the project's issue tracker", 184, 56);
    Label3 = Label(this, "Label3", "Provided as is, without any warranty", 168, 72);
    Label5 = Label(this, "Label5", "This software was created as graphic extension of command line NSGMLS", 32, 88);
    Label6 = Label(this, "Label6", "SGML parser of the SP package by James Clark", 88, 104);
    for (QLabel *label : {Label2, Label4, Label3, Label5, Label6}) {
        // The desktop font may be wider than the one the box was laid out for.
        QFont font = label->font();
        while (label->sizeHint().width() > width() - 8 && QFontInfo(font).pixelSize() > 9) {
            font.setPixelSize(QFontInfo(font).pixelSize() - 1);
            label->setFont(font);
        }
        label->adjustSize();
        label->move((width() - label->width()) / 2, label->y());
    }
    // Label6 ends Label5's sentence: one size for both.
    Label6->setFont(Label5->font());
    Label6->adjustSize();
    Label6->move((width() - Label6->width()) / 2, Label6->y());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(32, 128, 377, 137);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, ToQColor(clActiveBorder));
    Memo1->setPalette(memoPalette);

    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(176, 280, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);

    FormCreate();
}

void TAboutForm::FormCreate()
{
    // The memo starts with its one empty line; each credit goes on a line of its own after it.
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    auto append = [&end](const QString &line) {
        end.insertBlock();
        end.insertText(line);
    };
    append("Credits:");
    append(" ");
    append(kEditorCredit);
    append(" ");
    append("Thanks to:");
    append(" ");
    for (const char *line : kThanks)
        append(line);
    Memo1->setReadOnly(true);
    Memo1->moveCursor(QTextCursor::Start);
}

void TAboutForm::Button1Click() { accept(); }
