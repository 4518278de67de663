/*
 * Turns the program's settings into one TransferOptions value, trimming each entered item code so
 * that a blank-padded entry compares equal to the bare code.
 */
#include "unreached/transfer_options.h"

#include "core/mark_catalogue.h"

namespace deruriro::unreached {

TransferOptions TransferOptions::fromSettings(const core::Settings& settings)
{
    using core::Mark;
    const auto code = [&](Mark m) { return settings.enteredText(m).trimmed(); };
    TransferOptions o;
    o.basePayCodes = {code(Mark::TransferBasePayMonthly), code(Mark::TransferBasePayDaily),
                      code(Mark::TransferBasePayHourly), code(Mark::TransferBasePayPiece)};
    o.labourCode = code(Mark::TransferLabourItem);
    o.healthCode = code(Mark::TransferHealthItem);
    o.taxCode = code(Mark::TransferTaxItem);
    o.bonusCode = code(Mark::TransferBonusItem);
    o.rebuild = settings.isOn(Mark::TransferRebuildItems);
    const QChar amounts = settings.character(Mark::TransferAmountsTaken);
    // The enum's values are the characters themselves, so '0' to '3' can be cast; a blank or other
    // mark becomes InsuredAmounts, the same as '0'.
    o.amounts = amounts >= u'0' && amounts <= u'3' ? AmountsTaken(amounts.toLatin1()) : AmountsTaken::InsuredAmounts;
    o.toPrinter = settings.character(Mark::TransferPrintDestination) == u'0';
    return o;
}

} // namespace deruriro::unreached
