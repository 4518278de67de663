/*
 * Builds an address from picks in the county, district and road lists and from single word
 * buttons. A pick adds its name to the text, and for a county or district also remembers its
 * serno, from which listKey makes the key of the next list. fillAddressLevel uses such a key to
 * copy the matching ADDR rows into a work table for display.
 */
#include "admin/address_input.h"

#include "personnel/missing_table.h"
#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::admin {

// Fixed columns for a list entry: values within their widths put the name in columns 1 to 16, the
// serno in 17 to 22 and the areano in 23 to 27.
QString addressPickEntry(const AddressNode& node)
{
    return text::padToWidth(node.name, 16) + text::padToWidth(node.serno, 6) + text::padToWidth(node.areano, 5);
}

// Padded to the width of fatherno. An empty serno gives six blanks, the key of the top level,
// whose nodes have no parent.
QString addressParentKey(const QString& serno) { return text::padToWidth(serno, 6); }

const std::array<AddressLevelButton, 3>& addressLevelButtons()
{
    // The captions are only marked for translation here; whoever shows them has to translate them.
    // Being static, the array outlives the returned reference.
    static const std::array<AddressLevelButton, 3> buttons = {{
        {AddressLevel::County, QT_TRANSLATE_NOOP("admin::address_input", "縣   市")},
        {AddressLevel::District, QT_TRANSLATE_NOOP("admin::address_input", "鄉鎮市區")},
        {AddressLevel::Road, QT_TRANSLATE_NOOP("admin::address_input", "路 村 街")},
    }};
    return buttons;
}

const QStringList& addressWordCaptions()
{
    static const QStringList captions = {
        u"縣"_qs, u"市"_qs, u"鄉"_qs, u"鎮"_qs, u"區"_qs, u"村"_qs, u"里"_qs, u"街"_qs, u"路"_qs, u"段"_qs, u"巷"_qs,
        u"弄"_qs, u"號"_qs, u"樓"_qs, u"室"_qs, u"一"_qs, u"二"_qs, u"三"_qs, u"四"_qs, u"五"_qs, u"六"_qs, u"七"_qs,
        u"八"_qs, u"九"_qs, u"十"_qs, u"佰"_qs, u"仟"_qs, u"0"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs,
        u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs, u"之"_qs, u"零"_qs, u"拾"_qs, u"萬"_qs,
    };
    return captions;
}

QString AddressInput::trimmedText() const { return text::trimBlanks(text); }

// The key depends on the level above the one asked for. While county_ or district_ is empty, the
// key is blank and so the same as the county list's.
QString AddressInput::listKey(AddressLevel level) const
{
    switch (level) {
    case AddressLevel::County:
        return addressParentKey({});
    case AddressLevel::District:
        return addressParentKey(county_);
    case AddressLevel::Road:
        return addressParentKey(district_);
    }
    return addressParentKey({});
}

// Names are added to what is already there, never put in its place. The old text is trimmed first,
// so the padding of an earlier name does not end up inside the address.
void AddressInput::choose(AddressLevel level, const AddressNode& node)
{
    switch (level) {
    case AddressLevel::County:
        text = trimmedText() + node.name;
        county_ = node.serno;
        break;
    case AddressLevel::District:
        text = trimmedText() + node.name;
        district_ = node.serno;
        break;
    // Text "AB" and road "C" with areano "104" give "104ABC".
    case AddressLevel::Road:
        // The postal code goes in front of the whole address.
        text = node.areano + trimmedText() + node.name;
        break;
    }
}

void AddressInput::appendWord(const QString& caption) { text = trimmedText() + caption; }

db::Status fillAddressLevel(db::Database& db, const QString& table, const QString& parentKey)
{
    const db::TableDef* addr = db.table(u"RZ"_qs, u"ADDR"_qs);
    if (!addr)
        return personnel::missingTable(u"ADDR"_qs);
    db::Rows level = db::Select(db, u"RZ"_qs, u"ADDR"_qs)
                         .equals(u"fatherno"_qs, db::Value::character(parentKey))
                         .orderBy(u"serno"_qs)
                         .rows();
    // Found by name in the table's definition. The query names no fields, so a row's values are
    // taken to stand in the definition's order, and the work table is created with those same
    // fields.
    int scoop = -1;
    for (size_t i = 0; i < addr->fields.size(); ++i)
        if (addr->fields[i].name.compare(u"scoop", Qt::CaseInsensitive) == 0)
            scoop = int(i);
    return personnel::fillWorkTable(db, {table, addr->fields, {}},
                                    [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                                        // Rows are read while the work table is being filled, and
                                        // scoop loses its outer blanks on the way.
                                        for (const db::Row& row : level) {
                                            std::vector<db::Value> values = row.values();
                                            if (scoop >= 0)
                                                values[size_t(scoop)] = db::Value::character(
                                                    text::trimBlanks(values[size_t(scoop)].toText()));
                                            if (const db::Result<qint64> r = insert.insert(tx, values); !r)
                                                return r.error();
                                        }
                                        // A read error ends the loop just as the last row does;
                                        // returning the status makes the fill fail instead of
                                        // passing off a partial list as complete.
                                        return level.status();
                                    });
}

} // namespace deruriro::admin
