#include "payroll_transfer/attended_fraction.h"

#include "absence/written_arithmetic.h"
#include "platform/text/big5_width.h"

namespace deruriro::payroll_transfer {

using absence::RowEdit;

const absence::FractionVariant& attendedVariant()
{
    static const absence::FractionVariant variant{
        .name = u"attended"_qs,
        .flexibleBaseBySetting = false,
        .capFixedAtOne = false,
        .capFlexibleAtOne = true,
        .floorAtZero = true,
        .noRestCutOffTableOnSameDay = true,
        .edits =
            {
                // An in time after the end and after the cut-off counts to the end of the next day.
                {RowEdit::Kind::InsertBefore, u"A1"_qs,
                 {u"A0"_qs, u"s > EN and s > LT"_qs, u"any"_qs, u"h(s, EN) - R"_qs}},
                // An in time before the cut-off with an out time at or after the end counts from the in time.
                {RowEdit::Kind::InsertBefore, u"A2"_qs,
                 {u"A2a"_qs, u"s < LT and s < ST"_qs, u"e >= EN"_qs, u"h(s, EN) - R"_qs}},
                // Past midnight, an out time before the end and the cut-off still counts to the end.
                {RowEdit::Kind::ReplaceHours, u"C3b"_qs, {{}, {}, {}, u"h(s, EN) - R"_qs}},
            },
    };
    return variant;
}

const absence::ShiftDayFraction& attendedRule()
{
    static const absence::ShiftDayFraction rule(attendedVariant());
    return rule;
}

std::optional<AttendedFraction> attendedFraction(const QString& in, const QString& out,
                                                 const shifts::ShiftRecord& shift, bool referenceFromDay,
                                                 const absence::FractionOptions& options)
{
    if (text::trimBlanks(in).isEmpty() || text::trimBlanks(out).isEmpty())
        return AttendedFraction{};
    std::optional<absence::DayFraction> f;
    if (referenceFromDay) {
        shifts::ShiftRecord measured = shift;
        measured.sttime = in;
        measured.endtime = out;
        f = attendedRule().compute(in, out, &measured, options);
    } else {
        f = attendedRule().compute(in, out, &shift, options);
    }
    if (!f)
        return std::nullopt;
    AttendedFraction result{f->days, 0};
    if (f->row == u"flex2") {
        const double base = absence::writtenSum(shift.worktime, shift.eattime);
        const auto need = absence::roundedQuotient(shift.unhour, base, options.dayDecimals);
        result.lateNeed = need && *need > 1 ? 1 : need.value_or(0);
    }
    return result;
}

} // namespace deruriro::payroll_transfer
