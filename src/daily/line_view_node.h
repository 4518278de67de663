// A line view as a site's line program sees it: a cursor over the view's shown rows under the
// view's alias (`dayitem_v`). `reccount` is the number of rows, `recno` the current one from 1
// (assigning it moves; past the last row `eof` is true, before the first `bof`), and every field of
// the view is a property of the current row: texts as texts, numbers as numbers, logicals as
// logicals, dates as "yyyymmdd" (blank for none). A value its field cannot hold is refused at the
// program's line. Each change is journalled, so that a program that fails can be undone whole.
#pragma once
#include "platform/db/row_set.h"
#include "platform/script/script_node.h"

#include <set>
#include <vector>

namespace deruriro::daily {

class LineViewNode final : public script::ScriptNode {
public:
    // `alias` is the name the program reaches the view by; the row set outlives the node.
    LineViewNode(db::RowSet& rows, QString alias);

    QString name() const override { return alias_; }
    ScriptNode* child(const QString&) override { return nullptr; }
    QStringList childNames() const override { return {}; }
    QStringList propertyNames() const override;
    std::optional<QVariant> property(const QString& name) const override;
    script::SetResult setProperty(const QString& name, const QVariant& value) override;

    // Whether the program changed any value.
    bool changed() const { return !journal_.empty(); }
    // Puts back every value the program changed: a row that had no unsaved change before is
    // reverted to what is stored, any other gets its earlier values back.
    void undo();

private:
    struct Change {
        int position;
        int field;
        db::Value before;
    };
    int fieldNamed(const QString& name) const;
    void moveTo(double recno);

    db::RowSet& rows_;
    QString alias_;
    std::vector<Change> journal_;
    std::set<int> cleanBefore_; // positions of rows without unsaved changes when first touched
};

} // namespace deruriro::daily
