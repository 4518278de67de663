// `getidno` ("員工資料查詢選擇"): an employee by ID number or name part (unreached/employee_lookup.h);
// a name part several employees hold lists them in `lookidno` to choose from.
#pragma once
#include "framework/screens/search_screen.h"
#include "personnel/screens/choice_list.h"
#include "platform/db/data_session.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class GetidnoScreen;
}

namespace deruriro::unreached {

class GetidnoScreen : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit GetidnoScreen(framework::ScreenHost& host);
    ~GetidnoScreen() override;

    void ok() override;

    QLineEdit* idnoBox() const;
    QLineEdit* chineseBox() const;
    QLineEdit* englishBox() const;

private:
    std::unique_ptr<Ui::GetidnoScreen> ui_;
    db::DataSession session_;
};

personnel::ChoiceListConfig employeeLookupListConfig();

// `cSalesno` as the dialog leaves it, from the value handed in.
QString openGetidno(framework::ScreenHost& host, QWidget* parent, const QString& cSalesno);

} // namespace deruriro::unreached
