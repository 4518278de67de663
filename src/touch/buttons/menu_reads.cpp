/*
 * Names the table, key terms, order and counted field behind each menu read, and turns the rows
 * found into typed structs through the small maker functions below. Methods that return a RowGroup
 * run no query themselves; the table is read when the caller counts or fetches from the group. The
 * single-row methods, the sizes and the master price read at once. A group keeps a bare pointer to
 * the road owned by the MenuReads that made it, so it must not outlive that object.
 */
#include "touch/buttons/menu_reads.h"

namespace deruriro::touch::buttons {
namespace {

using posdata::FieldValues;
using posdata::KeyTerm;

db::Value C(const QString& s) { return db::Value::character(s); }
// Numbers travel as double, which holds whole keys exactly up to 2^53; a larger key could match
// the wrong row.
db::Value N(qint64 v) { return db::Value::numeric(double(v)); }

// The cast cuts a fraction towards zero, so 12.7 would read as key 12.
qint64 key(const FieldValues& v, QStringView field) { return qint64(v.number(field)); }

MenuRow menuRow(const FieldValues& v)
{
    return {v.text(u"vxmno"), v.text(u"vxmname"), {key(v, u"vxmcolor"), key(v, u"vxmbcolor"), v.text(u"vxmfont")}};
}

KindRow kindRow(const FieldValues& v)
{
    return {v.text(u"vxmno"), key(v, u"pkno"), v.text(u"mkdname"),
            {key(v, u"vxkcolor"), key(v, u"vxkbcolor"), v.text(u"vxkfont")}};
}

MenuItemRow menuItemRow(const FieldValues& v)
{
    return {v.text(u"vxmno"),     key(v, u"kpkno"),        key(v, u"pkno"),
            v.text(u"goodno"),    v.text(u"goodname2"),    v.number(u"listprice"),
            {key(v, u"vxgcolor"), key(v, u"vxgbcolor"), v.text(u"vxgfont")}};
}

SizeRow sizeRow(const FieldValues& v) { return {key(v, u"pkno"), v.text(u"sizename"), v.number(u"listprice")}; }

// Option groups have no caption field to read, so pkname stays empty here; the set-meal maker
// below fills it.
ChoiceGroupRow optionGroupRow(const FieldValues& v) { return {v.text(u"gtstno"), {}}; }
ChoiceGroupRow setMealGroupRow(const FieldValues& v) { return {v.text(u"gtstno"), v.text(u"pkname")}; }

// Shared by both item tables, which differ in the field holding the name; the caller passes that
// field. qtyflag keeps its 0 unless the set-meal maker sets it afterwards.
ChoiceItemRow itemRow(const FieldValues& v, QStringView name)
{
    ChoiceItemRow row;
    row.item = {key(v, u"pkno"),       v.text(name),           v.number(u"addprice"),
                key(v, u"bbackcolor"), v.text(u"gfontname"), key(v, u"gfontcolor")};
    row.gtstno = v.text(u"gtstno");
    row.oneflag = v.whole(u"oneflag");
    row.maxflag = v.whole(u"maxflag");
    return row;
}

ChoiceItemRow optionItemRow(const FieldValues& v) { return itemRow(v, u"vxtname"); }

ChoiceItemRow setMealItemRow(const FieldValues& v)
{
    ChoiceItemRow row = itemRow(v, u"pkgoodname");
    row.qtyflag = v.whole(u"qtyflag");
    return row;
}

// Keeps three outcomes apart for the single-row reads: an error is passed on, a missing row
// becomes a successful but empty optional, and a found row goes through the maker. Row is deduced
// from the maker's return type.
template <class Row>
posdata::Read<Row> firstOf(db::Result<std::optional<FieldValues>> found, Row (*make)(const FieldValues&))
{
    // Must come before the next test, because a failed result has no optional to look into.
    if (!found)
        return found.error();
    if (!*found)
        return std::optional<Row>();
    return std::optional<Row>(make(**found));
}

// In the tables keyed this way the item's number sits in gpkno, while pkno is the row's own key,
// as sizeRow reads it. Kind 3 and item 12 give kpkno = 3 and gpkno = 12.
std::vector<KeyTerm> itemKeys(const QString& menu, qint64 kind, qint64 item)
{
    return {{u"vxmno"_qs, C(menu)}, {u"kpkno"_qs, N(kind)}, {u"gpkno"_qs, N(item)}};
}

} // namespace

std::unique_ptr<MenuReads> MenuReads::local(db::Database& db, const QString& container)
{
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<MenuReads>(new MenuReads(posdata::localRoad(db, container)));
}

std::unique_ptr<MenuReads> MenuReads::server(core::SqlPassThrough& sql, int connection)
{
    return std::unique_ptr<MenuReads>(new MenuReads(posdata::serverRoad(sql, connection)));
}

RowGroup<MenuRow> MenuReads::menus() { return {*road_, u"vxmenu"_qs, {}, u"vxmno"_qs, u"vxmname"_qs, menuRow}; }

RowGroup<KindRow> MenuReads::kinds(const QString& menu)
{
    return {*road_, u"vxmmk"_qs, {{u"vxmno"_qs, C(menu)}}, u"line_no"_qs, u"mkdname"_qs, kindRow};
}

posdata::Read<KindRow> MenuReads::kind(const QString& menu, qint64 kind)
{
    return firstOf(road_->first(u"vxmmk"_qs, {{u"pkno"_qs, N(kind)}, {u"vxmno"_qs, C(menu)}}), kindRow);
}

RowGroup<MenuItemRow> MenuReads::items(const QString& menu, qint64 kind)
{
    return {*road_, u"vxmmg"_qs, {{u"vxmno"_qs, C(menu)}, {u"kpkno"_qs, N(kind)}}, u"line_no"_qs,
            u"goodname2"_qs, menuItemRow};
}

// A goods number with no master row answers an empty optional, so callers can tell it from goods
// priced at 0.
posdata::Read<double> MenuReads::masterPrice(const QString& goodno)
{
    posdata::Read<posdata::GoodsRow> goods = goods_.byNumber(goodno);
    if (!goods)
        return goods.error();
    if (!*goods)
        return std::optional<double>();
    return std::optional<double>((*goods)->listprice);
}

posdata::ReadAll<SizeRow> MenuReads::sizes(const QString& menu, qint64 kind, qint64 item)
{
    db::Result<std::vector<FieldValues>> found = road_->all(u"vxmmgs"_qs, itemKeys(menu, kind, item), {u"line_no"_qs});
    if (!found)
        return found.error();
    std::vector<SizeRow> out;
    for (const FieldValues& v : *found)
        out.push_back(sizeRow(v));
    return out;
}

RowGroup<ChoiceGroupRow> MenuReads::optionGroups(bool ofItem, const QString& menu, qint64 kind, qint64 item)
{
    // When ofItem is false the item argument is ignored, and the groups come from the kind's table
    // by menu and kind alone.
    if (ofItem)
        return {*road_, u"vxmmgt"_qs, itemKeys(menu, kind, item), u"line_no"_qs, u"gtstno"_qs, optionGroupRow};
    return {*road_,        u"vxmmkt"_qs, {{u"vxmno"_qs, C(menu)}, {u"kpkno"_qs, N(kind)}}, u"line_no"_qs,
            u"gtstno"_qs, optionGroupRow};
}

RowGroup<ChoiceGroupRow> MenuReads::setMealGroups(const QString& menu, qint64 kind, qint64 item)
{
    return {*road_, u"vxmmgp"_qs, itemKeys(menu, kind, item), u"line_no"_qs, u"pkname"_qs, setMealGroupRow};
}

RowGroup<ChoiceItemRow> MenuReads::optionItems(const QString& group)
{
    return {*road_, u"vxtstm"_qs, {{u"gtstno"_qs, C(group)}}, u"line_no"_qs, u"vxtname"_qs, optionItemRow};
}

// The parameter hides the file's key() helper inside this method, so the helper cannot be called
// here by its plain name.
posdata::Read<ChoiceItemRow> MenuReads::optionItem(const QString& group, qint64 key)
{
    return firstOf(road_->first(u"vxtstm"_qs, {{u"gtstno"_qs, C(group)}, {u"pkno"_qs, N(key)}}), optionItemRow);
}

RowGroup<ChoiceItemRow> MenuReads::setMealItems(const QString& group)
{
    return {*road_, u"vxtstgi"_qs, {{u"gtstno"_qs, C(group)}}, u"line_no"_qs, u"pkgoodname"_qs, setMealItemRow};
}

posdata::Read<ChoiceItemRow> MenuReads::setMealItem(const QString& group, qint64 key)
{
    return firstOf(road_->first(u"vxtstgi"_qs, {{u"gtstno"_qs, C(group)}, {u"pkno"_qs, N(key)}}), setMealItemRow);
}

posdata::Read<SetMealSettings> MenuReads::setMealSettings(const QString& group)
{
    // The unary plus turns the lambda into a plain function pointer; without it the template could
    // not deduce Row, since deduction does not try that conversion.
    return firstOf(road_->first(u"vxtstg"_qs, {{u"gtstno"_qs, C(group)}}),
                   +[](const FieldValues& v) { return SetMealSettings{v.whole(u"addmark"), v.number(u"taddpri")}; });
}

} // namespace deruriro::touch::buttons
