/*
 * Takes each list through the same steps: the criteria become conditions of an EmployeeQuery, the
 * same criteria become the named values for the layout, and printEmployeeRows receives both with
 * the layout's name. Selection and named values are built separately, so a change to a criterion
 * has to be made in both. Only the card list reads the database for its values, since it prints a
 * department name; the phone list takes its own from the criteria and the settings.
 */
#include "personnel/contact_lists.h"

#include "core/mark_catalogue.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::personnel {

db::Result<EmployeeRows> selectCardList(db::Database& db, const CardListCriteria& c)
{
    EmployeeQuery query(db);
    query.keyRange("salesno", c.salesFrom, c.salesTo);
    query.status(c.status);
    // The department is tested in the form keyBound gives it, as in cardListVariables, so the rows
    // and the printed name agree on what counts as blank; a blank adds no condition.
    if (const QString dept = keyBound(c.deptno); !text::trimBlanks(dept).isEmpty())
        query.equals("deptno", db::Value::character(dept));
    return query.run();
}

db::Result<report::Variables> cardListVariables(db::Database& db, const CardListCriteria& c)
{
    QString deptname = QCoreApplication::translate("personnel::contact_lists", "所有部門");
    if (!text::trimBlanks(keyBound(c.deptno)).isEmpty()) {
        db::Result<QString> name = departmentName(db, c.deptno);
        if (!name)
            return name.error();
        deptname = *name;
    }
    report::Variables v;
    v.set(u"lcPtype"_qs, db::Value::character(employeeStatusRule(c.status).title));
    v.set(u"lcDeptname"_qs, db::Value::character(deptname));
    v.set(u"lcBsalesno"_qs, keyBoundVariable(c.salesFrom));
    v.set(u"lcEsalesno"_qs, keyBoundVariable(c.salesTo));
    v.set(u"lcDeptno"_qs, keyBoundVariable(c.deptno));
    return v;
}

db::Status printCardList(const output::OutputContext& context, const CardListCriteria& criteria, int mode, int first,
                         int last, const QString& exportProgram)
{
    db::Database& db = context.services.database;
    // The named values come first, so a failed department lookup ends the run before the employees
    // are read.
    db::Result<report::Variables> variables = cardListVariables(db, criteria);
    if (!variables)
        return variables.error();
    db::Result<EmployeeRows> rows = selectCardList(db, criteria);
    if (!rows)
        return rows.error();
    return printEmployeeRows(context, *rows, *variables, QString::fromLatin1(kCardListLayout), mode, first, last,
                             exportProgram);
}

QString phoneListOrderTitle(PhoneListOrder order)
{
    return order == PhoneListOrder::Employee ? QCoreApplication::translate("personnel::contact_lists", "依員工代號")
                                             : QCoreApplication::translate("personnel::contact_lists", "依部門");
}

db::Result<EmployeeRows> selectPhoneList(db::Database& db, const PhoneListCriteria& c)
{
    EmployeeQuery query(db);
    query.keyRange("salesno", c.salesFrom, c.salesTo);
    query.keyRange("deptno", c.deptFrom, c.deptTo);
    query.keyRange("jobno", c.jobFrom, c.jobTo);
    query.status(c.status);
    // Department order is made after the query has run: 001 in B, 002 in A and 003 in B come out
    // as 002, 001, 003. In employee order the rows stay as the query gave them.
    db::Result<EmployeeRows> rows = query.run();
    // The rows stand in number order, which a stable sort keeps within each department.
    if (rows && c.order == PhoneListOrder::Department)
        rows->sortBy(u"deptno");
    return rows;
}

report::Variables phoneListVariables(const PhoneListCriteria& c, const core::Settings& settings)
{
    report::Variables v;
    // The setting is read as one character and made a string, because the value is passed as a
    // text.
    v.set(u"cDaydec"_qs, db::Value::character(QString(settings.character(core::Mark::DayDecimals))));
    v.set(u"lcPtype"_qs, db::Value::character(employeeStatusRule(c.status).title));
    v.set(u"lcStype"_qs, db::Value::character(phoneListOrderTitle(c.order)));
    v.set(u"lcBsalesno"_qs, keyBoundVariable(c.salesFrom));
    v.set(u"lcEsalesno"_qs, keyBoundVariable(c.salesTo));
    v.set(u"lcBdeptno"_qs, keyBoundVariable(c.deptFrom));
    v.set(u"lcEdeptno"_qs, keyBoundVariable(c.deptTo));
    v.set(u"lcBjobno"_qs, keyBoundVariable(c.jobFrom));
    v.set(u"lcEjobno"_qs, keyBoundVariable(c.jobTo));
    return v;
}

db::Status printPhoneList(const output::OutputContext& context, const PhoneListCriteria& criteria, int mode, int first,
                          int last, const QString& exportProgram)
{
    db::Result<EmployeeRows> rows = selectPhoneList(context.services.database, criteria);
    if (!rows)
        return rows.error();
    // No error check is needed here: these values come from the criteria and the settings alone.
    report::Variables variables = phoneListVariables(criteria, context.services.settings);
    return printEmployeeRows(context, *rows, variables, QString::fromLatin1(kPhoneListLayout), mode, first, last,
                             exportProgram);
}

} // namespace deruriro::personnel
