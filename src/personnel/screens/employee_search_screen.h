// `salesfmt`, the employee search dialog "員工資料查詢處理": modal, centred, in the editing state.
// Its boxes are bound to a one-row work table of its own, so each takes no more than its width and
// a date box refuses what is no date; an empty date box takes the working date as it is entered.
// The two lookups refuse a number their table does not hold. OK answers the typed number without a
// query, or runs the search and lets the hit list `looksales` choose; cancel (or Esc) answers a cancel.
#pragma once
#include "framework/screens/std_screen.h"
#include "framework/search_answer.h"
#include "personnel/employee_search.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class EmployeeSearchScreen;
}

namespace deruriro::framework {
class FieldBinder;
}

namespace deruriro::personnel {

class EmployeeSearchScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit EmployeeSearchScreen(framework::ScreenHost& host);
    ~EmployeeSearchScreen() override;

    // The four date boxes: birth from and to, start from and to.
    QList<QLineEdit*> dateBoxes() const;

    void ok();
    void cancel();
    // Once released: what the dialog answers.
    const framework::SearchAnswer& result() const { return result_; }
    QString answer() const override { return framework::searchAnswerText(result_); }

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the boxes hold, as the work row has it.
    EmployeeCriteria criteria() const;

    std::unique_ptr<Ui::EmployeeSearchScreen> ui_;
    db::DataSession session_;
    framework::FieldBinder* binder_ = nullptr;
    QString boxes_; // the boxes' work table
    db::RowSet* row_ = nullptr;
    framework::SearchAnswer result_{framework::SearchAnswer::Kind::Cancelled, {}};
};

// Opens the dialog modally over `parent` and gives its answer; the dialog goes with its window.
framework::SearchAnswer openEmployeeSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::personnel
