// One payroll day row as the settlement fills it: the fields of a row of the payroll day table
// apart from the transfer number, the transfer date and the remark, which the run sets. A field no
// rule names keeps 0, the shift code blank.
#pragma once
#include <QDate>
#include <QString>

#include <array>

namespace deruriro::payroll_transfer {

struct PayrollDay {
    QString salesno;
    QDate tradedate;
    QString worktype; // the day's shift code; blank when the day has no shift
    double workday = 0;
    double dayoff = 0; // 1 on a rest day
    double ot1h = 0, ot2h = 0, ot3h = 0, ot4h = 0;
    int latert = 0, earlyt = 0; // occurrences or minutes, by 1:258
    double sday = 0, eday = 0, dday = 0, hday = 0, fday = 0, spday = 0, maday = 0, pday = 0;
    double dother1 = 0, dother2 = 0;
    std::array<double, 6> ud{};     // ud1day .. ud6day
    std::array<double, 20> pnote{}; // pnote1 .. pnote20

    bool operator==(const PayrollDay&) const = default;
};

// The two "other" categories a setting sends comp-leave or absence days to.
enum class OtherField { Other1, Other2 };

inline double& otherField(PayrollDay& day, OtherField field)
{
    return field == OtherField::Other1 ? day.dother1 : day.dother2;
}

} // namespace deruriro::payroll_transfer
