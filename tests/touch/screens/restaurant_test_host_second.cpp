// The restaurant test host made for the second layout: `kindctn` with the menus, `goodctn` with
// their items, both paged by `pointbtnt`, and the item touch with its dialogs from the scripts.
#include "restaurant_test_host.h"

#include "touch/buttons/second_layout_navigation.h"
#include "touch/buttons/second_layout_order.h"
#include "touch/screens/button_views.h"
#include "touch/screens/second_layout_tiles.h"

#include "ui_restaurant_host.h"

namespace deruriro::touch::testing {
namespace {

// The first layout's source has the same helper in its own unnamed namespace, which cannot be
// reached from here.
template <class Button>
buttons::ButtonPage<Button> pageFor(const screens::ButtonPanel& panel)
{
    buttons::ButtonPage<Button> page;
    page.buttons.resize(size_t(panel.size()));
    return page;
}

} // namespace

void RestaurantTestHost::buildSecondLayout()
{
    using screens::PagerClass;
    // Only the second layout's two pages are sized here. `menus_`, `kinds_` and `goods_` stay
    // empty, which is why `refreshContainers` branches on the layout.
    ui_->menuctn->hide();
    ui_->kindctn->build<screens::SecondMenuButtonTile>(u"kbtn"_qs, PagerClass::SecondLayout);
    ui_->goodctn->build<screens::SecondGoodsButtonTile>(u"gbtn"_qs, PagerClass::SecondLayout);
    secondMenus_ = pageFor<buttons::SecondMenuButton>(*ui_->kindctn);
    secondItems_ = pageFor<buttons::SecondGoodsButton>(*ui_->goodctn);

    // No redraw follows the touch here, unlike in the first layout; `refreshMenuButtons` and
    // `refreshItemButtons` let each container be drawn on its own.
    connect(ui_->kindctn, &screens::ButtonPanel::touched, this,
            [this](int k) { (void)buttons::touchSecondLayoutMenu(*this, k); });
    // Tile k takes button k-1, and `at` throws outside the page. Only the clock is handed over;
    // the `holidays` script plays no part in this layout's touch.
    connect(ui_->goodctn, &screens::ButtonPanel::touched, this, [this](int k) {
        (void)buttons::touchSecondLayoutItem(*this, secondItems_.buttons.at(size_t(k - 1)), clock);
    });
    // As in the first layout, `ppmode` is read at the press and tells the shared function which
    // pager was used.
    for (screens::ButtonPanel* panel : {ui_->kindctn, ui_->goodctn}) {
        screens::ButtonPager* pager = panel->pager();
        connect(pager, &screens::ButtonPager::backPressed, this,
                [this, pager] { (void)buttons::turnSecondLayoutPage(*this, pager->ppmode, buttons::Turn::Back); });
        connect(pager, &screens::ButtonPager::nextPressed, this,
                [this, pager] { (void)buttons::turnSecondLayoutPage(*this, pager->ppmode, buttons::Turn::Next); });
    }
}

void RestaurantTestHost::refreshMenuButtons()
{
    // In the first layout `kindctn` holds tiles of another type, so this call does nothing there.
    if (layout_ == Layout::Second)
        screens::showPage(*ui_->kindctn, secondMenus_);
}

void RestaurantTestHost::refreshItemButtons()
{
    if (layout_ != Layout::Second)
        return;
    // The price text is supplied through the callback, so no second pass over the tiles is needed
    // as in the first layout.
    screens::showPage(*ui_->goodctn, secondItems_, [this](const buttons::SecondGoodsButton& b) {
        return buttons::secondItemPriceText(b, settings(), decimals().price);
    });
}

double RestaurantTestHost::askQuantity(const buttons::QuantityAddRequest& request)
{
    // Without a script the answer is 0, which stands for a cancelled dialog; `chooseFlavours`
    // returns an empty optional for the same case.
    return quantityDialog ? quantityDialog(request) : 0;
}

std::optional<buttons::FlavourFormAnswer> RestaurantTestHost::chooseFlavours(const buttons::FlavourFormRequest& request)
{
    return flavourForm ? flavourForm(request) : std::nullopt;
}

buttons::LineKindWords RestaurantTestHost::englishKindWords() const
{
    // The words are matched to the fields of `LineKindWords` by position, so their order must
    // follow that type's declaration.
    return {u"Discount"_qs, u"Service"_qs, u"Attach"_qs, u"Plus_tax"_qs};
}

} // namespace deruriro::touch::testing
