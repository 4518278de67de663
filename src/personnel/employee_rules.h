// What the employee screen decides beside its inputs: the ID number check against the stored
// employees, the seniority it shows, which amounts a user sees, the captions and names of the
// attendance totals, the day-count mask, the default shift kept in one character and the refusal of
// a blank number. Plain rules over the settings and the data layer, so each is tested without a
// screen; nothing here writes a row.
#pragma once
#include "core/messages.h"
#include "core/settings.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

namespace deruriro::personnel {

// The ID number check as the "身份證號" box is left holding a value. Both findings are warnings:
// the value stays and the save takes it.
struct IdCheck {
    enum class Kind {
        Passed,
        BadForm, // the national ID check digit fails
        Duplicate, // another employee holds the number
    };
    Kind kind = Kind::Passed;
    QString salesno; // Duplicate: the other employee, as stored
    QString salesname;
};

// `chkid('P', idno)` first; a number of the right form is then looked up in the stored employees
// (not the screen's buffer): the first one by employee number that holds it under a number other
// than `ownSalesno` is the duplicate, so the employee's own stored row is never reported, whichever
// row comes first. A blank number passes unchecked.
db::Result<IdCheck> checkIdNumber(db::Database& db, const QString& idno, const QString& ownSalesno);
// The warning of a finding (a stop box, Chinese in both languages); kind None for Passed.
core::Message idCheckMessage(const IdCheck& check);

// Seniority on the pay page, by setting 1:289 (its first digit): '1' the computed years and months
// only, '0' the typed `tyear` and `tmonth` only, anything else both.
struct SeniorityBoxes {
    bool computed = true; // the computed years and months, the days box and its "天"
    bool typed = true; // `tyear` and `tmonth`
};
SeniorityBoxes seniorityBoxes(const core::Settings& settings);

struct Seniority {
    int years = 0;
    int months = 0;
    int days = 0; // today - start + 1; 0 without a start date
};
// What the boxes show for a start date on `today`: years and months by `getcalynew`, the days of
// service counting both ends.
Seniority seniorityOn(const QDate& start, const QDate& today);

// Which amounts a user sees: under password control (1:40 '1') position 7 of the rights string of
// the employee screen's menu position hides the base pay and the pay items' amounts, position 8 the
// two insured amounts. Position 7 is also the adjust right of the toolbar: one right, both jobs.
struct AmountsShown {
    bool basePay = true;
    bool insured = true;
};
AmountsShown amountsShown(const core::Settings& settings);

// The menu position the screen is opened with and whose rights decide the amounts.
inline constexpr int kEmployeePad = 4;
inline constexpr int kEmployeeItem = 1;

// The late and early captions of the attendance totals: the pay item named by setting 1:314(3)
// (1:317(3) for early), its name's first ten characters trimmed, when the item exists and has a
// name; else "遲  到" and "早  退".
struct LateEarlyCaptions {
    QString late;
    QString early;
};
db::Result<LateEarlyCaptions> lateEarlyCaptions(db::Database& db, const core::Settings& settings);

// The names of the two other attendance categories: 1:275(6) and 1:281(6) trimmed, or "其他1" and
// "其他2" when blank. The screen shows them and stores them with the record.
struct OtherNames {
    QString other1;
    QString other2;
};
OtherNames otherNames(const core::Settings& settings);

// The day-count input mask of setting 1:273: `getimk(10, d)`, "9999999.99" for two decimals.
QString dayCountMask(const core::Settings& settings);
// The decimals a mask takes: the digits after its point, 0 without one.
int maskDecimals(const QString& mask);
// A value as a masked box shows it: rounded to the mask's decimals, no padding.
QString maskedText(double value, const QString& mask);
// Whether a typed text fits the mask: an optional sign, at most the mask's digits before the point
// and its decimals after it. An empty text fits (it reads as 0).
bool fitsMask(const QString& text, const QString& mask);

// The default shift as `worktype` C(1) keeps it: the first character of the chosen shift code. A
// longer code is cut without a warning.
QString defaultShiftOf(const QString& shiftCode);

// The save's refusal of a blank employee number.
core::Message blankEmployeeNumberMessage();

} // namespace deruriro::personnel
