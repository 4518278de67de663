/*
 * Reads a whole table once and then finds its records in memory by a text key. load stores the
 * rows in records_ and maps each key to a position there, and find returns a pointer into
 * records_, or null for an unknown key.
 */
#include "platform/report/linked_tables.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

namespace deruriro::report {

db::Result<LinkedRecords> LinkedRecords::load(db::Database& db, const TableLink& link)
{
    const db::ContainerDef* container = db.container(link.container);
    const db::TableDef* table = container ? container->table(link.table) : nullptr;
    if (!table)
        return db::errors::definition(u"no table %1.%2 to link as %3"_qs.arg(link.container, link.table, link.name));
    LinkedRecords linked;
    linked.link_ = link;
    linked.fields_ = table->fields;
    int key = -1;
    for (size_t i = 0; i < linked.fields_.size(); ++i)
        if (linked.fields_[i].name.compare(link.key, Qt::CaseInsensitive) == 0)
            key = int(i);
    // Keys are compared as text, so a missing column or one of another type is refused before any
    // row is read.
    if (key < 0 || (linked.fields_[size_t(key)].type != db::FieldType::Character
                    && linked.fields_[size_t(key)].type != db::FieldType::Memo))
        return db::errors::definition(u"%1.%2 is no text key to link by"_qs.arg(link.table, link.key));
    db::Rows rows = db::Select(db, link.container, link.table).rows();
    for (const db::Row& row : rows) {
        const QString number = text::trimRight(row.text(key));
        // The first row with a key wins; later ones are not stored.
        if (linked.byKey_.contains(number))
            continue;
        linked.byKey_.insert(number, qsizetype(linked.records_.size()));
        linked.records_.push_back(row.values());
    }
    // Asked after the loop, so that rows cut short by an error are not returned as a complete
    // table.
    if (!rows.ok())
        return rows.error();
    return linked;
}

const std::vector<db::Value>* LinkedRecords::find(QStringView key) const
{
    key = text::withoutTrailingBlanks(key);
    // Looked up for every row the layout prints: the key borrows the row's characters.
    const auto it = byKey_.constFind(QString::fromRawData(key.data(), key.size()));
    return it == byKey_.constEnd() ? nullptr : &records_[size_t(*it)];
}

} // namespace deruriro::report
