// The organisation chart's rules. A node stands for a department and its lines name the
// departments directly below it; the one rule of the chart is that a line's department lies deeper
// (a greater `deptleve`) than the node. That rule is `deeperDepartments`, which both the department
// list of a line's double-click and the check of a typed line cell read. A node takes the name and
// level of the department of its code when the code is entered (blank and 0 without one) and keeps
// that level afterwards. Before the save the lines are put in order: the unnumbered ones dropped,
// the rest stamped with the node's code and date and numbered 1, 2, 3 ... in their number order.
#pragma once
#include "framework/record_states.h"
#include "platform/db/data_session.h"

#include <QDate>

#include <optional>
#include <vector>

namespace deruriro::personnel {

struct Department {
    QString deptno;
    QString deptname;
    double deptleve = 0;
    QString charger;
};

// The departments a node of `level` may hold as lines: every DEPT row of a greater level, by number
// (equal numbers in entry order); with a prefix (blanks around it removed), only the numbers that
// begin with it.
db::Result<std::vector<Department>> deeperDepartments(db::Database& db, double level, const QString& prefix = {});

// The department a typed line cell names for a node of `level`: the first deeper department whose
// number is the text; nothing when there is none.
db::Result<std::optional<Department>> childDepartment(db::Database& db, double level, const QString& typed);

// What a node takes from the department of its code: the first DEPT row with that number, or a
// blank name and level 0.
struct NodeDepartment {
    QString name;
    double level = 0;
};
db::Result<NodeDepartment> nodeDepartment(db::Database& db, const QString& orgno);

// The cursor entered the cell (`position`, `column`, both 0-based, column 0 the line number) of
// DORGITEM_V's grid: while adding or editing, a line numbered 0 takes its position from 1. True when
// it did.
db::Result<bool> enterLineCell(db::RowSet& lines, int position, int column, framework::ScreenState state);

// The lines as the save stores them: those numbered 0 dropped, the rest given the node's code and
// date, ordered by their number (equal numbers in grid order) and numbered 1, 2, 3 ...; they replace
// the buffer's lines.
db::Status prepareChartLines(db::RowSet& lines, const QString& orgno, const QDate& datadate);

// The work table of a line's department list: deptno, deptname, deptleve and charger of
// deeperDepartments, made as `table` in the work container and opened in `session`.
db::Result<db::RowSet*> buildDepartmentList(db::DataSession& session, const QString& table, double level,
                                            const QString& prefix);

// The work table of the node browse list: every DEPTORG row, by code (equal codes in entry order).
db::Result<db::RowSet*> buildNodeList(db::DataSession& session, const QString& table);

} // namespace deruriro::personnel
