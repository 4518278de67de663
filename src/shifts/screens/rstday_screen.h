// `rstday`, the rest-day calendars: one calendar (RSTDAY_V) as the header and its rest dates
// (RSTITEM_V) as the lines, under the record toolbar (without its print button) and the navigator,
// saved in one transaction. The key is built from the month and the shift at save and never typed;
// "週休複製" fills the month's Saturdays and Sundays, "單號複製" takes another calendar's dates
// through `getcprst`, and the search is `rstsfmt`. The rules are shifts/rest_calendar.h's.
#pragma once
#include "core/message_service.h"
#include "framework/screens/get_key.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/record_screen.h"

#include <QToolButton>

#include <memory>

namespace Ui {
class RstdayScreen;
}

namespace deruriro::shifts {

class RstdayScreen : public framework::RecordScreen {
    Q_OBJECT
public:
    explicit RstdayScreen(framework::ScreenHost& host);
    ~RstdayScreen() override;

    db::RowSet* calendars() const { return header_; }
    db::RowSet* dates() const { return lines_; }
    framework::FGetKey* keyInput() const { return key_; }
    framework::GetKey* monthInput() const { return month_; }
    framework::FGetKey* shiftInput() const { return shift_; }
    framework::GetKey* shiftNameBox() const { return shiftName_; }
    framework::GetKey* calendarDaysInput() const { return days_; }
    framework::GetKey* requiredDaysInput() const { return required_; }
    framework::LineGrid* lineGrid() const { return grid_; }
    QToolButton* weekendButton() const { return weekend_; }
    QToolButton* copyButton() const { return copy_; }

    void newAction() override;
    void queryAction() override;
    void weekendAction();
    void copyAction();

protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The key is built from the month and the shift, and may not be taken.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    bool editing();
    int say(core::MessageKind kind, const QString& text);
    void showShiftName();
    // The cell the grid's cursor entered: a line number still 0 takes its position, an empty date today.
    void cellEntered(int row, int column);

    std::unique_ptr<Ui::RstdayScreen> ui_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lines_ = nullptr;
    framework::FGetKey* key_ = nullptr;
    framework::GetKey* month_ = nullptr;
    framework::FGetKey* shift_ = nullptr;
    framework::GetKey* shiftName_ = nullptr;
    framework::GetKey* days_ = nullptr;
    framework::GetKey* required_ = nullptr;
    framework::LineGrid* grid_ = nullptr;
    QToolButton* weekend_ = nullptr;
    QToolButton* copy_ = nullptr;
};

} // namespace deruriro::shifts
