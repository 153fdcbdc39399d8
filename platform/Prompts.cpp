// The real dialogs behind the prompts interface.
#include "platform/Prompts.h"
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const char *const kTitle = "Tagwarden v1.0";

// The descriptions of a "desc|patterns|desc|patterns" filter, in order.
QStringList FilterDescriptions(const QString &filter)
{
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    return out;
}

class DialogPrompts : public Prompts {
public:
    TModalResult Confirm(QWidget *parent, const QString &caption, const QString &text) override
    {
        auto answer = QMessageBox::question(parent, caption, text,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                            QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            return TModalResult::Yes;
        if (answer == QMessageBox::No)
            return TModalResult::No;
        return TModalResult::Cancel;
    }
    void Notice(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, kTitle, text);
    }
    void Error(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, kTitle, text);
    }
    QStringList OpenFiles(QWidget *parent, const QString &filter, int &filterIndex) override
    {
        const QStringList filters = ToQtFilter(filter).split(";;");
        QString selected = filterIndex >= 1 && filterIndex <= filters.size() ? filters[filterIndex - 1] : QString();
        // The list shows the descriptions alone, as the filter list gives them; the chosen entry
        // then comes back as its description.
        QStringList files = QFileDialog::getOpenFileNames(parent, QString(), QString(), filters.join(";;"), &selected,
                                                          QFileDialog::HideNameFilterDetails);
        int chosen = filters.indexOf(selected);
        if (chosen < 0)
            chosen = FilterDescriptions(filter).indexOf(selected);
        if (!files.isEmpty() && chosen >= 0)
            filterIndex = chosen + 1;
        return files;
    }
    QString SaveFile(QWidget *parent, const QString &filter, const QString &lastName) override
    {
        // No question before replacing an existing file, and no default extension.
        return QFileDialog::getSaveFileName(parent, QString(), lastName, ToQtFilter(filter), nullptr,
                                            QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    }
    QString OpenFile(QWidget *parent, const QString &filter, const QString &) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), ToQtFilter(filter), nullptr,
                                            QFileDialog::HideNameFilterDetails);
    }
};

DialogPrompts &RealPrompts()
{
    static DialogPrompts prompts;
    return prompts;
}

Prompts *g_prompts = nullptr;
} // namespace

Prompts &ThePrompts() { return g_prompts ? *g_prompts : RealPrompts(); }
void SetPrompts(Prompts *prompts) { g_prompts = prompts; }

QString ToQtFilter(const QString &filter)
{
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << parts[i] + " (" + patterns.trimmed() + ")";
    }
    return out.join(";;");
}
