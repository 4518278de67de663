// The split of a day's overtime hours into the pay tiers: on a working day the first hours up to
// the first maximum, the next up to the second's width, the rest without bound; on a rest day all
// of it in tier 4. The one tier rule of the transfer and the reports; the tiers add up to the hours.
#pragma once

namespace deruriro::payroll_transfer {

struct OvertimeTiers {
    double tier1 = 0; // ot1h
    double tier2 = 0; // ot2h
    double tier3 = 0; // ot3h
    double tier4 = 0; // ot4h, rest days only

    bool operator==(const OvertimeTiers&) const = default;
};

// `firstMost` is 1:293(2) and `secondWidth` 1:295(2) by their numbers (0 when blank); 1:297 limits
// nothing.
OvertimeTiers workingDayTiers(double hours, double firstMost, double secondWidth);
OvertimeTiers restDayTiers(double hours);

} // namespace deruriro::payroll_transfer
