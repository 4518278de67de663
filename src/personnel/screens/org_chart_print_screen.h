// `pdeptorg`, the chart's print "部門組織結構資料查詢", opened from the chart screen's print button:
// the node range "組織代號 從" … "至" (the first and the last node to start with) and the report
// button bar, each output button printing the lines of the nodes in range (personnel/org_chart_print.h).
// It is opened with every output right; its adjust button follows the chart screen's adjust right.
#pragma once
#include "output/screens/range_selector.h"
#include "output/screens/report_screen.h"

#include <memory>

namespace Ui {
class OrgChartPrintScreen;
}

namespace deruriro::personnel {

class OrgChartPrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    // `adjustRight`: the chart screen's right at position 7.
    OrgChartPrintScreen(framework::ScreenHost& host, QChar adjustRight);
    ~OrgChartPrintScreen() override;

    output::RangeSelector* range() const;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

protected:
    void init(std::optional<framework::MenuPosition> position) override;

private:
    std::unique_ptr<Ui::OrgChartPrintScreen> ui_;
    QChar adjustRight_;
};

} // namespace deruriro::personnel
