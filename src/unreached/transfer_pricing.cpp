/*
 * Loads the five tables that pricing needs into memory once, then prices single pay items from
 * them without another query. PricingTables::load returns the first read error instead of a partly
 * filled set. priceEntry runs its tests in a fixed order on one running amount, so the order of
 * the blocks decides which price stands when two settings hold the same code.
 */
#include "unreached/transfer_pricing.h"

#include "platform/db/query.h"

namespace deruriro::unreached {
namespace {

// A dependants count as an index of the table's columns; nothing past them or for a fraction.
std::optional<size_t> dependants(double count, size_t columns)
{
    // A count of 2.5, a negative one or 6 against six columns gives no index, and the callers then
    // leave the amount at 0; 5 gives the last column.
    if (count < 0 || count != double(qint64(count)) || count >= double(columns))
        return std::nullopt;
    return size_t(count);
}

// The emptiness test keeps an item with a blank prefix from matching a setting nobody filled in.
bool same(const QString& prefix, const QString& code) { return !code.isEmpty() && prefix == code; }

} // namespace

db::Result<PricingTables> PricingTables::load(db::Database& db)
{
    PricingTables t;
    {
        db::Rows rows = db::Select(db, u"RZ"_qs, u"LABOR"_qs).fields({u"laboinsu"_qs, u"laboprice"_qs}).rows();
        for (const db::Row& r : rows)
            t.labour.push_back({r.number(0), r.number(1)});
        // A failed read ends the loop just as the last row does, so the error can be told only
        // afterwards.
        if (!rows.ok())
            return rows.error();
    }
    {
        db::Rows rows = db::Select(db, u"RZ"_qs, u"HEALTH"_qs)
                            .fields({u"healinsu"_qs, u"hcost"_qs, u"hcost1"_qs, u"hcost2"_qs, u"hcost3"_qs,
                                     u"hcost4"_qs, u"hcost5"_qs})
                            .rows();
        for (const db::Row& r : rows) {
            Health h{r.number(0), {}};
            // Column 0 is the insured amount, so cost[i] comes from column i + 1; the tax rows
            // below have two leading columns and use i + 2.
            for (size_t i = 0; i < h.cost.size(); ++i)
                h.cost[i] = r.number(int(i) + 1);
            t.health.push_back(h);
        }
        if (!rows.ok())
            return rows.error();
    }
    {
        QStringList fields{u"taxdown"_qs, u"taxup"_qs, u"tcost"_qs};
        for (int i = 1; i <= 11; ++i)
            fields << u"tcost%1"_qs.arg(i);
        // priceEntry takes the first bracket that fits, so this order decides between overlapping
        // brackets.
        db::Rows rows = db::Select(db, u"RZ"_qs, u"TAX"_qs).fields(fields).orderByTag(u"taxn"_qs).rows();
        for (const db::Row& r : rows) {
            Tax x{r.number(0), r.number(1), {}};
            for (size_t i = 0; i < x.cost.size(); ++i)
                x.cost[i] = r.number(int(i) + 2);
            t.tax.push_back(x);
        }
        if (!rows.ok())
            return rows.error();
    }
    {
        db::Rows rows = db::Select(db, u"RZ"_qs, u"STERM"_qs).fields({u"sitemno"_qs, u"setupmk"_qs}).rows();
        // emplace leaves an existing key alone, which keeps the first row of a repeated code.
        for (const db::Row& r : rows)
            t.ownFormula.emplace(r.text(0).trimmed(), r.value(1).toBool());
        if (!rows.ok())
            return rows.error();
    }
    {
        db::Rows rows = db::Select(db, u"RZ"_qs, u"SITEM"_qs).fields({u"sitemno"_qs, u"payprice"_qs}).rows();
        for (const db::Row& r : rows)
            t.defaultPrice.emplace(r.text(0).trimmed(), r.number(1));
        if (!rows.ok())
            return rows.error();
    }
    return t;
}

double priceEntry(const QString& sitemno, const PricedEmployee& e, const TransferOptions& o, const PricingTables& t)
{
    // Cut first, then trimmed: "AB 01" gives "AB" and so matches a two-character setting.
    const QString prefix = sitemno.left(3).trimmed();
    double amount = 0;
    bool matched = false;
    for (const QString& code : o.basePayCodes)
        if (same(prefix, code)) {
            amount = e.salaryb;
            matched = true;
            break;
        }
    // Counts as matched even when the bonus is not earned, so the default amount is not used in
    // its place.
    if (same(prefix, o.bonusCode)) {
        matched = true;
        if (e.allpre)
            amount = e.allbon;
    }
    if (same(prefix, o.labourCode)) {
        matched = true;
        // Drops what an earlier test set: without an exact grade the item costs 0, not the base
        // pay.
        amount = 0;
        for (const auto& grade : t.labour)
            if (grade.insured == e.laboinsu) {
                amount = grade.premium;
                break;
            }
    }
    if (same(prefix, o.healthCode)) {
        matched = true;
        amount = 0;
        for (const auto& grade : t.health)
            if (grade.insured == e.healinsu) {
                if (const auto i = dependants(e.people2, grade.cost.size()))
                    amount = grade.cost[*i];
                break;
            }
    }
    if (same(prefix, o.taxCode)) {
        matched = true;
        amount = 0;
        // Looked up by the setting's code, not by sitemno; an item that is not found, or has a
        // formula of its own, is priced 0.
        const auto item = t.ownFormula.find(o.taxCode);
        if (item != t.ownFormula.end() && !item->second)
            for (const auto& bracket : t.tax)
                if (bracket.down <= e.salaryb && e.salaryb <= bracket.up) {
                    if (const auto i = dependants(e.people1, bracket.cost.size()))
                        amount = bracket.cost[*i];
                    break;
                }
    }
    // The default goes by the whole trimmed item code, not by its three-character prefix.
    if (!matched) {
        const auto item = t.defaultPrice.find(sitemno.trimmed());
        amount = item == t.defaultPrice.end() ? 0 : item->second;
    }
    return amount;
}

} // namespace deruriro::unreached
