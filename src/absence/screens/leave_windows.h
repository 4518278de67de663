// The windows that find a leave document: the pick window `seeksr` of the number boxes, the search
// dialog `srfmt` with its line list `looksr`, and the browse list `looksrestbrs` of the navigator.
// The search answers one of three (a number, nothing found, a cancel); the line list and the browse
// list answer the chosen document's number, or nothing.
#pragma once
#include "framework/screens/sorted_browse_list.h"
#include "framework/screens/std_screen.h"
#include "framework/search_answer.h"
#include "personnel/screens/choice_list.h"
#include "personnel/screens/seek_windows.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class LeaveSearch;
}

namespace deruriro::personnel {
class DepartmentList;
}

namespace deruriro::absence {

// "人員請假登錄資料流覽視窗": the documents from the typed number on, with the employee's name.
personnel::SeekWindowConfig seeksrConfig();
personnel::SeekWindow* leaveSeekWindow(framework::ScreenHost& host);

// "人員請假登錄資料瀏覽視窗": the lines the search found; choosing one answers its document.
personnel::ChoiceList* leaveLineList(framework::ScreenHost& host, db::RowSet& lines);

// "人員請假登錄資料瀏覽": every document with its employee's name, sorted by one of six columns.
framework::SortedBrowseConfig leaveBrowseConfig(core::DateFormat format);
framework::SortedBrowseList* leaveBrowseList(framework::ScreenHost& host, db::RowSet& documents);

// "人員請假登錄資料查詢處理": a typed number is the answer; otherwise the lines of the employee, or
// of the department's documents, go to `looksr`, whose choice is the answer. The three criteria
// exclude one another; OK with none of them answers as a cancel, as there is nothing to search.
class LeaveSearch : public framework::StdScreen {
    Q_OBJECT
public:
    explicit LeaveSearch(framework::ScreenHost& host);
    ~LeaveSearch() override;

    void ok();
    void cancel();
    const framework::SearchAnswer& result() const { return result_; }
    QString answer() const override { return framework::searchAnswerText(result_); }

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    personnel::DepartmentList* departmentBox() const;
    QString employeeName() const;
    QString departmentName() const;

private:
    void employeeLeft();
    void followCriteria();

    std::unique_ptr<Ui::LeaveSearch> ui_;
    db::DataSession session_;
    framework::SearchAnswer result_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openLeaveSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::absence
