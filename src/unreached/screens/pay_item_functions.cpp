/*
 * Wraps the pay-item routines as functions a console script calls by name, turning its arguments
 * into their types and their results back into variants.
 */
#include "unreached/screens/pay_item_functions.h"

#include "unreached/pay_item_routines.h"

namespace deruriro::unreached {

void addPayItemFunctions(framework::ConsoleFunctions& functions)
{
    using Routine = void (*)(PayItemContext&, const PayItemSettings&);
    const std::pair<const char*, Routine> routines[] = {
        {"getprice", &getprice},     {"getprice_1", &getprice_1}, {"taxmark_a", &taxmark_a},
        {"tpaymark_a", &tpaymark_a}, {"tpaymark_b", &tpaymark_b},
    };
    // The lambda copies the function pointer, because `routines` is a local array that is gone by
    // the time a script calls.
    for (const auto& [name, routine] : routines)
        functions.add(QString::fromLatin1(name), [routine](script::DataWorkspace& w, const QVariantList& a) -> QVariant {
            // A missing argument gives an empty map here, not an error.
            PayItemContext context = PayItemContext::fromMap(a.value(0).toMap());
            const db::RowSet* settings = w.rows(u"STERM"_qs);
            routine(context, settings ? PayItemSettings::fromRow(*settings) : PayItemSettings{});
            return context.toMap();
        });
    functions.add(u"getbwno"_qs, [](script::DataWorkspace& w, const QVariantList& a) -> QVariant {
        // The table's name is the second argument; when no such table is open the script gets an
        // empty string.
        db::RowSet* lines = w.rows(a.value(1).toString());
        return lines ? getbwno(a.value(0).toString(), *lines, a.value(2).toString()) : QVariant(QString());
    });
    functions.add(u"getmat"_qs, [](script::DataWorkspace& w, const QVariantList& a) -> QVariant {
        db::RowSet* items = w.rows(u"SITEM"_qs);
        return items ? getmat(a.value(0).toString(), *items) : QString();
    });
}

} // namespace deruriro::unreached
