/*
 * Keeps one panel of flavour tiles beside the menus' panel and swaps the two in their shared
 * layout, with `panel_->isHidden()` as the only record of which one stands there. Touches and
 * pager presses go to the flavour rules with this object as their menu, so the rules and the
 * drawing share `page_` and the memo. refreshFlavours draws `page_` on the tiles.
 */
#include "restaurant_flavours.h"

#include "touch/buttons/flavour_touch.h"
#include "touch/buttons/order_line_fields.h"
#include "touch/screens/button_panel.h"
#include "touch/screens/flavour_tiles.h"

#include <QLayout>

namespace deruriro::touch::testing {

RestaurantFlavours::RestaurantFlavours(RestaurantTestHost& host, int buttons, int columns)
    : host_(host), menus_(host.panel("menuctn")), panel_(new screens::ButtonPanel(menus_->parentWidget()))
{
    panel_->pbuttons = buttons;
    panel_->pcolumns = columns;
    panel_->setMinimumSize(menus_->minimumSize());
    panel_->build<screens::FlavourMenuTile>(u"mbtn"_qs, screens::PagerClass::Flavours);
    panel_->hide();
    // Sized from the built panel, giving the page as many entries as there are tiles.
    page_.buttons.resize(size_t(panel_->size()));
    connect(panel_, &screens::ButtonPanel::touched, this, [this](int k) {
        (void)buttons::touchFlavourOnLine(host_, *this, k);
        refreshFlavours();
    });
    connect(panel_->pager(), &screens::ButtonPager::backPressed, this,
            [this] { (void)buttons::turnFlavourPage(host_, *this, buttons::Turn::Back); });
    connect(panel_->pager(), &screens::ButtonPager::nextPressed, this,
            [this] { (void)buttons::turnFlavourPage(host_, *this, buttons::Turn::Next); });
}

RestaurantFlavours::~RestaurantFlavours() = default;

bool RestaurantFlavours::start()
{
    // Read before the page is filled, because the fill takes the memo as input.
    lcGnow_omemo = buttons::txt(host_.orderLines(), "omemo");
    // A second start without a stop skips the swap and only refills.
    if (panel_->isHidden()) {
        menus_->parentWidget()->layout()->replaceWidget(menus_, panel_, Qt::FindChildrenRecursively);
        menus_->setObjectName(u"menuctn_menus"_qs);
        panel_->setObjectName(u"menuctn"_qs);
        menus_->hide();
        panel_->show();
    }
    buttons::MenuReads* reads = buttons::readsOf(host_);
    const db::Status filled =
        reads ? buttons::fillFirstPage(page_, buttons::flavourRows(reads->road()),
                                       buttons::flavourPageFill(host_, lcGnow_omemo, buttons::Turn::Next), 1, true)
              : db::Status(db::Error{db::ErrorKind::Engine, {}, u"no server"_qs});
    // Drawn after a failed fill too.
    refreshFlavours();
    return filled ? true : buttons::noConnection(host_);
}

void RestaurantFlavours::stop()
{
    // Without a start before it, the panel is in no layout to be replaced.
    if (panel_->isHidden())
        return;
    panel_->parentWidget()->layout()->replaceWidget(panel_, menus_, Qt::FindChildrenRecursively);
    panel_->setObjectName(QString());
    menus_->setObjectName(u"menuctn"_qs);
    panel_->hide();
    menus_->show();
    host_.refreshContainers();
}

void RestaurantFlavours::refreshFlavours() { screens::showFlavourPage(*panel_, page_, host_.decimals().price); }

} // namespace deruriro::touch::testing
