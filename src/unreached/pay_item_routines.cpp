/*
 * Works out the unit pay, quantity, unit and amount of a pay item from its settings, passing the
 * running values along in one context that the steps change in place. The pricing steps come
 * first; the tax and transfer steps then work on the amount they left in `lnprice`. Tax has to be
 * taken before a transfer, because a transfer sets that amount to zero. Tables of names and member
 * pointers carry the settings in from a row and the context to and from a map. Two lookups at the
 * end read single values from row sets.
 */
#include "unreached/pay_item_routines.h"

#include "core/field_lookup.h"
#include "platform/text/decimal.h"

#include <array>
#include <utility>

namespace deruriro::unreached {
namespace {

using text::roundHalfAway;

// Ties a column or map name to the member it fills, so one loop can serve a whole table of them. A
// member that is in no table is not carried unless it is handled by hand, as `nsalarytype` is.
template <class T, class M>
struct Named {
    const char* name;
    M T::*member;
};

constexpr Named<PayItemSettings, double> kSettingNumbers[] = {
    {"daypay", &PayItemSettings::daypay},         {"hourpay", &PayItemSettings::hourpay},
    {"basepay", &PayItemSettings::basepay},       {"salesprice", &PayItemSettings::salesprice},
    {"tradeqty", &PayItemSettings::tradeqty},     {"taxrate", &PayItemSettings::taxrate},
};
constexpr Named<PayItemSettings, bool> kSettingMarks[] = {
    {"fremark", &PayItemSettings::fremark}, {"prmark", &PayItemSettings::prmark},
    {"wkhmark", &PayItemSettings::wkhmark}, {"wkdmark", &PayItemSettings::wkdmark},
    {"dfdmark", &PayItemSettings::dfdmark}, {"ot1mark", &PayItemSettings::ot1mark},
    {"ot2mark", &PayItemSettings::ot2mark}, {"ot3mark", &PayItemSettings::ot3mark},
    {"othmark", &PayItemSettings::othmark}, {"latmark", &PayItemSettings::latmark},
    {"earmark", &PayItemSettings::earmark}, {"smark", &PayItemSettings::smark},
    {"emark", &PayItemSettings::emark},     {"dmark", &PayItemSettings::dmark},
    {"hmark", &PayItemSettings::hmark},     {"fmark", &PayItemSettings::fmark},
    {"spmark", &PayItemSettings::spmark},   {"mamark", &PayItemSettings::mamark},
    {"pmark", &PayItemSettings::pmark},     {"do1mark", &PayItemSettings::do1mark},
    {"do2mark", &PayItemSettings::do2mark}, {"awkmark", &PayItemSettings::awkmark},
    {"taxmark", &PayItemSettings::taxmark}, {"tpaymark", &PayItemSettings::tpaymark},
};

using C = PayItemContext;
// toMap and fromMap both walk this table and the text table below, so a new entry travels in both
// directions at once. The names are the map's keys, and changing one cuts off maps made earlier.
constexpr Named<C, double> kContextNumbers[] = {
    {"nsalaryb", &C::nsalaryb}, {"nmd", &C::nmd},         {"ndh", &C::ndh},           {"nawkday", &C::nawkday},
    {"nbwkday", &C::nbwkday},   {"ncwkday", &C::ncwkday}, {"ndwkday", &C::ndwkday},   {"newkday", &C::newkday},
    {"nfwkday", &C::nfwkday},   {"ndayoff", &C::ndayoff}, {"not1h", &C::not1h},       {"not2h", &C::not2h},
    {"not3h", &C::not3h},       {"not4h", &C::not4h},     {"nlatert", &C::nlatert},   {"nearlyt", &C::nearlyt},
    {"nsday", &C::nsday},       {"neday", &C::neday},     {"ndday", &C::ndday},       {"nhday", &C::nhday},
    {"nfday", &C::nfday},       {"nspday", &C::nspday},   {"nmaday", &C::nmaday},     {"npday", &C::npday},
    {"ndother1", &C::ndother1}, {"ndother2", &C::ndother2}, {"lnprice", &C::lnprice}, {"lntotax", &C::lntotax},
    {"lntbpay", &C::lntbpay},   {"lnmbpay", &C::lnmbpay}, {"nunitpay", &C::nunitpay}, {"ntotqty", &C::ntotqty},
    {"lnwkh", &C::lnwkh},       {"lntax", &C::lntax},
};
constexpr Named<C, QString> kContextTexts[] = {
    {"cpridec", &C::cpridec}, {"lcsitemno", &C::lcsitemno}, {"clater", &C::clater},     {"cearly", &C::cearly},
    {"csday", &C::csday},     {"ceday", &C::ceday},         {"cdday", &C::cdday},       {"chday", &C::chday},
    {"cfday", &C::cfday},     {"cspday", &C::cspday},       {"cmaday", &C::cmaday},     {"cpday", &C::cpday},
    {"cdother1", &C::cdother1}, {"cdother2", &C::cdother2}, {"cunit", &C::cunit},       {"lcwmark", &C::lcwmark},
};

const QString kMonth = u"月"_qs;

// Sets the unit pay from the first non-zero coefficient, in the order daypay, hourpay, basepay.
// With all three at zero, it goes on to the fixed prices at the end.
void unitPayStep(C& c, const PayItemSettings& s)
{
    // Text that is not a number counts as 0 decimals, and the result is held between 0 and 9.
    const int decimals = qBound(0, c.cpridec.trimmed().toInt(), 9);
    const double pay = c.nsalaryb;
    const auto set = [&](double v) { c.nunitpay = roundHalfAway(v, decimals); };
    const int type = c.nsalarytype;
    // For such a type a set coefficient leaves `nunitpay` as it came in; without one the fixed
    // prices below still apply.
    if (type < 1 || type > 3) {
        // A type without a rate-based unit pay stops at the first coefficient that is set.
        if (s.daypay != 0 || s.hourpay != 0 || s.basepay != 0)
            return;
    } else if (s.daypay != 0) {
        set(type == 1 ? (c.nmd == 0 ? 0 : pay / c.nmd * s.daypay) : type == 2 ? pay * s.daypay : pay * c.ndh * s.daypay);
        return;
    } else if (s.hourpay != 0) {
        // With a salary of 30000, `nmd` 30, `ndh` 8 and a coefficient of 2, type 1 gives 30000 /
        // 30 / 8 * 2 = 250. A zero divisor gives 0 instead of an infinite value.
        if (type == 1)
            set(c.nmd == 0 || c.ndh == 0 ? 0 : pay / c.nmd / c.ndh * s.hourpay);
        else if (type == 2)
            set(c.ndh == 0 ? 0 : pay / c.ndh * s.hourpay);
        else
            set(pay * s.hourpay);
        return;
    } else if (s.basepay != 0) {
        if (type == 1) {
            set(pay * s.basepay);
            c.ntotqty = 1;
            c.cunit = kMonth;
        } else {
            set(type == 2 ? pay * c.nmd * s.basepay : pay * c.ndh * c.nmd * s.basepay);
        }
        return;
    }
    // Here `lnprice` is still the amount the caller brought in, since amountStep has not yet
    // replaced it. If neither this mark nor a sales price is set, the unit pay stays unchanged.
    if (s.fremark) {
        c.nunitpay = c.lnprice;
        c.ntotqty = 1;
        c.cunit = kMonth;
    } else if (s.salesprice != 0) {
        c.nunitpay = s.salesprice;
    }
}

// The quantity and unit of the first quantity mark that is on; false when none is.
bool amountStep(C& c, const PayItemSettings& s)
{
    const double worked = c.nawkday + c.nbwkday + c.ncwkday + c.ndwkday + c.newkday + c.nfwkday;
    const QString pieces = u"件"_qs, hours = u"時"_qs, days = u"日"_qs, times = u"次"_qs;
    // The order is the priority: when several marks are on, the first one in the list decides and
    // the others are ignored.
    const std::pair<bool, std::pair<double, QString>> marks[] = {
        {s.prmark, {s.tradeqty, pieces}},  {s.wkhmark, {worked * c.ndh, hours}}, {s.wkdmark, {worked, days}},
        {s.dfdmark, {c.ndayoff, days}},    {s.ot1mark, {c.not1h, hours}},       {s.ot2mark, {c.not2h, hours}},
        {s.ot3mark, {c.not3h, hours}},     {s.othmark, {c.not4h, hours}},       {s.latmark, {c.nlatert, times}},
        {s.earmark, {c.nearlyt, times}},   {s.smark, {c.nsday, days}},          {s.emark, {c.neday, days}},
        {s.dmark, {c.ndday, days}},        {s.hmark, {c.nhday, days}},          {s.fmark, {c.nfday, days}},
        {s.spmark, {c.nspday, days}},      {s.mamark, {c.nmaday, days}},        {s.pmark, {c.npday, days}},
        {s.do1mark, {c.ndother1, days}},   {s.do2mark, {c.ndother2, days}},
    };
    for (const auto& [on, quantity] : marks) {
        if (!on)
            continue;
        // The address tells whether this is the `wkhmark` entry, the one case that also records
        // the hours. It works because the loop binds by reference; a copy would never match. The
        // index 1 must follow that entry if the list is reordered.
        if (&on == &marks[1].first)
            c.lnwkh = quantity.first;
        // The amount is rounded to a whole number, while the quantity is kept as it is: 166.67
        // times 3 is 500.01 and becomes 500. A mark that is on with a quantity of 0 still counts
        // as found and gives an amount of 0.
        c.lnprice = roundHalfAway(c.nunitpay * quantity.first, 0);
        c.ntotqty = quantity.first;
        c.cunit = quantity.second;
        return true;
    }
    return false;
}

// Sets `lcwmark` when the first three characters of the item number equal one of the codes and
// that code's count is not zero. The marker is only ever set here, so a value from an earlier item
// stays until the caller clears it.
void absenceMarkerStep(C& c, const PayItemSettings& s)
{
    if (!s.awkmark)
        return;
    const QString prefix = c.lcsitemno.left(3);
    const std::pair<const QString*, double> kinds[] = {
        {&c.clater, c.nlatert}, {&c.cearly, c.nearlyt}, {&c.csday, c.nsday},       {&c.ceday, c.neday},
        {&c.cdday, c.ndday},    {&c.chday, c.nhday},    {&c.cfday, c.nfday},       {&c.cspday, c.nspday},
        {&c.cmaday, c.nmaday},  {&c.cpday, c.npday},    {&c.cdother1, c.ndother1}, {&c.cdother2, c.ndother2},
    };
    for (const auto& [code, count] : kinds)
        if (prefix == *code && count != 0)
            c.lcwmark = u"1"_qs;
}

} // namespace

// A column the row set lacks leaves its member at the default, so a table with fewer fields can
// still be read.
PayItemSettings PayItemSettings::fromRow(const db::RowSet& rows)
{
    PayItemSettings s;
    for (const auto& n : kSettingNumbers)
        if (const int f = rows.fieldIndex(n.name); f >= 0)
            s.*n.member = rows.value(f).toNumber();
    for (const auto& m : kSettingMarks)
        if (const int f = rows.fieldIndex(m.name); f >= 0)
            s.*m.member = rows.value(f).toBool();
    return s;
}

QVariantMap PayItemContext::toMap() const
{
    QVariantMap map;
    map.insert(u"nsalarytype"_qs, nsalarytype);
    for (const auto& n : kContextNumbers)
        map.insert(QString::fromLatin1(n.name), this->*n.member);
    for (const auto& t : kContextTexts)
        map.insert(QString::fromLatin1(t.name), this->*t.member);
    return map;
}

// Keys that are absent keep the defaults of a new context, so a partial map is accepted.
PayItemContext PayItemContext::fromMap(const QVariantMap& map)
{
    PayItemContext c;
    if (map.contains(u"nsalarytype"_qs))
        c.nsalarytype = map.value(u"nsalarytype"_qs).toInt();
    for (const auto& n : kContextNumbers)
        if (const auto v = map.find(QString::fromLatin1(n.name)); v != map.end())
            c.*n.member = v->toDouble();
    for (const auto& t : kContextTexts)
        if (const auto v = map.find(QString::fromLatin1(t.name)); v != map.end())
            c.*t.member = v->toString();
    return c;
}

// The unit pay must be settled first, because amountStep multiplies it by the quantity. An item
// with no quantity mark on counts as one month at the unit pay.
void getprice(PayItemContext& c, const PayItemSettings& item)
{
    unitPayStep(c, item);
    if (!amountStep(c, item)) {
        c.lnprice = c.nunitpay;
        c.ntotqty = 1;
        c.cunit = kMonth;
    }
    absenceMarkerStep(c, item);
}

// Skips the unit pay step, so `nunitpay` must already hold the rate. With no quantity mark on, the
// amount, quantity and unit stay as the caller left them.
void getprice_1(PayItemContext& c, const PayItemSettings& item)
{
    (void)amountStep(c, item);
    absenceMarkerStep(c, item);
}

void taxmark_a(PayItemContext& c, const PayItemSettings& item)
{
    if (!item.taxmark)
        return;
    // The rate is a plain factor and not a percentage: 1000 at 0.05 gives 50. Each item's tax is
    // rounded before it joins the total, so the total is a sum of whole amounts.
    c.lntax = roundHalfAway(c.lnprice * item.taxrate, 0);
    c.lntotax += c.lntax;
}

void tpaymark_a(PayItemContext& c, const PayItemSettings& item)
{
    if (!item.tpaymark)
        return;
    // The amount is moved, not copied; clearing `lnprice` keeps it from being counted again, and a
    // second call adds nothing.
    c.lntbpay += c.lnprice;
    c.lnprice = 0;
}

// The same transfer as tpaymark_a, but into `lnmbpay`.
void tpaymark_b(PayItemContext& c, const PayItemSettings& item)
{
    if (!item.tpaymark)
        return;
    c.lnmbpay += c.lnprice;
    c.lnprice = 0;
}

QVariant getbwno(const QString& key, db::RowSet& bonusLines, const QString& field)
{
    // The key is three fields run together, 10, 10 and 4 characters wide. Padding fills out a
    // short key so that the cuts below keep their positions; characters after the 24th are
    // ignored.
    const QString padded = key.leftJustified(24, u' ');
    auto found = core::get3fldname(db::Value::character(padded.mid(0, 10)), db::Value::character(padded.mid(10, 10)),
                                   db::Value::character(padded.mid(20, 4)), bonusLines, u"tradeno", u"salesno",
                                   u"bitemno", field);
    // A failed lookup and one that ends past the last row both answer with an empty text, so a
    // caller can't tell them apart and may get text where a number was expected.
    if (!found || bonusLines.eof())
        return QString();
    const db::Value& v = *found;
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return v.toNumber();
    case db::FieldType::Logical: return v.toBool();
    case db::FieldType::Date: return v.toDate();
    default: return v.toText();
    }
}

QString getmat(const QString& itemNo, db::RowSet& payItems)
{
    // A lookup that yields no value gives an empty name and not an error.
    auto name = core::getname(db::Value::character(itemNo), payItems, u"sitemno", u"itemname");
    return name ? name->toText() : QString();
}

} // namespace deruriro::unreached
