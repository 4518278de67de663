// Tables linked to a report's rows: each row finds the first record (in entry order) of the linked
// table whose key field holds the row's key, trailing blanks not counting, and the layout reads that
// record's fields as `<name>.<field>` (`SALES.posin`); a row whose key no record holds reads them
// empty. The records are loaded by one query per output, never one per row.
#pragma once
#include "platform/db/database.h"

#include <QHash>
#include <QString>

#include <vector>

namespace deruriro::report {

struct TableLink {
    QString name;      // as the layout writes it before the point
    QString container; // the linked table, as the data layer describes it
    QString table;
    QString rowKey;    // the work row's field holding the key
    QString key;       // the linked table's key field, a text
};

class LinkedRecords {
public:
    // Every field of the table, in table order; an unknown table or key field is a Definition error.
    static db::Result<LinkedRecords> load(db::Database& db, const TableLink& link);

    const TableLink& link() const { return link_; }
    const std::vector<db::FieldDef>& fields() const { return fields_; }
    // The first record holding the key; null when none does.
    const std::vector<db::Value>* find(QStringView key) const;

private:
    TableLink link_;
    std::vector<db::FieldDef> fields_;
    std::vector<std::vector<db::Value>> records_;
    QHash<QString, qsizetype> byKey_;
};

} // namespace deruriro::report
