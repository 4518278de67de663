#include "platform/report/row_source.h"

#include "platform/db/engine.h"

#include <QCoreApplication>

namespace deruriro::report {

db::Result<std::unique_ptr<TableRowSource>> TableRowSource::open(db::Database& database, const QString& container,
                                                                 const QString& table)
{
    const db::TableDef* def = database.table(container, table);
    if (!def)
        return db::Error{db::ErrorKind::Definition, QCoreApplication::translate("report::row_source", "報表的資料表 %1 不存在").arg(table), container + u'.' + table};
    QStringList columns;
    for (const db::FieldDef& f : def->fields)
        columns << database.quoteName(f.name);
    auto statement = database.prepare(u"SELECT %1 FROM %2 ORDER BY %3"_qs.arg(
        columns.join(u", "), database.qualifiedTable(container, table), database.quoteName(db::kRowIdColumn)));
    if (!statement)
        return statement.error();
    return std::unique_ptr<TableRowSource>(new TableRowSource(def->fields, std::move(statement).value()));
}

db::Status TableRowSource::rewind()
{
    statement_.reset();
    return {};
}

db::Result<bool> TableRowSource::next(std::vector<db::Value>& row)
{
    auto more = statement_.next();
    if (!more || !*more)
        return more;
    row.resize(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i)
        row[i] = statement_.value(int(i), fields_[i].type);
    return true;
}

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
