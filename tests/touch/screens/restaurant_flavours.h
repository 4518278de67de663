// The restaurant test host's `menuctn` in its flavour use, as its host program switches it: while
// a line is flavoured, a container of `tamenubtn` buttons with the pager `tapointbtn` stands in
// the menus' place under the name `menuctn` (the menus' container is hidden meanwhile), filled with
// the first page of flavours marked by the line's memo (`lcGnow_omemo`); its touches and pages run
// the flavour buttons' rules. Ending puts the menus back.
#pragma once
#include "restaurant_test_host.h"
#include "touch/buttons/flavour_hosts.h"

#include <QObject>

namespace deruriro::touch::screens {
class ButtonPanel;
}

namespace deruriro::touch::testing {

class RestaurantFlavours final : public QObject, public buttons::FlavourMenu {
    Q_OBJECT
public:
    // `buttons` is N (pmtotbtn), laid out in `columns`.
    RestaurantFlavours(RestaurantTestHost& host, int buttons, int columns);
    ~RestaurantFlavours() override;

    // Flavours the current order line; false when the first page could not be read.
    bool start();
    void stop();

    buttons::ButtonPage<buttons::FlavourButton>& flavours() override { return page_; }
    void refreshFlavours() override;
    QString flavourMemo() const override { return lcGnow_omemo; }
    void setFlavourMemo(const QString& memo) override { lcGnow_omemo = memo; }
    buttons::LineKindWords englishKindWords() const override { return kindWords; }

    QString lcGnow_omemo;
    buttons::LineKindWords kindWords{.discount = u"Discount"_qs, .service = u"Service"_qs, .attach = u"Attach"_qs}; // _xAttachname …

private:
    RestaurantTestHost& host_;
    screens::ButtonPanel* menus_;
    screens::ButtonPanel* panel_;
    buttons::ButtonPage<buttons::FlavourButton> page_;
};

} // namespace deruriro::touch::testing
