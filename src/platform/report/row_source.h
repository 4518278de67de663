// Where a report's rows come from: a work table read through one prepared select in entry order
// (never all in memory at once), or the buffered rows of an open view. The renderer reads each row
// once, from the first, and keeps at most two.
#pragma once
#include "platform/db/database.h"
#include "platform/db/row_set.h"

#include <optional>
#include <vector>

namespace deruriro::report {

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual const std::vector<db::FieldDef>& fields() const = 0;
    // Goes back before the first row.
    virtual db::Status rewind() = 0;
    // Reads the next row into `row` (one value per field); false past the last.
    virtual db::Result<bool> next(std::vector<db::Value>& row) = 0;
};

// A table of a container (a work table of the run, usually) in row-id order.
class TableRowSource final : public RowSource {
public:
    // Fails when the container has no such table.
    static db::Result<std::unique_ptr<TableRowSource>> open(db::Database& database, const QString& container,
                                                            const QString& table);

    const std::vector<db::FieldDef>& fields() const override { return fields_; }
    db::Status rewind() override;
    db::Result<bool> next(std::vector<db::Value>& row) override;

private:
    TableRowSource(std::vector<db::FieldDef> fields, db::Rows rows) : fields_(std::move(fields)), rows_(std::move(rows)) {}

    std::vector<db::FieldDef> fields_;
    db::Rows rows_; // run from the start again at each rewind
    db::Rows::Iterator at_;
    bool started_ = false;
};

// The shown rows of an open view, first to last; the view's current row is not moved.
class RowSetSource final : public RowSource {
public:
    explicit RowSetSource(const db::RowSet& rows);

    const std::vector<db::FieldDef>& fields() const override { return fields_; }
    db::Status rewind() override;
    db::Result<bool> next(std::vector<db::Value>& row) override;

private:
    const db::RowSet& rows_;
    std::vector<db::FieldDef> fields_;
    int position_ = 0;
};

} // namespace deruriro::report
