// The printer set-up dialog; its result is not used by any command.
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

void RunPrinterSetupDialog(QWidget *parent)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrinterSetupDialog");
    // Qt offers its print dialog; nothing is printed from here, so it must not promise to print.
    dialog.setWindowTitle("Print Setup");
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("OK");
    dialog.exec();
}
