/*
 * Turns the item slots of one salary structure into a list of trimmed codes, and turns such a list
 * into new rows of a pay-item buffer.
 */
#include "personnel/salary_structure.h"

#include "platform/db/query.h"

namespace deruriro::personnel {

db::Result<QStringList> structureItems(db::Database& db, const QString& tradeno)
{
    QStringList itemFields;
    // The order of the names fixes the order of the result: all a slots before the b slots.
    for (const char side : {'a', 'b'})
        for (int i = 1; i <= 20; ++i)
            itemFields << u"no%1%2"_qs.arg(QLatin1Char(side)).arg(i);
    // A code longer than 10 characters is cut as well as a shorter one padded: `A1` is sought as
    // `A1` and eight blanks.
    auto row = db::Select(db, u"RZ"_qs, u"PAYEX"_qs)
                   .fields(itemFields)
                   .equals(u"tradeno"_qs, db::Value::character(tradeno.leftJustified(10, u' ', true)))
                   .first();
    if (!row)
        return row.error();
    QStringList codes;
    if (*row)
        for (const db::Value& code : **row)
            if (!code.toText().trimmed().isEmpty())
                codes << code.toText().trimmed();
    return codes;
}

db::Status appendStructureItems(db::RowSet& payItems, const QStringList& codes)
{
    for (const QString& code : codes) {
        payItems.appendRow();
        if (db::Status s = payItems.setValue("sitemno", db::Value::character(code)); !s)
            return s;
    }
    return {};
}

} // namespace deruriro::personnel
