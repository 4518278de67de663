// The shift-day fraction: which part of a shift's working day a leave interval on that day takes
// (0 to 1 for a leave line), with the table row or flexible line that gave it. The six fixed-shift tables are data
// read by one interpreter; a caller whose rule differs in a few rows runs the same tables as a named
// variant. Times compare as text (blank lowest, "2400" after "2359"); every hour count is
// core::turntime in hours, rounded to the hour decimals before it is divided.
#pragma once
#include "shifts/shift_lookup.h"
#include "shifts/shift_record.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace deruriro::absence {

struct FractionOptions {
    int dayDecimals = 0;               // 1:273 (0 to 5): the fraction is rounded to them
    int hourDecimals = 0;              // 1:274 (0 to 2): every hour count is rounded to them
    bool flexibleRestTakenOut = false; // 2:11 other than '0': a flexible day is `worktime` hours and
                                       // the noon rest comes out of an interval spanning it; '0':
                                       // the day is `worktime` plus `eattime` and nothing comes out
};

struct DayFraction {
    double days = 0;
    // What gave the days: a table row ("A4d"); a start group whose end rows all failed ("A3"); a
    // table none of whose start groups held ("A"); or a line of the flexible rule, with A = h(s, e)
    // and "late" a start after a non-blank `untime`:
    //   day of `worktime` + `eattime`:  "flex1" on time, A / (W + R);
    //                                   "flex2" late, min(A, W + R - `unhour`) / (W + R);
    //   day of `worktime` (2:11 not '0'): "flex3" on time, s <= LB and e >= LE, (A - R) / W;
    //                                   "flex4" on time otherwise, A / W;
    //                                   "flex5" late, s < LB and e > LE, (A - R) / W;
    //                                   "flex6" late, LB <= s <= LE, h(LE, e) / W;
    //                                   "flex7" late otherwise, A / W.
    // The latest-start charge (FlexibleRule::LatestStartCharge), in hours, P the noon rest when the
    // interval spans it (s <= LB and e >= LE) and the day does not count it, else 0:
    //                                   "flex8" on time, A - P;
    //                                   "flex9" late, A - P while A is below what the charge
    //                                   leaves of the day (W + R - `unhour`, or W - `unhour`);
    //                                   "flex10" late otherwise, that remainder - P;
    //                                   each at most W.
    QString row;
};

// One row of a fixed-shift table as written: its id (the start group is the id without its final
// lower-case letters), its start and end conditions and its hours X. Conditions compare the times
// s, e (the interval) and ST, EN, LB, LE, LT (the shift's start, end, noon rest and cut-off) with
// <, <=, >, >=, chained ("LT < s <= ST") or joined by "and"; "any" always holds. Hours are "0",
// "h(a, b)" or "h(a, b) - R", optionally followed by ", 0 when <condition>".
struct TableRow {
    QString id;
    QString start;
    QString end;
    QString hours;
};

// How a variant differs from the leave rule. Edits are applied in order to the shared tables.
struct RowEdit {
    enum class Kind {
        InsertBefore, // `row` goes in ahead of the row `at`; a row of a new id starts a group of its own
        ReplaceHours, // the row `at` counts `row.hours` instead
    };
    Kind kind = Kind::ReplaceHours;
    QString at;
    TableRow row;
};

struct FractionVariant {
    enum class FlexibleRule {
        LeaveLines,        // the leave rule's lines flex1 to flex7
        LatestStartCharge, // a start after `untime` leaves only the day less `unhour`: flex8 to flex10
    };
    QString name;
    bool flexibleBaseBySetting = true; // false: a flexible day is always `worktime` plus `eattime`
    bool capFixedAtOne = true;         // a fixed shift's result is never above 1
    bool capFlexibleAtOne = true;      // nor a flexible shift's
    bool floorAtZero = true;
    // Without a noon rest and s < e: false, the table with the cut-off rows (D) serves a shift whose
    // day crosses midnight (`dayout` 1) and E the others; true, the other way round.
    bool noRestCutOffTableOnSameDay = false;
    std::vector<RowEdit> edits;
    // Hours rather than a part of the day: not divided, not capped at one, and given for a shift of
    // no working hours too; rounded again to the hour decimals.
    bool resultInHours = false;
    FlexibleRule flexibleRule = FlexibleRule::LeaveLines;
};

// The rule of the leave lines (the leave document and the batch leave entry).
const FractionVariant& leaveVariant();

// The tables as the leave rule reads them, A to F in order.
const std::vector<TableRow>& fixedShiftTables();

class ShiftDayFraction {
public:
    // Builds the variant's tables; an edit naming no row, or a row the interpreter cannot read, is a
    // programming error and stops the program.
    explicit ShiftDayFraction(const FractionVariant& variant);

    // The leave rule, built once.
    static const ShiftDayFraction& leave();

    const QString& name() const { return variant_.name; }

    // No result for a blank start or end, a missing shift, or a divisor of 0 (`worktime`, or
    // `worktime` plus `eattime` for a flexible day counted with its rest): the caller then keeps what
    // the line holds.
    std::optional<DayFraction> compute(const QString& start, const QString& end, const shifts::ShiftRecord* shift,
                                       const FractionOptions& options) const;
    // The same with the shift found by its code; a blank code or one no shift has gives no result.
    std::optional<DayFraction> compute(const QString& start, const QString& end, QStringView shiftCode,
                                       const shifts::ShiftCalendar& shifts, const FractionOptions& options) const;

    struct Tables;

private:
    FractionVariant variant_;
    std::shared_ptr<const Tables> tables_;
};

} // namespace deruriro::absence
