/*
 * Runs Qt's file, page set-up and printer dialogs modally and reports a cancel as an empty
 * optional or false. The file dialogs both start in a remembered folder, which only a completed
 * save changes. The printer dialogs work directly on the caller's printer.
 */
#include "output/screens/output_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace deruriro::output {

QtOutputDialogs::QtOutputDialogs()
{
    // The documents location can be empty or name a folder that does not exist, hence the fall
    // back to the home folder.
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder_.isEmpty() || !QDir(folder_).exists())
        folder_ = QDir::homePath();
}

std::optional<QString> QtOutputDialogs::saveFile(QWidget* parent, const QString& caption, const QString& proposed)
{
    // filePath returns an absolute path unchanged, so a proposed name with its own full path
    // overrides the remembered folder.
    QFileDialog dialog(parent, caption, QDir(folder_).filePath(proposed));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The conversion asks before it replaces anything, for every file it would write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString file = dialog.selectedFiles().front();
    // Saving /a/b/x.pdf makes /a/b the start of the next file dialog.
    folder_ = QFileInfo(file).absolutePath();
    return file;
}

std::optional<QString> QtOutputDialogs::openReportFile(QWidget* parent)
{
    QFileDialog dialog(parent, u"Select a report to open"_qs, folder_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Both spellings are listed so that files match where name filters are case-sensitive.
    dialog.setNameFilters({u"DRP (*.drp *.DRP)"_qs, u"XML File (*.xml *.XML)"_qs});
    dialog.setLabelText(QFileDialog::FileName, u"Report:"_qs);
    dialog.setLabelText(QFileDialog::Accept, u"Open"_qs);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

bool QtOutputDialogs::pageSetup(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtOutputDialogs::choosePrinter(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    // Only the printer is chosen here; pages and copies are each report's.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace deruriro::output
