// The search dialog `outssfmt` of the outside-work screen. It answers one of three: a typed number
// (as 10 characters), the document of the line chosen in `lookouts` (the list's cancel is nothing
// chosen), or a cancel.
#pragma once
#include "framework/screens/search_screen.h"
#include "framework/search_answer.h"
#include "platform/db/data_session.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class OutsideSearch;
}

namespace deruriro::absence {

// "員工外出單查詢視窗": a typed number is the answer, searched for nothing; otherwise the lines of
// the outside-date range (of the employee, when one is given) go to `lookouts`. A number in its box
// switches the employee and the dates off.
class OutsideSearch : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit OutsideSearch(framework::ScreenHost& host);
    ~OutsideSearch() override;

    void ok() override;

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    QLineEdit* dateFrom() const;
    QLineEdit* dateTo() const;
    QString employeeName() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEmployeeName(const QString& typed);
    void numberLeft();
    void enableCriteria(bool enabled);

    std::unique_ptr<Ui::OutsideSearch> ui_;
    db::DataSession session_;
    QLineEdit* watchedNumber_ = nullptr;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openOutsideSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::absence
