/*
 * A standard screen around the weighing form that hands itself to each weighing tile on it and
 * offers to focus and empty the entry box.
 */
#include "weighing_test_host.h"

#include "ui_weighing_host.h"

#include "touch/screens/weighing_entry_tile.h"

namespace deruriro::touch::testing {

WeighingTestHost::WeighingTestHost(framework::ScreenHost& host, HostKit& kit)
    : StdScreen(host, u"touchweigh"_qs), kit_(kit), ui_(std::make_unique<Ui::WeighingHost>())
{
    ui_->setupUi(form());
    for (auto* tile : form()->findChildren<screens::WeighingEntryTile*>())
        tile->setWeighingHost(this);
}

WeighingTestHost::~WeighingTestHost() = default;

void WeighingTestHost::init(std::optional<framework::MenuPosition> position)
{
    StdScreen::init(position);
    // Set after the base init, so that the adding state is the one that remains.
    setCondflag(int(framework::ScreenState::Adding));
}

void WeighingTestHost::focusEntryBox()
{
    ui_->stextbox4->setFocus(Qt::OtherFocusReason);
    ui_->stextbox4->clear();
}

} // namespace deruriro::touch::testing
