// `psaltel`, "員工聯絡電話表列印": one of the personnel lists (list_report_screens.h).
#pragma once
#include "personnel/contact_lists.h"
#include "personnel/screens/list_report_screens.h"

#include <memory>

namespace Ui {
class PhoneListScreen;
}

namespace deruriro::personnel {

class PhoneListScreen : public ListReportScreen {
    Q_OBJECT
public:
    explicit PhoneListScreen(framework::ScreenHost& host);
    // Defined in the .cpp, where Ui::PhoneListScreen is a complete type, as the unique_ptr needs
    // to delete it.
    ~PhoneListScreen() override;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // Built afresh from the controls on each call, so it gives their present contents.
    PhoneListCriteria criteria() const;

private:
    std::unique_ptr<Ui::PhoneListScreen> ui_;
};

} // namespace deruriro::personnel
