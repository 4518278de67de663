/*
 * Opens the rental order on its form and makes this host the one its rental tiles work through.
 * The form is set up first, because opening the order and finding the tiles both look among its
 * children. Starting a new order also dates it with the kit's fixed day.
 */
#include "rental_test_host.h"

#include "ui_rental_host.h"

#include "touch/screens/rental_goods_tile.h"

#include <QCoreApplication>

namespace deruriro::touch::testing {

RentalTestHost::RentalTestHost(framework::ScreenHost& host, HostKit& kit)
    : OrderTestHost(host, u"touchrent"_qs, kit), ui_(std::make_unique<Ui::RentalHost>())
{
    ui_->setupUi(form());
    openOrder(u"rent"_qs, u"rent_v"_qs, u"rentitem_v"_qs,
              {u"line_no"_qs, u"goodno"_qs, u"rentqty"_qs, u"saleprice"_qs, u"unitp"_qs},
              {QCoreApplication::translate("RentalTestHost", "項次"),
               QCoreApplication::translate("RentalTestHost", "商品編號"),
               QCoreApplication::translate("RentalTestHost", "租借數量"),
               QCoreApplication::translate("RentalTestHost", "單價"),
               QCoreApplication::translate("RentalTestHost", "單位")});
    for (auto* tile : form()->findChildren<screens::RentalGoodsTile*>())
        tile->setRentalHost(this);
}

RentalTestHost::~RentalTestHost() = default;

void RentalTestHost::newAction()
{
    RecordScreen::newAction();
    // If no row was added there is no header to date, so both conditions are tested.
    if (machine().state() == framework::ScreenState::Adding && header_->hasCurrentRow())
        (void)header_->setValue("tradedate", db::Value::date(kit_.today));
}

} // namespace deruriro::touch::testing
