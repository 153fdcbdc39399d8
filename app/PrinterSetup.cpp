// The printer set-up dialog; its result is not used by any command.
#include <QPrintDialog>
#include <QPrinter>

void RunPrinterSetupDialog(QWidget *parent)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrinterSetupDialog");
    dialog.exec();
}
