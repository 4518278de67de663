// The chart screen's own windows: `lookdept` ("部門資料瀏覽視窗"), the department list of a line's
// double-click over the work table the screen prepared; `dorgsfmt` ("部門組織結構查詢"), the search
// dialog of the query button with one node code; and `lookdorgbrs` ("部門組織結構資料瀏覽"), the
// sorted browse list of every node, whose level sorts as a 10-character right-aligned number text
// and whose date as the date format of setting 1:31 shows it.
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/sorted_browse_list.h"
#include "personnel/screens/choice_list.h"

#include <QToolButton>

namespace deruriro::personnel {

// The department list over `rows` (the work table of buildDepartmentList).
ChoiceList* departmentList(framework::ScreenHost& host, db::RowSet& rows);

class NodeSearchScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit NodeSearchScreen(framework::ScreenHost& host);

    framework::FGetKey* codeInput() const { return code_; }
    QToolButton* okButton() const { return ok_; }
    QToolButton* cancelButton() const { return cancel_; }

    // OK: the code typed, padded or cut to 10 (a code the lookup refuses stops it); cancel "NOSHOW".
    void ok();
    void cancel();
    QString answer() const override { return cOrgno_; }

protected:
    void load() override;

private:
    framework::FGetKey* code_;
    QToolButton* ok_;
    QToolButton* cancel_;
    QString cOrgno_ = u"NOSHOW"_qs;
};

framework::SortedBrowseConfig nodeBrowseConfig(core::DateFormat format);
framework::SortedBrowseList* nodeBrowseList(framework::ScreenHost& host, db::RowSet& rows);

} // namespace deruriro::personnel
