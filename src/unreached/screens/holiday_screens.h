// The company holiday calendar's windows: the month search `holdfmt` (answering `cHmonth`) and the
// list report `pdhold`, with the console functions that open them. Their month inputs name the pick
// window `seekhold`, which the system does not have: F2 and a double-click there do nothing.
#pragma once
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/search_screen.h"
#include "output/screens/report_screen.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class HoldfmtScreen;
class PdholdScreen;
}

namespace deruriro::unreached {

// "公休日期設定查詢視窗": the month typed is the answer; a blank box leaves the caller's month.
class HoldfmtScreen : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit HoldfmtScreen(framework::ScreenHost& host);
    ~HoldfmtScreen() override;
    void ok() override;
    QLineEdit* monthBox() const;

private:
    std::unique_ptr<Ui::HoldfmtScreen> ui_;
};

// "公休日期明細表列印": the months from .. to, every output through `rpdhold`.
class PdholdScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit PdholdScreen(framework::ScreenHost& host);
    ~PdholdScreen() override;
    QLineEdit* fromBox() const;
    QLineEdit* toBox() const;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::PdholdScreen> ui_;
};

void registerHolidayScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
