// `pdsrest` "期間請假明細列印" and `pdouts` "期間外出明細列印": one window whose twin differences
// come from their row (reports/period_listings.h). The date range starts at the earliest and latest
// line day, the key ranges at their tables' lowest and highest numbers; the task-group range is
// enabled only for the task-group print; the leave type box offers the leave type list and takes
// any typed text. Opened without a menu position it takes the rights of its own item.
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/period_listings.h"

#include <memory>
#include <optional>

namespace Ui {
class PeriodListingScreen;
}

namespace deruriro::reports {

class PeriodListingScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    PeriodListingScreen(framework::ScreenHost& host, ListingKind kind);
    ~PeriodListingScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // The inputs as a run reads them; nothing when a date is no date (said, the focus in its box).
    std::optional<ListingRequest> request();

protected:
    void init(std::optional<framework::MenuPosition> position) override;

private:
    void enableGroupRange();

    ListingKind kind_;
    std::unique_ptr<Ui::PeriodListingScreen> ui_;
};

} // namespace deruriro::reports
