// `jobgp`, the task groups: one group (JOBGP_V) as the header and its members (JOBGITEM_V) as the
// lines, under the record toolbar and the navigator, saved in one transaction. The number is typed
// while adding; the members' employee and department cells open `seeksales` and `seekdept`, the
// name beside the employee is read-only, and a blank department takes the employee's. The search
// is `jobfmt`, the browse list `lookjobbrs`, the print `pjobgp` (group_print_screen.h). The rules
// are shifts/task_groups.h's.
#pragma once
#include "core/message_service.h"
#include "framework/screens/get_key.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/sorted_browse_list.h"

#include <QToolButton>

#include <memory>

namespace Ui {
class JobgpScreen;
}

namespace deruriro::shifts {

class JobgpScreen : public framework::RecordScreen {
    Q_OBJECT
public:
    explicit JobgpScreen(framework::ScreenHost& host);
    ~JobgpScreen() override;

    db::RowSet* groups() const { return header_; }
    db::RowSet* members() const { return lines_; }
    framework::FGetKey* numberInput() const { return number_; }
    framework::GetKey* dateInput(const char* field) const;
    framework::LineGrid* lineGrid() const { return grid_; }
    QToolButton* calendarButton() const { return calendar_; }

    void queryAction() override;
    void browseAction() override;
    void printAction() override;
    // "萬年曆": a month calendar that sets the creation date.
    void chooseDate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The typed number may be neither blank nor taken; the members take the group's number.
    bool prepareSave() override;

private:
    bool editing();
    int say(core::MessageKind kind, const QString& text);
    void cellEntered(int row, int column);
    // A member whose employee was just entered takes the employee's department when it has none.
    void followEmployee(int row);

    std::unique_ptr<Ui::JobgpScreen> ui_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lines_ = nullptr;
    framework::FGetKey* number_ = nullptr;
    framework::GetKey* datadate_ = nullptr;
    framework::GetKey* bokdate_ = nullptr;
    framework::GetKey* eokdate_ = nullptr;
    framework::LineGrid* grid_ = nullptr;
    QToolButton* calendar_ = nullptr;
};

// `lookjobbrs`: the browse list's columns and sort entries over the task groups.
framework::SortedBrowseConfig groupBrowseConfig();

} // namespace deruriro::shifts
