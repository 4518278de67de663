// The settings of the transfer apply and its print, read once per run. An item code that holds only
// the settings file's filler ('0's) counts as blank, as a code nobody entered.
#pragma once
#include "core/settings.h"

#include <QString>

#include <array>

namespace deruriro::unreached {

// Which stored amounts of an existing employee the incoming row takes over.
enum class AmountsTaken : char {
    InsuredAmounts = '0', // the stored base pay is put back
    BasePay = '1',        // the stored insured amounts are put back
    All = '2',            // nothing is put back
    None = '3',           // all three are put back
};

struct TransferOptions {
    std::array<QString, 4> basePayCodes; // monthly, daily, hourly, piece rate
    QString labourCode, healthCode, taxCode, bonusCode;
    bool rebuild = false; // pay items rebuilt from the structure
    AmountsTaken amounts = AmountsTaken::InsuredAmounts;
    bool toPrinter = true; // the print goes to the printer dialog, else to the preview

    static TransferOptions fromSettings(const core::Settings& settings);
};

} // namespace deruriro::unreached
