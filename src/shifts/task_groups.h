// The task groups' rules apart from their screen `jobgp`: the group number a save may store, the
// save's clean-up of the member rows with the period copied into each, a member's default
// department, the text the search answers a site's program, and the print `pjobgp` of one group's
// members padded with blank rows to a full form. They change only the screen's buffers (JOBGP_V
// and its members JOBGITEM_V); the record toolbar's save writes them in one transaction.
#pragma once
#include "output/output_services.h"
#include "platform/db/row_set.h"

#include <optional>

namespace deruriro::shifts {

inline constexpr int kGroupNumberWidth = 10; // JOBGP.jbgpno
inline constexpr int kGroupPrintRows = 27;   // the form's member lines
inline constexpr auto kGroupPrintLayout = "rpjobgp";

// The number as a save stores it in the group and in every member: without surrounding blanks.
QString storedGroupNumber(const QString& typed);

enum class GroupNumber {
    Free,
    Blank, // "S單號不可空白,請輸入單號": a new group's members would read a blank number too
    Taken, // a new group's number that another workstation saved meanwhile
};
// The number at save: a blank one is refused in every state, and while adding one that a stored
// group bears.
db::Result<GroupNumber> checkGroupNumber(db::Database& db, const QString& typed, bool adding);

// The save's steps before the framework's: the members whose line number is 0 or whose employee is
// blank go; every other member, and the group itself, takes the stored number, and the members take
// the group's period (`bokdate`, `eokdate`), empty or reversed as it stands.
db::Status prepareGroupSave(db::RowSet& group, db::RowSet& members);

// What `jobfmt` leaves a site's program: the number padded to ten, "NOSHOW" for a cancel.
QString groupSearchAnswerText(const std::optional<QString>& number);

// The department of the first employee with that number; blank when there is none.
db::Result<QString> employeeDepartment(db::Database& db, const QString& salesno);

// The print's rows: the members of the group in stored order, each with the group's name
// (`jbgpname`), project name (`casename`), creation date (`datadate`) and remark (`rem`) and the
// employee's name (`salesname`), then blank rows up to 27.
struct GroupPrintRows {
    std::vector<db::FieldDef> fields; // JOBGITEM's, then the five above
    std::vector<std::vector<db::Value>> rows;
};
db::Result<GroupPrintRows> groupPrintRows(db::Database& db, const QString& jbgpno);

// The group's own fields for the form's heading: cJbgpno, cJbgpname, cCaseno, cCasename, dDatadate,
// dBokdate, dEokdate and cRem (blank or empty for a number no group bears).
db::Result<report::Variables> groupPrintVariables(db::Database& db, const QString& jbgpno);

// One output run of `pjobgp` for the group (output modes and pages as the report button bar hands
// them).
db::Status printGroup(const output::OutputContext& context, const QString& jbgpno, int mode, int first, int last,
                      const QString& exportProgram);

} // namespace deruriro::shifts
