// The two roads the point-of-sale reads travel: the host's own container (prepared keyed reads and
// typed selects of the data layer) and the database server (the pass-through's quiet query over the
// server names). Either answers a table's rows whole, in the table's field order and kinds, keys
// compared in their stored form (cut to the field's Big5 width, trailing blanks dropped), rows in
// entry order (the lowest row id first) after any order asked; a failure is an error, never a row.
#pragma once
#include "core/sql_passthrough.h"
#include "platform/db/database.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace deruriro::touch::posdata {

// One row of a table: its values by field name, in the fields' kinds (text without trailing blanks,
// a blank date invalid).
class FieldValues {
public:
    FieldValues(const db::TableDef& table, std::vector<db::Value> values)
        : table_(&table), values_(std::move(values))
    {
    }
    // An unknown field is a programming error (std::logic_error).
    const db::Value& value(QStringView field) const;
    QString text(QStringView field) const;
    double number(QStringView field) const;
    int whole(QStringView field) const; // a number read as a whole one
    QDate date(QStringView field) const;

private:
    const db::TableDef* table_;
    std::vector<db::Value> values_;
};

struct KeyTerm {
    QString field;
    db::Value value;
};

struct RowOrder {
    RowOrder() = default;
    RowOrder(QString first, bool down = false, QString second = {})
        : field(std::move(first)), descending(down), then(std::move(second))
    {
    }
    QString field; // empty: entry order only
    bool descending = false;
    QString then; // a second field, ascending, for rows equal in the first
};

class TableRoad {
public:
    virtual ~TableRoad() = default;
    // The first row holding every key, in the order asked.
    virtual db::Result<std::optional<FieldValues>> first(const QString& table, const std::vector<KeyTerm>& keys,
                                                         const RowOrder& order = {}) = 0;
    // Every row holding the keys, in the order asked.
    virtual db::Result<std::vector<FieldValues>> all(const QString& table, const std::vector<KeyTerm>& keys,
                                                     const RowOrder& order = {}) = 0;
    // The first `limit` of those rows (none for a limit of 0 or less).
    virtual db::Result<std::vector<FieldValues>> firstRows(const QString& table, const std::vector<KeyTerm>& keys,
                                                           const RowOrder& order, int limit) = 0;
    // How many rows hold the keys, counted over `field` (a server leaves its NULLs uncounted).
    virtual db::Result<int> count(const QString& table, const std::vector<KeyTerm>& keys, const QString& field) = 0;
    // Whether the road keeps the quantity breaks apart from the goods (`zq_goods2` on a server).
    virtual bool breaksApart() const = 0;
};

// The host's container: a one-key first row is a keyed read prepared on first use and kept; the
// other reads are typed selects. The database outlives the road.
std::unique_ptr<TableRoad> localRoad(db::Database& db, const QString& container);
// The server's tables through the quiet query of `sql` on `connection` (0: `_xconnectionid`); the
// tables are described by serverSchema() and named by their local names here.
std::unique_ptr<TableRoad> serverRoad(core::SqlPassThrough& sql, int connection = 0);

} // namespace deruriro::touch::posdata
