// `pwform` "班別基本資料列印": the shift code range and the report bar over the shift list.
#pragma once
#include "output/screens/range_selector.h"
#include "output/screens/report_screen.h"

#include <memory>

namespace Ui {
class ShiftPrintScreen;
}

namespace deruriro::shifts {

class ShiftPrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit ShiftPrintScreen(framework::ScreenHost& host);
    ~ShiftPrintScreen() override;
    output::RangeSelector* range() const { return range_; }
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::ShiftPrintScreen> ui_;
    output::RangeSelector* range_;
};

} // namespace deruriro::shifts
