/*
 * Opens views and tables as row sets and keeps them under their names for the session. open() and
 * openTable() both end in add(), which opens the row set, registers it and runs its first query; a
 * plain table is first described as a view over itself with all its fields. Callers receive bare
 * pointers to row sets owned here, which end at close().
 */
#include "platform/db/data_session.h"

#include "platform/db/errors.h"

namespace deruriro::db {

Result<RowSet*> DataSession::open(const QString& viewName, Buffering buffering, RowsAsked asked)
{
    QString container;
    const ViewDef* view = db_.view(viewName, &container);
    if (!view)
        return errors::definition(u"no view %1"_qs.arg(viewName));
    return add(container, *view, buffering, std::move(asked));
}

Result<RowSet*> DataSession::openTable(const QString& container, const QString& table, Buffering buffering,
                                       RowsAsked asked)
{
    const TableDef* def = db_.table(container, table);
    if (!def)
        return errors::definition(u"no table %1.%2"_qs.arg(container, table));
    ViewDef view;
    view.name = def->name;
    view.baseTable = def->name;
    view.sendsChanges = true;
    for (const FieldDef& f : def->fields)
        view.columns.push_back({f.name, f.name, false, true, std::nullopt});
    return add(container, view, buffering, std::move(asked));
}

Result<RowSet*> DataSession::add(const QString& container, const ViewDef& view, Buffering buffering, RowsAsked asked)
{
    // Views and tables share one set of names, compared without case, so a table cannot be opened
    // beside a view of the same name, even from another container.
    if (find(view.name))
        return errors::definition(u"%1 is already open"_qs.arg(view.name));
    auto rowSet = RowSet::open(db_, *this, container, view, buffering);
    if (!rowSet)
        return rowSet.error();
    // A joined view carries no row id to choose its rows by.
    if (asked.kind() == RowsAsked::Kind::Chosen && (*rowSet)->joined_)
        return errors::definition(u"view %1 joins tables: its rows cannot be chosen by id"_qs.arg(view.name));
    (*rowSet)->asked_ = std::move(asked);
    // The list holds owning pointers, so r stays valid when the vector grows. The rows asked for
    // are set before this first requery; if it fails, the entry just added is removed and the name
    // is free again.
    rowSets_.push_back(std::move(rowSet).value());
    RowSet* r = rowSets_.back().get();
    if (Status s = r->requery(); !s) {
        rowSets_.pop_back();
        return s.error();
    }
    return r;
}

RowSet* DataSession::find(QAnyStringView name) const
{
    for (const auto& r : rowSets_)
        if (QAnyStringView::compare(r->name(), name, Qt::CaseInsensitive) == 0)
            return r.get();
    return nullptr;
}

void DataSession::close(QAnyStringView name)
{
    std::erase_if(rowSets_, [&](const auto& r) { return QAnyStringView::compare(r->name(), name, Qt::CaseInsensitive) == 0; });
}

} // namespace deruriro::db
