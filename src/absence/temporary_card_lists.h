// What finds and prints the temporary-card documents: the search's enabling of its inputs and its
// answer, the line list it fills into a work table, and the report's work table (one row per line
// with its employee's name and its header's notes) printed as one list or one report per document.
// Every value reaches a statement as a bound value; names and notes are read once per run.
#pragma once
#include "framework/search_answer.h"
#include "output/output_services.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::absence {

// -- the search

// Which inputs take typing: the number held switches off everything else; the employee or the card
// held switches off the other two keys, the dates stay; nothing held, everything is on.
struct CardSearchInputs {
    bool number = true;
    bool employee = true;
    bool card = true;
    bool dates = true;
};
CardSearchInputs cardSearchInputs(const QString& number, const QString& employee, const QString& card);

struct CardLineSearch {
    QString tpcno;
    QString salesno;
    QString incardno;
    QDate from; // invalid: the empty date, earlier than every date
    QDate to;
};

// A number typed is the answer itself (padded to 10), with no search; nothing otherwise.
std::optional<framework::SearchAnswer> typedCardNumber(const CardLineSearch& search);

// Writes into the new work table `table` every field of TPCITEM, `salesname` the employee's name
// (blank when no employee has the number), for the lines received from `from` to `to` of the
// employee when one is given, else of the card when one is given; in number order.
db::Status searchCardLines(db::Database& db, const QString& table, const CardLineSearch& search);

// -- the report

struct CardReportSelection {
    QString numberFrom, numberTo;
    QString salesFrom, salesTo;
    QDate dateFrom, dateTo;
    bool perDocument = false; // "依領用單號分別列印"
};

inline constexpr auto kCardListLayout = "rptpcard1";
inline constexpr auto kCardDocumentLayout = "rptpcard";

// The fourteen fields of the report's work table, in order.
std::vector<db::FieldDef> cardReportFields();

// The rows of the selection in number, employee and receive-date order, each with the employee's
// name cut to 10 Big5 bytes and its header's `tpcrem` and `rem` (blank when either is missing).
db::Result<std::vector<std::vector<db::Value>>> cardReportRows(db::Database& db, const CardReportSelection& selection);

struct CardReportRun {
    int mode = 0;
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// The report through the output road: false when the selection holds no line (nothing output).
// One list, or per document in ascending number its lines by line number, each output with the
// same mode and pages.
db::Result<bool> printCardReport(const output::OutputContext& context, const CardReportSelection& selection,
                                 const CardReportRun& run);

} // namespace deruriro::absence
