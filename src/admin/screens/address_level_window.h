// `seekcity1`, the address tree's level pick window "縣市資料瀏覽": one level of ADDR (the children of
// a parent key, by serno) in a work table of its own, shown as name and remark, modal and centred.
// It answers the node chosen, or nothing; a failed read is told and answers nothing.
#pragma once
#include "admin/address_input.h"
#include "framework/screens/std_screen.h"

#include <optional>

namespace deruriro::admin {

std::optional<AddressNode> pickAddressNode(framework::ScreenHost& host, const QString& parentKey, QWidget* parent);

} // namespace deruriro::admin
