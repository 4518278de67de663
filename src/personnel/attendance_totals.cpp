/*
 * Turns the choice made for the attendance totals into a fixed-position text and back, and adds up
 * one employee's day rows for the chosen period. The writer and the reader of the text must agree
 * on its positions, and the totals are matched to their fields by position alone.
 */
#include "personnel/attendance_totals.h"

#include "platform/text/big5_width.h"

#include <QStringList>

namespace deruriro::personnel {

// The layout is "Y", one digit for the choice, then two dates of ten columns each, starting at
// positions 2 and 12. The padding keeps the second date in place when the first is short or blank.
QString totalsAnswerText(const TotalsRequest& request, core::DateFormat format)
{
    const auto date = [format](const QDate& d) { return text::padToWidth(core::formatDate(d, format), 10); };
    return u"Y"_qs + QString::number(int(request.choice)) + date(request.from) + date(request.to);
}

std::optional<TotalsRequest> readTotalsAnswer(const QString& answer, core::DateFormat format)
{
    if (!answer.startsWith(u'Y'))
        return std::nullopt;
    // A date that cannot be read becomes an invalid QDate and does not reject the answer;
    // attendanceTotals then returns zeros.
    const auto date = [&](int from) { return core::parseDate(answer.mid(from, 10), format).value_or(QDate()); };
    TotalsRequest request;
    // Any digit but 2 is read as a reset, so the enum value of Accumulate must stay 2 for a
    // written answer to come back unchanged.
    request.choice = answer.mid(1, 1) == u"2" ? TotalsChoice::Accumulate : TotalsChoice::Reset;
    request.from = date(2);
    request.to = date(12);
    return request;
}

// The order here is also the order of the vector from attendanceTotals. The names of a pair differ
// only for spdayt and spday.
const std::vector<TotalsField>& attendanceTotalFields()
{
    static const std::vector<TotalsField> fields = {
        {"workday", "workday"}, {"latert", "latert"}, {"earlyt", "earlyt"}, {"ot1h", "ot1h"},
        {"ot2h", "ot2h"},       {"ot3h", "ot3h"},     {"ot4h", "ot4h"},     {"sday", "sday"},
        {"eday", "eday"},       {"dday", "dday"},     {"hday", "hday"},     {"fday", "fday"},
        {"spdayt", "spday"},    {"maday", "maday"},   {"pday", "pday"},     {"dother1", "dother1"},
        {"dother2", "dother2"},
    };
    return fields;
}

db::Result<std::vector<double>> attendanceTotals(db::Database& db, const QString& salesno, const TotalsRequest& request)
{
    std::vector<double> totals(attendanceTotalFields().size(), 0.0);
    // A reset or an incomplete period gives a zero for each field without asking the database.
    if (request.choice != TotalsChoice::Accumulate || !request.from.isValid() || !request.to.isValid())
        return totals;
    QStringList sums;
    // SUM over no rows yields NULL, which COALESCE turns into 0.
    for (const TotalsField& f : attendanceTotalFields())
        sums << u"COALESCE(SUM(%1), 0)"_qs.arg(db.quoteName(QString::fromLatin1(f.dayField)));
    // Both ends of the period are included. Names cannot be bound as parameters, so they are
    // quoted into the text, while the values are bound.
    const QString sql = u"SELECT %1 FROM %2 WHERE %3 = ? AND %4 >= ? AND %4 <= ?"_qs.arg(
        sums.join(u", "), db.qualifiedTable(u"RZ"_qs, u"WKDITEM"_qs), db.quoteName(u"salesno"_qs),
        db.quoteName(u"tradedate"_qs));
    db::Result<db::Statement> stmt = db.prepare(sql);
    if (!stmt)
        return stmt.error();
    // Stored keys carry no trailing blanks; the key box may hold them.
    stmt->bind(1, db::Value::character(text::trimRight(text::cutToWidth(salesno, 10))));
    stmt->bind(2, db::Value::date(request.from));
    stmt->bind(3, db::Value::date(request.to));
    const db::Result<bool> row = stmt->next();
    if (!row)
        return row.error();
    // The columns were selected in field order, so column i belongs to total i. Columns count from
    // 0, the bound parameters above from 1.
    if (*row)
        for (size_t i = 0; i < totals.size(); ++i)
            totals[i] = stmt->number(int(i));
    return totals;
}

} // namespace deruriro::personnel
