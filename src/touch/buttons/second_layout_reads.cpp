/*
 * Names the tables, keys and orders behind the second menu layout and turns the road's field
 * values into typed rows. The pages are handed out as row groups carrying their own mapper, while
 * the single lookups run at once and pass an error on unchanged, apart from a row that is simply
 * absent. The server flag changes only the order of the two page groups.
 */
#include "touch/buttons/second_layout_reads.h"

namespace deruriro::touch::buttons {
namespace {

using posdata::FieldValues;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(qint64 v) { return db::Value::numeric(double(v)); }
// The road gives numbers as double; keys and colours are whole, so the cast loses nothing up to
// 2^53.
qint64 key(const FieldValues& v, QStringView field) { return qint64(v.number(field)); }

MenuRow menuRow(const FieldValues& v)
{
    // Filled by position, so the values must follow the member order of MenuRow and its look.
    return {v.text(u"vxmno"), v.text(u"vxmname"), {key(v, u"vxmcolor"), key(v, u"vxmbcolor"), v.text(u"vxmfont")}};
}

SecondItemRow itemRow(const FieldValues& v)
{
    SecondItemRow r;
    r.vxmno = v.text(u"vxmno");
    r.pkno = key(v, u"pkno");
    r.goodname = v.text(u"goodname");
    r.goodtype = v.whole(u"goodtype");
    r.saleprice = v.number(u"saleprice");
    r.cost = v.number(u"cost");
    r.probdate = v.date(u"probdate");
    r.proedate = v.date(u"proedate");
    r.proprice = v.number(u"proprice");
    r.nodismk = v.whole(u"nodismk");
    r.goodno = v.text(u"goodno");
    r.mebprice = v.number(u"mebprice");
    r.weightmk = v.whole(u"weightmk");
    r.look = {key(v, u"vxgcolor"), key(v, u"vxgbcolor"), v.text(u"vxgfont")};
    return r;
}

// A pkno is looked up together with its menu number. The same pair finds the item row, its
// set-meal components and its flavour sets.
std::vector<posdata::KeyTerm> itemKeys(const QString& menu, qint64 item)
{
    return {{u"vxmno"_qs, C(menu)}, {u"pkno"_qs, N(item)}};
}

} // namespace

RowGroup<MenuRow> SecondLayoutReads::menus()
{
    // The menu number comes second locally, to settle the order of menus that share an index.
    const posdata::RowOrder order = server_ ? posdata::RowOrder{u"vxmno"_qs} : posdata::RowOrder{u"tindex"_qs, false, u"vxmno"_qs};
    return {*road_, u"vxmenu"_qs, {{u"showmk"_qs, N(1)}}, order, u"vxmname"_qs, menuRow};
}

RowGroup<SecondItemRow> SecondLayoutReads::items(const QString& menu)
{
    const posdata::RowOrder order =
        server_ ? posdata::RowOrder{u"goodname"_qs} : posdata::RowOrder{u"tiindex"_qs, false, u"goodname"_qs};
    return {*road_, u"vxmenui"_qs, {{u"vxmno"_qs, C(menu)}}, order, u"goodname"_qs, itemRow};
}

db::Result<QString> SecondLayoutReads::menuName(const QString& menu)
{
    auto row = road_->first(u"vxmenu"_qs, {{u"vxmno"_qs, C(menu)}});
    if (!row)
        return row.error();
    return *row ? (*row)->text(u"vxmname") : QString();
}

posdata::Read<SecondItemRow> SecondLayoutReads::item(const QString& menu, qint64 item)
{
    // Three outcomes: an error, an empty optional for no such item, or the mapped row.
    auto row = road_->first(u"vxmenui"_qs, itemKeys(menu, item));
    if (!row)
        return row.error();
    if (!*row)
        return std::optional<SecondItemRow>();
    return std::optional<SecondItemRow>(itemRow(**row));
}

posdata::ReadAll<SetMealComponentRow> SecondLayoutReads::components(const QString& menu, qint64 item)
{
    auto rows = road_->all(u"vxtstg"_qs, itemKeys(menu, item));
    if (!rows)
        return rows.error();
    // An item without components gives an empty list, not an error.
    std::vector<SetMealComponentRow> out;
    for (const FieldValues& v : *rows)
        out.push_back({v.text(u"vxmno"), v.text(u"goodname"), v.number(u"saleprice")});
    return out;
}

db::Result<bool> SecondLayoutReads::hasFlavourSets(const QString& menu, qint64 item)
{
    auto n = road_->count(u"vxfset"_qs, itemKeys(menu, item), u"fsetno"_qs);
    if (!n)
        return n.error();
    return *n > 0;
}

db::Result<double> SecondLayoutReads::customerRate(const QString& ctmno)
{
    auto row = road_->first(u"ctm"_qs, {{u"ctmno"_qs, C(ctmno)}});
    if (!row)
        return row.error();
    // The 0 for a missing customer reads the same as a stored 0, and the caller takes both as no
    // discount.
    return *row ? (*row)->number(u"discrate") : 0.0;
}

} // namespace deruriro::touch::buttons
