// The standard dialogs of the output screens, behind one interface so tests answer them: the file a
// conversion writes, the saved report file to open, and Qt's page-setup and printer dialogs.
#pragma once
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace deruriro::output {

class OutputDialogs {
public:
    virtual ~OutputDialogs() = default;
    // The file a conversion writes, proposed by its name; nothing when cancelled. Replacing a file
    // that exists is asked by the conversion itself (a picture conversion writes other names).
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& caption, const QString& proposed) = 0;
    // A saved report file (binary or XML); nothing when none is chosen.
    virtual std::optional<QString> openReportFile(QWidget* parent) = 0;
    // The page setup of the printer; true when confirmed, the printer then holds the choice.
    virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
    // The choice of a printer; true when confirmed.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

// Qt's own dialogs. A proposed name without a folder starts in the folder a file was last saved to
// in the run (the documents folder at first), never silently in the program's folder.
class QtOutputDialogs final : public OutputDialogs {
public:
    QtOutputDialogs();
    std::optional<QString> saveFile(QWidget* parent, const QString& caption, const QString& proposed) override;
    std::optional<QString> openReportFile(QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;

private:
    QString folder_;
};

} // namespace deruriro::output
