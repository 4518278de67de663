// The search dialog `tpcfmt` of the temporary-card screen: a typed number is the answer; otherwise
// the lines of the receive-date range (of the employee or card, when given) go to `looktpcard`,
// whose cancel is a cancel.
#pragma once
#include "framework/screens/search_screen.h"
#include "framework/search_answer.h"
#include "platform/db/data_session.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class CardSearch;
}

namespace deruriro::absence {

// "臨時卡領用資料查詢視窗".
class CardSearch : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit CardSearch(framework::ScreenHost& host);
    ~CardSearch() override;

    void ok() override;

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    QLineEdit* cardBox() const;
    QLineEdit* dateFrom() const;
    QLineEdit* dateTo() const;
    QString employeeName() const;

private:
    void followCriteria();
    void employeeLeft();

    std::unique_ptr<Ui::CardSearch> ui_;
    db::DataSession session_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openCardSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::absence
