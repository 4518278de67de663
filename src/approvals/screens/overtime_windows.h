// The windows around the overtime application screen: the pick window `seekover` of its number
// boxes, the search dialog `overfmt` with its list of the lines found `lookover`, and the sorted
// browse list `lookoverbrs` of the navigator's browse button. The search answers a number, nothing
// found or a cancel (framework::SearchAnswer); the lists answer the number chosen, or nothing.
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/screens/sorted_browse_list.h"
#include "framework/search_answer.h"
#include "personnel/screens/choice_list.h"

#include <memory>

namespace Ui {
class OvertimeSearch;
}

class QLineEdit;
class QLabel;

namespace deruriro::personnel {
class CodeListBox;
}

namespace deruriro::approvals {

// "加班登錄資料流覽視窗": the applications from the typed number on, in number order, the
// employee's name beside his number and the hours at the hour decimals.
class SeekOver : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekOver(framework::ScreenHost& host);

protected:
    void load() override;
};

// "加班登錄資料瀏覽視窗": the lines a search found; choosing one answers its application's number.
class LookOver : public personnel::ChoiceList {
    Q_OBJECT
public:
    LookOver(framework::ScreenHost& host, db::RowSet& found);

protected:
    void load() override;
};

// "加班登錄資料查詢處理": a number, an employee or a department, each excluding the other two while
// it holds text (approvals/overtime_search.h).
class OvertimeSearch : public framework::StdScreen {
    Q_OBJECT
public:
    explicit OvertimeSearch(framework::ScreenHost& host);
    ~OvertimeSearch() override;

    void ok();
    void cancel();
    const framework::SearchAnswer& result() const { return result_; }
    QString answer() const override { return framework::searchAnswerText(result_); }

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    personnel::CodeListBox* departmentList() const;
    QLabel* employeeName() const;
    QLabel* departmentName() const;

private:
    void followCriteria();
    void employeeLeft();

    std::unique_ptr<Ui::OvertimeSearch> ui_;
    db::DataSession session_;
    framework::SearchAnswer result_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openOvertimeSearch(framework::ScreenHost& host, QWidget* parent);

// `lookoverbrs` "加班登錄資料瀏覽": every application, sorted by number, registration date (as the
// date format shows it), employee, name or department.
framework::SortedBrowseConfig overtimeBrowseConfig(core::DateFormat format);
framework::SortedBrowseList* overtimeBrowseList(framework::ScreenHost& host, db::RowSet& rows);

} // namespace deruriro::approvals
