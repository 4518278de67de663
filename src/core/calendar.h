// Calendar counts: the seniority month count, a second seniority rule by days, the length of a
// month and an English date text. Pure functions; the settings they use come in as parameters.
#pragma once
#include "core/date_format.h"

#include <QDate>
#include <QString>

namespace deruriro::core {

// `getcalynew`: the months from begin to end, each calendar month counting 1 when whole, with two
// rules at the ends: a first month entered after its first day counts 0, and the month of the end
// date counts 1 when the end's day reaches half its length (counted from the 1st). Kind '0' gives
// the months, '1' whole years, '2' the months left over; any other kind 0. An empty (invalid) begin
// or end date gives 0.
int getcalynew(const QDate& begin, const QDate& end, QChar kind);

// `getcaly`: `days` split into whole years of `daysPerYear` (setting 1:396(3)) and whole months of
// `daysPerMonth` (setting 1:399(2)) of the days left over. Kind '1' gives the years, '2' the months,
// any other 0. A length of 0 gives 0 of that unit (with no year length every day is left over for
// the months); negative days give 0.
int getcaly(int days, QChar kind, int daysPerYear, int daysPerMonth);

// `GetMmaxday`: the number of days of a month. `mode` is the date format (setting 1:31): the year is
// the Taiwan year in the Taiwan-year format and the Western year otherwise. `month` is "01" to
// "12"; a month or year that names no month gives 0.
int GetMmaxday(DateFormat mode, const QString& year, const QString& month);

// `capdate`: "JUN. 5 ,2020"; May is written "MAY" without a point; an empty date gives
// "    ,    ".
QString capdate(const QDate& date);

} // namespace deruriro::core
