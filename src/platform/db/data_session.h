// The open views of one screen and the parameters their filters read: `pKeyvalue`, `pkeyvalue2`,
// and the current row of another view of the same session. A session owns its row sets.
#pragma once
#include "platform/db/row_set.h"

#include <memory>
#include <vector>

namespace deruriro::db {

class DataSession {
public:
    explicit DataSession(Database& db) : db_(db) {}
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    // Read afresh by every query of a view of this session (?pKeyvalue, ?pkeyvalue2).
    QString pKeyvalue;
    QString pkeyvalue2;

    // Opens the named view of any attached container and queries it. A view whose filter reads
    // another view (?<VIEW>.<field>) needs that view open first.
    // `asked` says which of the stored rows it reads, at this query and every later one.
    Result<RowSet*> open(const QString& viewName, Buffering buffering, RowsAsked asked = RowsAsked::all());
    // Opens a table itself: every field, entry order, changes sent back.
    Result<RowSet*> openTable(const QString& container, const QString& table, Buffering buffering,
                              RowsAsked asked = RowsAsked::all());
    RowSet* find(QAnyStringView name) const;
    void close(QAnyStringView name);

    Database& database() { return db_; }

private:
    Result<RowSet*> add(const QString& container, const ViewDef& view, Buffering buffering, RowsAsked asked);

    Database& db_;
    std::vector<std::unique_ptr<RowSet>> rowSets_;
};

} // namespace deruriro::db
