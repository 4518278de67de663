// The settlement's and the transfer's settings, taken from the settings catalogue in one place.
#pragma once
#include "payroll_transfer/settlement_options.h"
#include "payroll_transfer/transfer_run.h"

namespace deruriro::core {
class Settings;
}

namespace deruriro::payroll_transfer {

SettlementOptions settlementOptionsFrom(const core::Settings& settings);
TransferOptions transferOptionsFrom(const core::Settings& settings);

} // namespace deruriro::payroll_transfer
