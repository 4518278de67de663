/*
 * Selects employees by the screen's criteria, finishes the rows in memory and hands them to the
 * shared row printer with the layout's variables. The query narrows by key ranges, status, birth
 * date and pension scheme; seniority is filtered afterwards, because it may be computed rather
 * than stored. The steps therefore run in a fixed order: query, fill in the seniority, filter by
 * it, sort. Printing reads the settings for the seniority rule and for the variables, while the
 * selection itself sees only the rule passed to it.
 */
#include "personnel/employee_list_report.h"

#include "core/calendar.h"
#include "core/mark_catalogue.h"

#include <QCoreApplication>

#include <algorithm>

namespace deruriro::personnel {
namespace {

// Gives the field name sortBy works on. A new order needs a case here and in
// employeeListOrderTitle; a value outside the enum sorts by department here but gets an empty
// title there.
const char* orderKey(EmployeeListOrder order)
{
    switch (order) {
    case EmployeeListOrder::Department: return "deptno";
    case EmployeeListOrder::Employee: return "salesno";
    case EmployeeListOrder::StartDate: return "startdate";
    case EmployeeListOrder::ContactAddress: return "add2";
    case EmployeeListOrder::Seniority: return "tyear";
    case EmployeeListOrder::JobGrade: return "jobno";
    }
    return "deptno";
}

} // namespace

SeniorityRule seniorityRule(const core::Settings& settings)
{
    // The date is filled in even when computed is false; selectEmployeeList then ignores it.
    return {settings.isOn(core::Mark::SeniorityShown), settings.date(u"_xtoday")};
}

QString employeeListOrderTitle(EmployeeListOrder order)
{
    switch (order) {
    case EmployeeListOrder::Department: return QCoreApplication::translate("personnel::employee_list_report", "依部門");
    case EmployeeListOrder::Employee: return QCoreApplication::translate("personnel::employee_list_report", "依員工代號");
    case EmployeeListOrder::StartDate: return QCoreApplication::translate("personnel::employee_list_report", "依到職日");
    case EmployeeListOrder::ContactAddress: return QCoreApplication::translate("personnel::employee_list_report", "依通訊地址");
    case EmployeeListOrder::Seniority: return QCoreApplication::translate("personnel::employee_list_report", "依年資");
    case EmployeeListOrder::JobGrade: return QCoreApplication::translate("personnel::employee_list_report", "依職等");
    }
    return {};
}

db::Result<EmployeeRows> selectEmployeeList(db::Database& db, const EmployeeListCriteria& c,
                                            const SeniorityRule& seniority)
{
    // The three key ranges, the status and the optional conditions below all narrow the same
    // query, and nothing is read until run().
    EmployeeQuery query(db);
    query.keyRange("salesno", c.salesFrom, c.salesTo);
    query.keyRange("deptno", c.deptFrom, c.deptTo);
    query.keyRange("jobno", c.jobFrom, c.jobTo);
    query.status(c.status);
    // A blank date is stored as the lowest text, so it is earlier than every date here too: a
    // blank start sets no lower bound and keeps those without a birth date.
    if (c.birthTo.isValid())
        query.between("birthdate", db::Value::date(c.birthFrom), db::Value::date(c.birthTo));
    // Old asks for oldmk 1 and New for oldmk 0. All adds no condition, so rows with either value
    // come through.
    if (c.pension != PensionScheme::All)
        query.equals("oldmk", db::Value::numeric(c.pension == PensionScheme::Old ? 1 : 0));
    db::Result<EmployeeRows> selected = query.run();
    if (!selected)
        return selected;
    // A reference into the result, so the changes below are made in the very rows that are
    // returned.
    EmployeeRows& list = *selected;

    // The field positions are the same for each row, so they are looked up once. They index the
    // rows below without a further check, so the query has to deliver all five fields.
    const int year = list.field(u"tyear");
    const int month = list.field(u"tmonth");
    const int start = list.field(u"startdate");
    const int yearWord = list.field(u"otherdrvid");
    const int monthWord = list.field(u"langoth");
    const db::Value yearText =
        db::Value::character(QCoreApplication::translate("personnel::employee_list_report", "年"));
    const db::Value monthText =
        db::Value::character(QCoreApplication::translate("personnel::employee_list_report", "月"));
    // These writes touch only the rows in memory. The two word columns lose whatever the employee
    // record held there, so nothing after this loop can read their stored contents.
    for (std::vector<db::Value>& row : list.rows) {
        row[size_t(yearWord)] = yearText;
        row[size_t(monthWord)] = monthText;
        // With a computed rule the typed years and months are replaced here, before the filter and
        // the sort, so both work on the figures that are printed. Otherwise the stored values
        // stand.
        if (seniority.computed) {
            const QDate from = row[size_t(start)].toDate();
            row[size_t(year)] = db::Value::numeric(core::getcalynew(from, seniority.today, u'1'));
            row[size_t(month)] = db::Value::numeric(core::getcalynew(from, seniority.today, u'2'));
        }
    }
    // Both ends are inclusive and only tyear is compared: for 3 to 5, a row with 5 years and 11
    // months stays and one with 2 years and 11 months goes. With an end of 0 the start is ignored
    // too, so 5 to 0 removes nobody.
    if (c.seniorityTo != 0)
        std::erase_if(list.rows, [&](const std::vector<db::Value>& row) {
            const double years = row[size_t(year)].toNumber();
            return years < c.seniorityFrom || years > c.seniorityTo;
        });

    // The rows stand in number order; a stable sort keeps it among equal keys.
    list.sortBy(QString::fromLatin1(orderKey(c.order)));
    return selected;
}

// The bounds go to the layout as entered, even where the selection did not use them: seniority 5
// to 0 still sets lnByear to 5 and lnEyear to 0.
report::Variables employeeListVariables(const EmployeeListCriteria& c, const core::Settings& settings)
{
    report::Variables v;
    v.set(u"cDaydec"_qs, db::Value::character(QString(settings.character(core::Mark::DayDecimals))));
    v.set(u"lcPtype"_qs, db::Value::character(employeeStatusRule(c.status).title));
    v.set(u"lcStype"_qs, db::Value::character(employeeListOrderTitle(c.order)));
    v.set(u"lcBsalesno"_qs, keyBoundVariable(c.salesFrom));
    v.set(u"lcEsalesno"_qs, keyBoundVariable(c.salesTo));
    v.set(u"lcBdeptno"_qs, keyBoundVariable(c.deptFrom));
    v.set(u"lcEdeptno"_qs, keyBoundVariable(c.deptTo));
    v.set(u"lcBjobno"_qs, keyBoundVariable(c.jobFrom));
    v.set(u"lcEjobno"_qs, keyBoundVariable(c.jobTo));
    v.set(u"lnByear"_qs, db::Value::numeric(c.seniorityFrom));
    v.set(u"lnEyear"_qs, db::Value::numeric(c.seniorityTo));
    v.set(u"ldBdayno"_qs, db::Value::date(c.birthFrom));
    v.set(u"ldEdayno"_qs, db::Value::date(c.birthTo));
    return v;
}

db::Status printEmployeeList(const output::OutputContext& context, const EmployeeListCriteria& criteria, int mode,
                             int first, int last, const QString& exportProgram)
{
    const core::Settings& settings = context.services.settings;
    // A failed selection returns before the row printer is called, so no output is begun for it.
    db::Result<EmployeeRows> rows = selectEmployeeList(context.services.database, criteria, seniorityRule(settings));
    if (!rows)
        return rows.error();
    report::Variables variables = employeeListVariables(criteria, settings);
    return printEmployeeRows(context, *rows, variables, QString::fromLatin1(kEmployeeListLayout), mode, first, last,
                             exportProgram);
}

} // namespace deruriro::personnel
