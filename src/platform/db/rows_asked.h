// Which stored rows an open view reads: every row its filter selects, none (a view opened only to
// add rows), or only the rows of chosen row ids among those its filter selects. Every query of the
// view, the re-query after a save and a failed save's revert included, reads the same choice, so a
// view opened to add rows never loads its table.
#pragma once
#include <QtGlobal>

#include <vector>

namespace deruriro::db {

class RowsAsked {
public:
    enum class Kind { All, None, Chosen };

    static RowsAsked all() { return RowsAsked(Kind::All, {}); }
    static RowsAsked none() { return RowsAsked(Kind::None, {}); }
    // The rows of these ids, in the view's order; an id no row holds (any more) reads nothing.
    // Rows a save appends are not among them.
    static RowsAsked chosen(std::vector<qint64> rowIds)
    {
        return rowIds.empty() ? none() : RowsAsked(Kind::Chosen, std::move(rowIds));
    }

    Kind kind() const { return kind_; }
    const std::vector<qint64>& rowIds() const { return rowIds_; }

    // The most ids one query binds: both engines take this many parameters in one statement.
    static constexpr size_t kMostChosen = 30000;

private:
    RowsAsked(Kind kind, std::vector<qint64> ids) : kind_(kind), rowIds_(std::move(ids)) {}

    Kind kind_ = Kind::All;
    std::vector<qint64> rowIds_;
};

} // namespace deruriro::db
