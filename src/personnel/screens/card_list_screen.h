// `psalcard`, "員工門禁卡號查詢": one of the personnel lists (list_report_screens.h).
#pragma once
#include "personnel/contact_lists.h"
#include "personnel/screens/list_report_screens.h"

#include <memory>

namespace Ui {
class CardListScreen;
}

namespace deruriro::personnel {

class CardListScreen : public ListReportScreen {
    Q_OBJECT
public:
    explicit CardListScreen(framework::ScreenHost& host);
    // Ui::CardListScreen is only forward-declared here, so the destructor has to be defined where
    // the generated type is complete; defaulting it in this header would leave unique_ptr with an
    // incomplete type to delete.
    ~CardListScreen() override;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    CardListCriteria criteria() const;

protected:
    void load() override;

private:
    void showDepartmentName();

    std::unique_ptr<Ui::CardListScreen> ui_;
};

} // namespace deruriro::personnel
