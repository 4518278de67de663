/*
 * Hands out rows one at a time to a caller that repeats next() until it gives false. Both sources
 * take their field list when they are made and size the caller's vector to it on each read.
 * rewind() just resets a marker, and the following read starts again at the first row.
 */
#include "platform/report/row_source.h"

#include "platform/db/query.h"

#include <QCoreApplication>

namespace deruriro::report {

db::Result<std::unique_ptr<TableRowSource>> TableRowSource::open(db::Database& database, const QString& container,
                                                                 const QString& table)
{
    const db::TableDef* def = database.table(container, table);
    if (!def)
        return db::Error{db::ErrorKind::Definition,
                         QCoreApplication::translate("report::row_source", "報表的資料表 %1 不存在").arg(table),
                         container + u'.' + table};
    db::Rows rows = db::Select(database, container, table).rows();
    if (!rows.ok())
        return rows.error();
    return std::unique_ptr<TableRowSource>(new TableRowSource(def->fields, std::move(rows)));
}

db::Status TableRowSource::rewind()
{
    started_ = false;
    return {};
}

db::Result<bool> TableRowSource::next(std::vector<db::Value>& row)
{
    // The iterator moves on just before a read; after rewind() it is taken anew from begin().
    if (started_)
        ++at_;
    else
        at_ = rows_.begin();
    started_ = true;
    // A failed read also ends the rows, so the status tells it from the true end.
    if (at_ == rows_.end()) {
        if (!rows_.ok())
            return rows_.error();
        return false;
    }
    row.resize(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i)
        row[i] = at_->value(int(i));
    return true;
}

// Keeps a reference, so the row set must outlive this source.
RowSetSource::RowSetSource(const db::RowSet& rows) : rows_(rows)
{
    for (const db::ViewField& f : rows.fields())
        fields_.push_back(f.field);
}

db::Status RowSetSource::rewind()
{
    position_ = 0;
    return {};
}

db::Result<bool> RowSetSource::next(std::vector<db::Value>& row)
{
    if (position_ >= rows_.rowCount())
        return false;
    row.resize(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i)
        row[i] = rows_.valueAt(position_, int(i));
    ++position_;
    return true;
}

} // namespace deruriro::report
