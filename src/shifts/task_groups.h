// The task groups' rules apart from their screen `jobgp`: the group number a save may store, the
// save's clean-up of the member rows with the period copied into each, a member's default
// department, the text the search answers a site's program, and the print `pjobgp` of one group's
// members padded with blank rows to a full form. They change only the screen's buffers (JOBGP_V
// and its members JOBGITEM_V); the record toolbar's save writes them in one transaction.
// Beside them the one rule of membership the reports apply, over the groups read once per run.
#pragma once
#include "output/output_services.h"
#include "platform/db/row_set.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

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

// A group (JOBGP) and a member row (JOBGITEM) as membership reads them.
struct TaskGroup {
    QString jbgpno;
    QString jbgpname;
    QDate bokdate, eokdate;
};
struct GroupMember {
    QString jbgpno;
    double line_no = 0;
    QString salesno;
    QDate bokdate, eokdate;
};

enum class GroupOrder {
    Stored,   // entry order
    ByNumber, // Big5 order of the number, equal numbers in entry order
};

// Employee E belongs to group G on day D when a member row of G holds E with bokdate <= D <= eokdate
// (the group's period as last saved, copied into every member row); one may belong to several
// groups at once. Numbers compare without trailing blanks.
class TaskGroupMembership {
public:
    TaskGroupMembership() = default;
    TaskGroupMembership(std::vector<TaskGroup> groups, std::vector<GroupMember> members);

    // The groups the employee belongs to on the day, each once, in the stored order of the member
    // rows that make him a member.
    QStringList groupsOn(QStringView salesno, const QDate& day) const;
    bool isMember(QStringView jbgpno, QStringView salesno, const QDate& day) const;
    // The line of the employee's first stored member row in the group, whatever its dates; 0 when
    // he has none.
    double lineIn(QStringView jbgpno, QStringView salesno) const;
    // The groups numbered from `first` to `last` (Big5 order, both included, each cut to the
    // number's width).
    std::vector<const TaskGroup*> groupsBetween(const QString& first, const QString& last, GroupOrder order) const;

private:
    std::vector<TaskGroup> groups_;
    std::vector<GroupMember> members_;
    QHash<QString, std::vector<qsizetype>> byEmployee_; // member rows, stored order
};

// JOBGP and JOBGITEM, one query each, in entry order.
db::Result<TaskGroupMembership> loadTaskGroups(db::Database& db);

} // namespace deruriro::shifts
