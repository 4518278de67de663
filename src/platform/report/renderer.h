// Runs a layout over its rows into a display list. The rows are read once, in order, two at a time
// (a group ends where the next row's group value differs); every expression is bound before the
// first row is read, so a name the layout misspelt stops the run before any page exists.
//
// Pagination: the first page starts with the title, every page with the page header and ends with
// the page footer at the bottom margin. Group headers (kept together with one detail row), detail
// rows, group footers and the summary follow one another down the page; a band that does not fit
// starts the next page. Group headers see the first row of their group, footers and the summary
// the last, the page header the first row on its page and the page footer the last one placed.
// Report variables are renewed at every detail row before the detail band prints; they start again
// after their group's footer, or at each new page.
#pragma once
#include "platform/report/display_list.h"
#include "platform/report/expression.h"
#include "platform/report/layout.h"
#include "platform/report/linked_tables.h"
#include "platform/report/row_source.h"

#include <utility>
#include <vector>

namespace deruriro::report {

// The caller's named values a layout may print (a title the screen chose, the page total
// `nTotpage`); names are compared without regard to case. A field of the work row of the same name
// hides one.
class Variables {
public:
    void set(const QString& name, db::Value value);
    const db::Value* find(QStringView name) const;
    const std::vector<std::pair<QString, db::Value>>& entries() const { return entries_; }

private:
    std::vector<std::pair<QString, db::Value>> entries_;
};

// The name of the page number a layout may print.
inline constexpr const char* kPageNumberName = "_pageno";

struct RenderOptions {
    const Variables* variables = nullptr;
    DateText dateText; // empty: plainDateText
    // Tables linked to the rows; each link's row key must be a field of the rows.
    const std::vector<LinkedRecords>* links = nullptr;
};

db::Result<Document> render(const Layout& layout, RowSource& rows, const RenderOptions& options = {});

} // namespace deruriro::report
