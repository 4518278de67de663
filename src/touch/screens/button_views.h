// The restaurant containers' data written onto their widgets: each button's face (shown, caption,
// font, caption and back colours) and properties, its check mark and texts, and the pager's
// visibility, `ppmode` and captions. Nothing here decides: the data is touch/buttons'.
#pragma once
#include "touch/buttons/button_data.h"
#include "touch/buttons/second_layout_host.h"
#include "touch/screens/button_panel.h"

#include <functional>

namespace deruriro::touch::screens {

void showFace(framework::CaptionTile& tile, const buttons::ButtonFace& face);
// The pager `point1`: its `ppmode`, captions and visibility.
void showPager(ButtonPanel& panel, bool shown, int mode);

void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::MenuButton>& page);
void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::KindButton>& page);
void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::GoodsButton>& page);
// Option groups on framework::FlavourGroupTile, set-meal groups on framework::SetMealGroupTile.
void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::GroupButton>& page);
void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::ChoiceButton>& page);
// The second layout's menus and items, each tile refreshed after its face (the items with their
// price texts, by `priceText`).
void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::SecondMenuButton>& page);
void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::SecondGoodsButton>& page,
              const std::function<QString(const buttons::SecondGoodsButton&)>& priceText);

} // namespace deruriro::touch::screens
