// What the output road needs of the rest of the program, handed in explicitly: the run's services,
// its report printer, and small interfaces for what later screens and outside programs do (the
// preview window, the page prompt, the export programs, opening a file in the desktop's
// application), so the routine is exercised headless with fakes.
#pragma once
#include "core/services.h"
#include "platform/report/display_list.h"
#include "platform/report/renderer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPrinter;

namespace deruriro::output {

// The work table a report screen built and selected: a table of a container of the run's
// connection (its work container, usually).
struct WorkTable {
    QString container;
    QString table;
};

struct OutputContext;

// The records of the tables linked to a report's rows, loaded once for an output.
using LinkedTables = std::shared_ptr<const std::vector<report::LinkedRecords>>;

// One report of a screen's run: a layout of rpt/ over the work table with the caller's variables
// (and the tables linked to its rows). Every render reads the table from its first row again; the
// preview window renders through it.
class ReportJob {
public:
    ReportJob(const OutputContext& context, WorkTable table, const report::Variables& variables, QString layoutName,
              LinkedTables links = {})
        : context_(context), table_(std::move(table)), variables_(variables), layoutName_(std::move(layoutName)),
          links_(std::move(links))
    {
    }

    const QString& layoutName() const { return layoutName_; }
    const WorkTable& table() const { return table_; }
    const report::Variables& variables() const { return variables_; }
    // A missing or broken layout, or a missing table, is an error in the system's words.
    db::Result<report::Document> render() const;

private:
    const OutputContext& context_;
    WorkTable table_;
    const report::Variables& variables_;
    QString layoutName_;
    LinkedTables links_;
};

// The screens of the output road that come with the preview window and the page dialogs.
class OutputScreens {
public:
    virtual ~OutputScreens() = default;
    // The report writer's own modal preview of the rendered pages.
    virtual void showPreview(const report::Document& document) = 0;
    // The preview window: modal; it renders the job itself and offers printing, conversion and mail.
    virtual void showPreviewWindow(const ReportJob& job) = 0;
    // The page prompt of the older routine ("列印頁數選擇視窗"): shows the total and the proposed
    // range, returns the first and last page as typed (it has no cancel).
    virtual std::pair<int, int> askPages(int total, int first, int last) = 0;
};

// The sites' export programs, `prg/ex_<screen>.js`, run by the script host.
class ExportPrograms {
public:
    virtual ~ExportPrograms() = default;
    // Runs the program with the work table selected; the failure's description, or nothing.
    virtual std::optional<QString> run(const QString& file, const WorkTable& table) = 0;
};

// Opens a file in the desktop's application for its kind (the spreadsheet for a CSV file).
class FileOpener {
public:
    virtual ~FileOpener() = default;
    virtual bool open(const QString& path) = 0;
};

// The spreadsheet list engine over the work table (`eprint`), for the older routine's file kind 1.
class SpreadsheetList {
public:
    virtual ~SpreadsheetList() = default;
    virtual void eprint(const WorkTable& table) = 0;
};

// Files of personal data that must not outlive the run: the spreadsheet may still be reading one
// when the routine returns, so they go when the run ends (the object's end), never sooner.
class RunScratchFiles {
public:
    RunScratchFiles() = default;
    RunScratchFiles(const RunScratchFiles&) = delete;
    RunScratchFiles& operator=(const RunScratchFiles&) = delete;
    ~RunScratchFiles() { removeAll(); }

    void add(const QString& path) { files_ << path; }
    const QStringList& files() const { return files_; }
    // Removes every file; those that cannot be removed stay listed.
    void removeAll();

private:
    QStringList files_;
};

struct OutputContext {
    core::Services& services;
    QPrinter& printer;             // the report printer of the run
    OutputScreens& screens;
    ExportPrograms& programs;
    FileOpener& opener;
    RunScratchFiles& scratch;
    SpreadsheetList* spreadsheetList = nullptr; // not there yet: file kind 1 does nothing

    // rpt/ of the program folder.
    QString layoutFolder() const;
    // The text of a date or date-time as the installation shows dates.
    report::DateText dateText() const;
};

} // namespace deruriro::output
