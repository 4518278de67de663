/*
 * Builds an employee selection from the clerk's choices and prints it, or says that nobody was
 * found. appliedCriterion picks at most one group, and selectEducationQuery turns that group into
 * conditions beside the job grades, the department and the status, which do not depend on the
 * group. afterChange stands apart: the selection does not consult it, so when several groups hold
 * choices the order of the tests in appliedCriterion decides.
 */
#include "personnel/education_query.h"

#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

#include <algorithm>

namespace deruriro::personnel {
namespace {

bool any(const auto& boxes) { return std::any_of(boxes.begin(), boxes.end(), [](bool b) { return b; }); }

} // namespace

std::optional<CriterionGroup> appliedCriterion(const EducationQueryCriteria& c)
{
    if (any(c.education))
        return CriterionGroup::Education;
    if (!text::trimBlanks(c.speciality).isEmpty())
        return CriterionGroup::Speciality;
    if (c.motorcycle || c.car)
        return CriterionGroup::Licence;
    if (any(c.languages))
        return CriterionGroup::Language;
    return std::nullopt;
}

CriterionEnabling afterChange(CriterionEnabling current, CriterionGroup changed, bool chosen)
{
    // Choosing the speciality while all are enabled gives off, on, off, off; taking it back turns
    // the other three on again.
    for (size_t g = 0; g < current.enabled.size(); ++g)
        if (g != size_t(changed))
            current.enabled[g] = !chosen;
    return current;
}

db::Result<EmployeeRows> selectEducationQuery(db::Database& db, const EducationQueryCriteria& c)
{
    EmployeeQuery query(db);
    query.keyRange("jobno", c.jobFrom, c.jobTo);
    const std::optional<CriterionGroup> applied = appliedCriterion(c);
    if (applied)
        switch (*applied) {
        case CriterionGroup::Education:
            // Works by exclusion: with only 大學 ticked the eight other levels are ruled out, and
            // the blank along with 其他; with every box ticked no condition is added.
            for (size_t i = 0; i < kEducationLevels.size(); ++i)
                if (!c.education[i]) {
                    const QString level = QString::fromUtf16(kEducationLevels[i]);
                    query.notEquals("edu", db::Value::character(level));
                    if (i == kEducationLevels.size() - 1) // "其他" takes the blank with it
                        query.notEquals("edu", db::Value::character(QString()));
                }
            break;
        case CriterionGroup::Speciality:
            // Cut to a width of 20 before the comparison, so a longer entry is matched by its
            // beginning alone.
            query.anyEquals({"spec1", "spec2", "spec3"}, db::Value::character(text::cutToWidth(c.speciality, 20)));
            break;
        case CriterionGroup::Licence:
            // Both fields are tested, ticked or not: motorcycle ticked and car cleared finds those
            // with the first licence and without the second.
            query.equals("drvidbic", db::Value::logical(c.motorcycle));
            query.equals("drvidcar", db::Value::logical(c.car));
            break;
        case CriterionGroup::Language:
            // Cleared boxes count as well, so 國語 and 英語 ticked leaves out an employee who also
            // speaks 日語.
            for (size_t i = 0; i < kLanguageFields.size(); ++i)
                query.equals(kLanguageFields[i], db::Value::logical(c.languages[i]));
            break;
        }
    if (const QString dept = keyBound(c.deptno); !text::trimBlanks(dept).isEmpty())
        query.equals("deptno", db::Value::character(dept));
    if (c.excludeLeft)
        query.status(EmployeeStatus::InService);
    return query.run();
}

report::Variables educationQueryVariables(const EducationQueryCriteria& c)
{
    report::Variables v;
    v.set(u"lcBjobno"_qs, keyBoundVariable(c.jobFrom));
    v.set(u"lcEjobno"_qs, keyBoundVariable(c.jobTo));
    v.set(u"lcDeptno"_qs, keyBoundVariable(c.deptno));
    return v;
}

db::Result<QueryOutcome> printEducationQuery(const output::OutputContext& context,
                                             const EducationQueryCriteria& criteria, int mode, int first, int last,
                                             const QString& exportProgram)
{
    db::Result<EmployeeRows> rows = selectEducationQuery(context.services.database, criteria);
    if (!rows)
        return rows.error();
    // An empty result returns as a success with its own outcome, so a caller can tell it from an
    // error and from a finished output.
    if (rows->rows.empty()) {
        core::msgbox(context.services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("personnel::education_query", "無此查詢資料"));
        return QueryOutcome::NothingFound;
    }
    report::Variables variables = educationQueryVariables(criteria);
    if (db::Status s = printEmployeeRows(context, *rows, variables, QString::fromLatin1(kEducationQueryLayout), mode,
                                         first, last, exportProgram);
        !s)
        return s.error();
    return QueryOutcome::Output;
}

} // namespace deruriro::personnel
