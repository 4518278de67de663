// The restaurant's menu and choice rows the buttons read, on the host's own tables or on the
// database server (the point-of-sale read road, posdata/table_road.h): menus, kinds and menu items
// with their looks, the goods' master price, sizes, option and set-meal groups and items, and the
// set-meal groups' settings. A read answers a failure, no row or the rows; a failure is never taken
// for a missing row.
#pragma once
#include "framework/tile_rules.h"
#include "touch/posdata/pos_reads.h"
#include "touch/posdata/table_road.h"

#include <QString>

#include <memory>
#include <vector>

namespace deruriro::touch::buttons {

// A row's own look: caption colour, back colour (numbers, 0 for none) and font string.
struct RowLook {
    qint64 colour = 0;
    qint64 backColour = 0;
    QString font;
};

struct MenuRow { // vxmenu
    QString vxmno, vxmname;
    RowLook look; // vxmcolor, vxmbcolor, vxmfont
};

struct KindRow { // vxmmk
    QString vxmno;
    qint64 pkno = 0;
    QString mkdname;
    RowLook look; // vxkcolor, vxkbcolor, vxkfont
};

struct MenuItemRow { // vxmmg: a goods item of a kind of a menu
    QString vxmno;
    qint64 kpkno = 0, pkno = 0;
    QString goodno, goodname2;
    double listprice = 0; // the menu's own price
    RowLook look;         // vxgcolor, vxgbcolor, vxgfont
};

struct SizeRow { // vxmmgs
    qint64 pkno = 0;
    QString sizename;
    double listprice = 0;
};

struct ChoiceGroupRow { // vxmmgt, vxmmkt, vxmmgp
    QString gtstno;
    QString pkname; // the set-meal group's caption (vxmmgp only)
};

// An option item (vxtstm) or a set-meal item (vxtstgi): its key, name, extra price and look as
// the item buttons take them, and the group's rule fields.
struct ChoiceItemRow {
    framework::GroupItemRow item; // pkno, vxtname or pkgoodname, addprice, bbackcolor, gfontname, gfontcolor
    QString gtstno;
    int oneflag = 0, maxflag = 0;
    int qtyflag = 0; // set-meal items only
};

struct SetMealSettings { // vxtstg
    int addmark = 0;    // 0: each chosen item adds its extra price once
    double taddpri = 0; // above 0: the set meal's fixed extra price
};

// One group of rows a container pages through: its table, condition and order, counted over its
// name field. Every read goes to the road again.
template <class Row>
class RowGroup {
public:
    using Make = Row (*)(const posdata::FieldValues&);
    RowGroup(posdata::TableRoad& road, QString table, std::vector<posdata::KeyTerm> keys, QString order,
             QString counted, Make make)
        : RowGroup(road, std::move(table), std::move(keys), posdata::RowOrder{std::move(order)}, std::move(counted), make)
    {
    }
    RowGroup(posdata::TableRoad& road, QString table, std::vector<posdata::KeyTerm> keys, posdata::RowOrder order,
             QString counted, Make make)
        : road_(&road), table_(std::move(table)), keys_(std::move(keys)), order_(std::move(order)),
          counted_(std::move(counted)), make_(make)
    {
    }

    db::Result<int> count() const { return road_->count(table_, keys_, counted_); }
    // The first `rows` rows in the group's order.
    db::Result<std::vector<Row>> first(int rows) const
    {
        return made(road_->firstRows(table_, keys_, order_, rows));
    }
    // Every row of the group in its order.
    db::Result<std::vector<Row>> all() const { return made(road_->all(table_, keys_, order_)); }
    // Every row as the table yields them (entry order).
    db::Result<std::vector<Row>> asStored() const { return made(road_->all(table_, keys_, {})); }

private:
    db::Result<std::vector<Row>> made(db::Result<std::vector<posdata::FieldValues>> found) const
    {
        if (!found)
            return found.error();
        std::vector<Row> out;
        for (const posdata::FieldValues& v : *found)
            out.push_back(make_(v));
        return out;
    }

    posdata::TableRoad* road_;
    QString table_;
    std::vector<posdata::KeyTerm> keys_;
    posdata::RowOrder order_;
    QString counted_;
    Make make_;
};

class MenuReads {
public:
    static std::unique_ptr<MenuReads> local(db::Database& db, const QString& container);
    static std::unique_ptr<MenuReads> server(core::SqlPassThrough& sql, int connection = 0);

    // Every menu in ascending `vxmno`.
    RowGroup<MenuRow> menus();
    // The kinds of a menu in ascending `line_no`, and the first kind row of (menu, kind).
    RowGroup<KindRow> kinds(const QString& menu);
    posdata::Read<KindRow> kind(const QString& menu, qint64 kind);
    // The menu items of a kind of a menu in ascending `line_no`.
    RowGroup<MenuItemRow> items(const QString& menu, qint64 kind);
    // `listprice` of the goods' first master row.
    posdata::Read<double> masterPrice(const QString& goodno);

    // The sizes of a menu item in `line_no` order.
    posdata::ReadAll<SizeRow> sizes(const QString& menu, qint64 kind, qint64 item);
    // The option groups of a menu item (`vxmmgt`) or of its kind (`vxmmkt`), and its set-meal
    // groups (`vxmmgp`), in ascending `line_no`.
    RowGroup<ChoiceGroupRow> optionGroups(bool ofItem, const QString& menu, qint64 kind, qint64 item);
    RowGroup<ChoiceGroupRow> setMealGroups(const QString& menu, qint64 kind, qint64 item);
    // The items of an option group (`vxtstm`) or a set-meal group (`vxtstgi`) in ascending
    // `line_no`, and the first row of one item.
    RowGroup<ChoiceItemRow> optionItems(const QString& group);
    posdata::Read<ChoiceItemRow> optionItem(const QString& group, qint64 key);
    RowGroup<ChoiceItemRow> setMealItems(const QString& group);
    posdata::Read<ChoiceItemRow> setMealItem(const QString& group, qint64 key);
    posdata::Read<SetMealSettings> setMealSettings(const QString& group);
    // The road itself, for the ordering touch's own reads.
    posdata::TableRoad& road() { return *road_; }

private:
    explicit MenuReads(std::unique_ptr<posdata::TableRoad> road) : road_(std::move(road)), goods_(*road_) {}

    std::unique_ptr<posdata::TableRoad> road_;
    posdata::GoodsReads goods_;
};

} // namespace deruriro::touch::buttons
