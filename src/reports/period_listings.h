// The period listings of leave lines (`pdsrest`) and outside-work lines (`pdouts`) without their
// screen: one bound query over the lines, the employees' name and present department from the first
// SALES row of each number, the task-group copies, the distinct head counts and the orders, then one
// output through the shifts' print road. The twins differ only by their row of `listingTwin`.
// Nothing is written but the run's own work table, dropped on every path.
#pragma once
#include "framework/screen_rights.h"
#include "output/output_services.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace deruriro::reports {

enum class ListingKind { Leave, Outside };

// What tells one twin from the other.
struct ListingTwin {
    const char* screen;        // its name in the catalogue, the export program's "ex_" + it
    const char* caption;       // the window's title (translation context "reports::period_listings")
    const char* periodCaption; // the date range's caption
    const char* lines;         // the line table of the attendance container
    const char* number;        // the document number field
    const char* day;           // the line's day: the period, the orders and the task-group test
    QStringList lineFields;    // copied from the line, in the work table's order
    QStringList tailFields;    // then these, made by the run
    bool typeBox;              // the leave type box is offered
    bool scheduledShift;       // `worktype` from the schedule on the day, never the line's own
    std::array<const char*, 3> layouts; // by print mode
    framework::MenuPosition position;
};
const ListingTwin& listingTwin(ListingKind kind);

enum class ListingMode {
    Once = 1,         // "一次列印"
    ByDepartment = 2, // "依部門列印"
    ByGroup = 3,      // "依編組列印"
};
enum class ListingOrder {
    DayEmployee = 1, // "日期+人員"
    EmployeeDay = 2, // "人員+日期"
};

struct ListingRequest {
    ListingKind kind = ListingKind::Leave;
    QDate from, to;
    QString salesFrom, salesTo, deptFrom, deptTo;
    QString groupFrom, groupTo; // applied in the task-group mode only
    QString leaveType;          // trimmed; blank: every type (the leave list only)
    ListingMode mode = ListingMode::ByGroup;
    ListingOrder order = ListingOrder::EmployeeDay;
};

// The rows as they are handed to the output, in its order, and the whole list's head count.
struct ListingTable {
    std::vector<db::FieldDef> fields;
    std::vector<std::vector<db::Value>> rows;
    int lnPersno = 0; // "一次列印" only; 0 otherwise

    int field(QStringView name) const;
    // The field down the rows as text (numbers as written, dates yyyyMMdd, texts trimmed).
    QStringList column(QStringView name) const;
};

// Every line of every document in the ranges, whatever its approval or transfer. A type wider than
// the type field can hold no stored type and selects nothing. An error when a table cannot be read.
db::Result<ListingTable> buildListing(db::Database& db, const ListingRequest& request,
                                      const shifts::ScheduleOptions& schedule);

struct ListingOutput {
    int mode = 0; // the report bar's output mode
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// The run: the table built and output once with the layout of the print mode, an empty one too, with
// the report values lcPtype, lcOpkey2, cDaydec, cMindec and lnPersno beside the inputs.
db::Status printListing(const output::OutputContext& context, const ListingRequest& request,
                        const ListingOutput& output);

} // namespace deruriro::reports
