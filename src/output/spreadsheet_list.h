// The spreadsheet list engine: the current work table, from its current record on, written into a
// new workbook as a titled list (company title block, report title, header lines, caption row, one
// row per record in each column's font and borders, group subtotals and a closing total), saved in
// the temporary folder and opened in the desktop's spreadsheet application, where it stays with
// the user. Export programs drive it through its parameters and their hook programs; the hooks may
// read and change the parameters, the engine state and the column table while the list is written.
#pragma once
#include "core/date_format.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "platform/db/result.h"
#include "platform/db/value.h"
#include "platform/sheet/desktop_open.h"
#include "platform/sheet/workbook.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace deruriro::db {
class RowSet;
}

namespace deruriro::output {

// One entry of the column table, read from a column descriptor `cFldtype<c>`:
// "T,D,WWWW,FS,ZZ,SS,caption,expression" at fixed positions (type letter, decimals digit, width,
// font and style digits, size, spacing), the caption ending at the seventh comma.
struct ListColumn {
    QString afname;     // the column's expression
    QChar aftype;       // 'S' or 'T' summed, 'X' hidden, anything else plain
    int afdec = 0;      // decimals of its sums
    QString afstyle;    // font digit and style digit
    QString afsize;     // font size, two characters
    QString afspace;    // spacing, kept for the hooks
    QString afcap;      // caption
    QString afcolwidth; // "8.38" for a width of 0, "0.01" for a hidden column
    int afcol = 0;      // the column's number; 0 for a hidden column
    double asubsum = 0; // sum of the current group
    double atotsum = 0; // sum of the whole list

    bool summed() const { return aftype == u'S' || aftype == u'T'; }
    bool hidden() const { return aftype == u'X'; }
};

// The column table entry of a descriptor; nullopt when it has no seventh comma.
std::optional<ListColumn> parseColumnDescriptor(const QString& descriptor, int column);

// The list parameters an export program sets before `eprint`. A hook is named by text and run by
// name; empty means none, and "*" for `cSubtotprg` / `cEndprg` is the built-in subtotal / total row.
struct ListParameters {
    QStringList cFldtype;  // one descriptor per column; their count is `nfieldn`
    int nmidcol = 0;       // column of the centred title lines
    QString cfunction;     // report title
    QStringList cHead;     // header lines (their count is `nheadline`); "!" in front: wrapped
    int ncontentline = 1;  // > 0: write the caption row
    int nlinetype = 1;     // line type of the data rows
    QString cSubmark;      // empty or "0": no groups; k >= 1: group on column 1, blank columns 1..k
    QString cEndstatus;    // expression over the record; the list ends before the first that is true
    QString cTitleprg, cFuncprg, cHeadprg, cContentprg, cPlistprg, cListprg, cSubtotprg, cEndprg, cbelowprg;

    int nfieldn() const { return int(cFldtype.size()); }
    int nheadline() const { return int(cHead.size()); }
};

// The engine state, readable and writable by hooks.
struct ListState {
    int nrow = 1;            // next sheet row to write
    int npgrow = 1;          // rows written since the last title block began
    int nejectrow = 60;      // rows per page (setting 1:55(3), 0 giving 60); kept for the hooks
    int npage = 1;           // page number in the title block
    int ncounter = 0;        // records written
    int nsubcounter = 0;     // records written in the current group
    int nsubno = 0;          // groups closed
    bool csubprint = true;   // the next data row is the first of its group
    bool cexitmark = false;  // a hook sets it to end the list after the current record
    QString csavedata;       // the row string handed to `cPlistprg` and taken back from it
};

// The work table the list is written from. Expressions are evaluated over the current record.
class ListRecords {
public:
    virtual ~ListRecords() = default;
    virtual bool atEnd() const = 0; // past the last record
    virtual void next() = 0;
    virtual db::Result<db::Value> evaluate(const QString& expression) const = 0;
};

// A work table held in a row set, from its current row on; an expression is a field name.
class RowSetRecords : public ListRecords {
public:
    explicit RowSetRecords(db::RowSet& rows) : rows_(rows) {}
    bool atEnd() const override;
    void next() override;
    db::Result<db::Value> evaluate(const QString& expression) const override;

private:
    db::RowSet& rows_;
};

class SpreadsheetList;

// Runs the hook programs of a list by name.
class ListHooks {
public:
    virtual ~ListHooks() = default;
    // A failure ends the list with the failure's message.
    virtual db::Status run(const QString& name, SpreadsheetList& list) = 0;
};

struct ListContext {
    const core::Settings& settings; // 1:55, the company title (`_xtitle` ...), `_xtoday`, the language
    core::MessageService& messages;
    core::TempNames& tempNames;     // the workbook's name in the temporary folder
    os::Launcher& starter; // opens the finished workbook
    core::DateFormat dateFormat;    // of "!" dates and the print date
};

enum class ListEnd {
    Opened,    // the workbook was saved and handed to the spreadsheet application
    Malformed, // a column descriptor was malformed: nothing was written
    Failed,    // an expression, a hook, the save or the opening failed; the message was shown
};

struct ListOutcome {
    ListEnd end = ListEnd::Opened;
    QString file; // the saved workbook, when it was saved
};

class SpreadsheetList {
    Q_DECLARE_TR_FUNCTIONS(output::SpreadsheetList)
public:
    SpreadsheetList(ListContext context, ListRecords& records, ListHooks* hooks = nullptr);
    ~SpreadsheetList();

    ListParameters params;
    ListState state;
    std::vector<ListColumn> columns; // the column table, from `eprint` to the end of the list

    // Writes the list the parameters describe and opens it.
    ListOutcome eprint();
    // The title block at `nrow`; false when a malformed descriptor ended the caption row.
    bool listtitle();
    // One row at `nrow` from a row string "#seg#seg#...#"; then `nrow` and `npgrow` go on by one.
    db::Status listdata(int columns, const QString& row, int lineType = 1);
    // The built-in subtotal and total rows, and the fixed row nothing uses.
    db::Status eprint_s();
    db::Status eprint_e();
    db::Status eprint_l();

    // The workbook while a list is written; nullptr outside one.
    sheet::Workbook* workbook() { return book_.get(); }

private:
    QString builtInSegment(const ListColumn& column, const QString& value) const;
    db::Status runHook(const QString& name);
    db::Status subtotal();
    db::Status exceloff(ListOutcome& outcome);
    void clearHooks();
    ListOutcome fail(const db::Error& error);
    void writeTitleCell(int column, const QString& text, const QString& font, bool bold, double size, bool centred);

    ListContext context_;
    ListRecords& records_;
    ListHooks* hooks_;
    std::unique_ptr<sheet::Workbook> book_;
    std::optional<db::Error> failure_; // the first failure of a row written inside a hook
};

// `excelopen`, `wordopen`: an existing file opened in the desktop's application for its kind
// (the raw export's CSV, a spreadsheet picked in an input, a document). The file keeps its own
// gridlines. False, with the reason, when it is missing or the application could not be started.
bool excelopen(os::Launcher& starter, const QString& file, QString* detail = nullptr);
bool wordopen(os::Launcher& starter, const QString& file, QString* detail = nullptr);

} // namespace deruriro::output
