/*
 * Gives the numbers of a day row one fixed order and keeps an employee's totals in it.
 * dayNumberFields names the positions, dayNumbers fills them from a row, addDay sums them, and
 * runningTotals points into the same positions. A change of order therefore has to be made in the
 * name list and in dayNumbers together.
 */
#include "payroll_transfer/payroll_rows.h"

#include "absence/written_arithmetic.h"
#include "personnel/attendance_totals.h"

#include <stdexcept>

namespace deruriro::payroll_transfer {

const std::array<const char*, kDayNumberCount>& dayNumberFields()
{
    static const std::array<const char*, kDayNumberCount> fields = {
        "workday", "dayoff",  "ot1h",    "ot2h",    "ot3h",    "ot4h",    "latert",  "earlyt",  "sday",
        "dday",    "hday",    "fday",    "spday",   "maday",   "pday",    "dother1", "dother2", "eday",
        "pnote1",  "pnote2",  "pnote3",  "pnote4",  "pnote5",  "pnote6",  "pnote7",  "pnote8",  "pnote9",
        "pnote10", "pnote11", "pnote12", "pnote13", "pnote14", "pnote15", "pnote16", "pnote17", "pnote18",
        "pnote19", "pnote20", "ud1day",  "ud2day",  "ud3day",  "ud4day",  "ud5day",  "ud6day",
    };
    return fields;
}

// Apart from the two exceptions the prefix is enough: ot1h becomes tot1h.
QString totalFieldOf(const char* dayField)
{
    const QString field = QLatin1String(dayField);
    if (field == u"workday")
        return u"twkday"_qs;
    if (field == u"dayoff")
        return u"tdyoff"_qs;
    return u't' + field;
}

int dayNumberIndex(QStringView dayField)
{
    const auto& fields = dayNumberFields();
    for (int i = 0; i < kDayNumberCount; ++i)
        if (dayField.compare(QString::fromLatin1(fields[size_t(i)]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

DayNumbers dayNumbers(const PayrollDay& d)
{
    DayNumbers n{d.workday, d.dayoff, d.ot1h,   d.ot2h, d.ot3h, d.ot4h, double(d.latert), double(d.earlyt), d.sday,
                 d.dday,    d.hday,   d.fday,   d.spday, d.maday, d.pday, d.dother1, d.dother2, d.eday};
    // The 18 values above fill indexes 0 to 17; pnote then takes 18 to 37 and ud 38 to 43, as in
    // the name list.
    size_t i = 18;
    for (double p : d.pnote)
        n[i++] = p;
    for (double u : d.ud)
        n[i++] = u;
    return n;
}

const std::vector<RunningTotal>& runningTotals()
{
    static const std::vector<RunningTotal> totals = [] {
        std::vector<RunningTotal> list;
        const auto add = [&list](const char* employeeField, const char* dayField) {
            const int index = dayNumberIndex(QString::fromLatin1(dayField));
            // An index of -1 would later be cast to size_t and reach far outside the totals, so an
            // unknown name stops here.
            if (index < 0)
                throw std::logic_error("a running total of no day-row field");
            list.push_back({QLatin1String(employeeField), index});
        };
        for (const personnel::TotalsField& f : personnel::attendanceTotalFields())
            add(f.employeeField, f.dayField);
        for (const char* custom : {"ud1day", "ud2day", "ud3day", "ud4day", "ud5day", "ud6day"})
            add(custom, custom);
        return list;
    }();
    return totals;
}

// Days have to enter through here, since pushing one onto the list directly would leave it out of
// the totals.
void EmployeeTransfer::addDay(PayrollDay day)
{
    // The numbers are taken before the day is moved into the list below.
    const DayNumbers n = dayNumbers(day);
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] != 0) // most fields of most days hold nothing
            totals[i] = absence::writtenSum(totals[i], n[i]);
    days.push_back(std::move(day));
}

} // namespace deruriro::payroll_transfer
