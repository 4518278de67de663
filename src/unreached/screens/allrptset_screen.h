// `allrptset` ("報表整批重置處理"): its warning text, a confirm that walks the layouts of rpt/
// (unreached/layout_reset.h) and a close.
#pragma once
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/std_screen.h"

#include <memory>

namespace Ui {
class AllrptsetScreen;
}

namespace deruriro::unreached {

class AllrptsetScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit AllrptsetScreen(framework::ScreenHost& host);
    ~AllrptsetScreen() override;
    void confirm();

private:
    std::unique_ptr<Ui::AllrptsetScreen> ui_;
};

void registerLayoutReset(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
