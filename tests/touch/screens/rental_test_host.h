// The rental test host of `thobjr`: a record screen over `rent_v` and `rentitem_v` with the members
// the tile uses.
#pragma once
#include "order_test_host.h"

#include <memory>

namespace Ui {
class RentalHost;
}

namespace deruriro::touch::testing {

class RentalTestHost : public OrderTestHost<tiles::RentalHost> {
public:
    RentalTestHost(framework::ScreenHost& host, HostKit& kit);
    ~RentalTestHost() override;
    void newAction() override;

private:
    std::unique_ptr<Ui::RentalHost> ui_;
};

} // namespace deruriro::touch::testing
