/*
 * Works out how much of a working day, or how many hours, a span from start to end takes from a
 * shift. The rules for fixed shifts are text rows, which the constructor edits for a variant and
 * compiles into six tables of start groups and end rows. compute picks one table by noon rest, day
 * crossing and the order of the two times, then takes the first group and the first row in it
 * whose conditions hold. Flexible shifts skip the tables and use formulas. Both ways end in one
 * closure that rounds, applies the variant's limits and attaches the id of the rule used.
 */
#include "absence/shift_day_fraction.h"

#include "absence/written_arithmetic.h"
#include "core/clock_time.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace deruriro::absence {
namespace {

// The times a condition or an hour count may name.
enum Time { kS, kE, kST, kEN, kLB, kLE, kLT, kTimeCount };
enum class Op { Less, LessEqual, Greater, GreaterEqual };

// Holds indexes of times and not their values, so one compiled table serves every evaluation.
struct Comparison {
    Time left;
    Op op;
    Time right;
};
using Condition = std::vector<Comparison>; // all must hold; none: any

// The defaults describe a row that counts nothing. Otherwise the hours are h(from, to), less the
// rest if lessRest is set, and a zeroWhen that holds replaces the whole count with 0.
struct Hours {
    bool zero = true;
    Time from = kS;
    Time to = kE;
    bool lessRest = false;
    std::optional<Condition> zeroWhen;
};

struct EndRow {
    QString id;
    Condition end;
    Hours hours;
};

// Rows that share a start condition. Once that condition holds the group is final: no later group
// is tried, even if none of its rows fits.
struct StartGroup {
    QString id;
    Condition start;
    std::vector<EndRow> rows;
};

struct Table {
    QString letter;
    std::vector<StartGroup> groups;
};

// An unreadable table is a programming error, so it ends the program with the row's id in the
// message. The abort keeps the noreturn promise should qFatal come back.
[[noreturn]] void badRow(const QString& id, const char* what)
{
    qFatal("shift-day fraction: row %s: %s", qPrintable(id), what);
    std::abort();
}

std::optional<Time> timeNamed(QStringView name)
{
    // The order must be that of the Time enum, because the index found is cast to it: "LB" at
    // index 4 is kLB. Case matters, as `s` and `e` are the span's times while `ST` and `EN` are
    // the shift's.
    static const std::array<QStringView, kTimeCount> names = {u"s", u"e", u"ST", u"EN", u"LB", u"LE", u"LT"};
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end())
        return std::nullopt;
    return Time(it - names.begin());
}

std::optional<Op> opNamed(QStringView name)
{
    if (name == u"<")
        return Op::Less;
    if (name == u"<=")
        return Op::LessEqual;
    if (name == u">")
        return Op::Greater;
    if (name == u">=")
        return Op::GreaterEqual;
    return std::nullopt;
}

// An empty condition is a valid answer that holds for all times; nullopt means the text could not
// be read. Callers must keep the two apart.
std::optional<Condition> parseCondition(const QString& text)
{
    if (text.trimmed() == u"any")
        return Condition{};
    Condition condition;
    for (const QString& part : text.split(u" and "_qs)) {
        // A chain: time op time [op time].
        const QStringList tokens = part.split(u' ', Qt::SkipEmptyParts);
        if (tokens.size() != 3 && tokens.size() != 5)
            return std::nullopt;
        // Stepping by two shares the middle time: "LT < s <= ST" has five tokens and gives LT < s
        // at i = 0 and s <= ST at i = 2.
        for (qsizetype i = 0; i + 2 < tokens.size(); i += 2) {
            const auto left = timeNamed(tokens[i]);
            const auto op = opNamed(tokens[i + 1]);
            const auto right = timeNamed(tokens[i + 2]);
            if (!left || !op || !right)
                return std::nullopt;
            condition.push_back({*left, *op, *right});
        }
    }
    return condition;
}

std::optional<Hours> parseHours(const QString& text)
{
    Hours hours;
    QString body = text.trimmed();
    // The guard is cut off before the count is matched. "h(ST, e) - R, 0 when e < ST" splits into
    // the condition "e < ST", found 9 characters after the comma, and the body "h(ST, e) - R".
    const qsizetype guard = body.indexOf(u", 0 when "_qs);
    if (guard >= 0) {
        hours.zeroWhen = parseCondition(body.mid(guard + 9));
        if (!hours.zeroWhen)
            return std::nullopt;
        body.truncate(guard);
    }
    if (body == u"0")
        return hours;
    // Anchored at both ends, so a misspelt tail makes the row unreadable and is not silently
    // dropped. The optional third group decides whether the rest is taken off.
    static const QRegularExpression count(u"^h\\((\\w+), (\\w+)\\)( - R)?$"_qs);
    const QRegularExpressionMatch m = count.match(body);
    if (!m.hasMatch())
        return std::nullopt;
    const auto from = timeNamed(m.capturedView(1));
    const auto to = timeNamed(m.capturedView(2));
    if (!from || !to)
        return std::nullopt;
    hours.zero = false;
    hours.from = *from;
    hours.to = *to;
    hours.lessRest = m.hasCaptured(3);
    return hours;
}

// Strips the trailing lower-case letters: "A3a" and "A3b" both give "A3", while "B1" stays as it
// is.
QString groupOf(const QString& id)
{
    qsizetype n = id.size();
    while (n > 0 && id[n - 1].isLower())
        --n;
    return id.left(n);
}

std::vector<TableRow> editedRows(const FractionVariant& variant)
{
    // Works on a copy, so the shared standard rows stay unchanged for other variants.
    std::vector<TableRow> rows = fixedShiftTables();
    for (const RowEdit& edit : variant.edits) {
        // Searched afresh for each edit, so an edit can name a row that an earlier one inserted,
        // and no iterator outlives an insertion.
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const TableRow& r) { return r.id == edit.at; });
        if (at == rows.end())
            badRow(edit.at, "the edit names no row of the tables");
        // The place of an inserted row matters because the first match wins. The other kind of
        // edit replaces the hours alone and keeps the row's id and conditions.
        if (edit.kind == RowEdit::Kind::InsertBefore)
            rows.insert(at, edit.row);
        else
            at->hours = edit.row.hours;
    }
    return rows;
}

} // namespace

struct ShiftDayFraction::Tables {
    std::array<Table, 6> tables; // A to F
};

namespace {

// Turns the rows into tables in their given order, which is also the order of evaluation. The
// first letter of the id chooses the table, and a change of group id opens a new group.
ShiftDayFraction::Tables compile(const std::vector<TableRow>& rows)
{
    ShiftDayFraction::Tables compiled;
    for (int i = 0; i < 6; ++i)
        compiled.tables[size_t(i)].letter = QString(QChar(u'A' + i));
    QString groupStart; // the start condition as the group's first row writes it
    for (const TableRow& row : rows) {
        // "A" gives 0 and "F" gives 5; an empty id or a letter beyond F is refused before it can
        // index the array.
        const int index = row.id.isEmpty() ? -1 : row.id[0].unicode() - u'A';
        if (index < 0 || index >= 6)
            badRow(row.id, "the id names no table");
        Table& table = compiled.tables[size_t(index)];
        const QString group = groupOf(row.id);
        const auto start = parseCondition(row.start);
        const auto end = parseCondition(row.end);
        const auto hours = parseHours(row.hours);
        if (!start || !end || !hours)
            badRow(row.id, "a condition or the hours cannot be read");
        // Compared with the last group alone, so the rows of a group must stand together: a row
        // placed elsewhere would open a second group of the same id.
        if (table.groups.empty() || table.groups.back().id != group) {
            table.groups.push_back({group, *start, {}});
            groupStart = row.start;
        } else if (row.start != groupStart) {
            // The group keeps the condition of its first row, so a differing one would be lost
            // without this check. The texts are compared as written, and even an extra blank
            // counts as a difference.
            badRow(row.id, "the rows of a start group have different start conditions");
        }
        table.groups.back().rows.push_back({row.id, *end, *hours});
    }
    return compiled;
}

// The times of one evaluation as the tables compare them: stored text, trailing blanks dropped.
struct Times {
    std::array<QString, kTimeCount> at;

    bool holds(const Comparison& c) const
    {
        // This is text order, which agrees with clock order when all times are written in the same
        // width: "0900" sorts before "1000", but "900" would sort after it. No date is involved,
        // so a time past midnight sorts as an early one.
        const int order = QString::compare(at[c.left], at[c.right]);
        switch (c.op) {
        case Op::Less: return order < 0;
        case Op::LessEqual: return order <= 0;
        case Op::Greater: return order > 0;
        case Op::GreaterEqual: return order >= 0;
        }
        return false;
    }
    bool holds(const Condition& condition) const
    {
        // all_of is true for an empty list, which is how "any" holds.
        return std::all_of(condition.begin(), condition.end(), [&](const Comparison& c) { return holds(c); });
    }
};

// When `to` is the earlier time the count runs on into the next day, as the rows for spans past
// midnight need: from 22:00 to 06:00 is 8 hours.
double h(const QString& from, const QString& to, int hourDecimals)
{
    return core::turntime(from, to, core::kUnitHours, hourDecimals);
}

bool isBlank(const QString& s)
{
    return text::trimBlanks(s).isEmpty();
}

// The cap depends on the kind of shift, the floor does not. With its cap on, 1.25 becomes 1; with
// the cap off it is returned as it is.
double bounded(double fraction, const FractionVariant& variant, bool flexible)
{
    if ((flexible ? variant.capFlexibleAtOne : variant.capFixedAtOne) && fraction > 1)
        return 1;
    if (variant.floorAtZero && fraction < 0)
        return 0;
    return fraction;
}

} // namespace

// The rows that count h(ST, e) where the leave may end before the shift starts give 0 there: counted
// as written the hours would run on to the next day and the cap would store a whole day.
const std::vector<TableRow>& fixedShiftTables()
{
    // clang-format off
    static const std::vector<TableRow> rows = {
        // A: noon rest, s < e, cut-off on the next day.
        {"A1",  "s > EN",            "any",                "0"},
        {"A2",  "s < LT and s < ST", "any",                "0"},
        {"A3a", "LT < s <= ST",      "e >= EN",            "h(ST, EN) - R"},
        {"A3b", "LT < s <= ST",      "e < EN and e < LT",  "h(ST, EN) - R"},
        {"A3c", "LT < s <= ST",      "e <= EN and e > LE", "h(ST, e) - R, 0 when e < ST"},
        {"A3d", "LT < s <= ST",      "LB < e <= LE",       "h(ST, LB)"},
        {"A3e", "LT < s <= ST",      "LT < e <= LB",       "h(ST, e), 0 when e < ST"},
        {"A4a", "ST <= s < LB",      "e > EN",             "h(s, EN) - R"},
        {"A4b", "ST <= s < LB",      "e < EN and e < LT",  "h(s, EN) - R"},
        {"A4c", "ST <= s < LB",      "e <= EN and e > LE", "h(s, e) - R"},
        {"A4d", "ST <= s < LB",      "LB < e <= LE",       "h(s, LB)"},
        {"A4e", "ST <= s < LB",      "LT < e <= LB",       "h(s, e)"},
        {"A5a", "LB <= s <= LE",     "e > EN",             "h(LE, EN)"},
        {"A5b", "LB <= s <= LE",     "e < EN and e < LT",  "h(LE, EN)"},
        {"A5c", "LB <= s <= LE",     "e <= EN and e > LE", "h(LE, e)"},
        {"A5d", "LB <= s <= LE",     "LB < e <= LE",       "0"},
        {"A6a", "LE < s < EN",       "e >= EN",            "h(s, EN)"},
        {"A6b", "LE < s < EN",       "e < EN and e < LT",  "h(s, EN)"},
        {"A6c", "LE < s < EN",       "e <= EN and e > LE", "h(s, e)"},
        // B: noon rest, s < e, the cut-off takes no part.
        {"B1",  "s > EN",            "any",                "0"},
        {"B2a", "s <= ST",           "e >= EN",            "h(ST, EN) - R"},
        {"B2b", "s <= ST",           "e < EN and e > LE",  "h(ST, e) - R, 0 when e < ST"},
        {"B2c", "s <= ST",           "e < EN and e < LB",  "h(ST, e), 0 when e < ST"},
        {"B2d", "s <= ST",           "e < EN and e <= LE", "h(ST, LB)"},
        {"B3a", "ST < s < LB",       "e >= EN",            "h(s, EN) - R"},
        {"B3b", "ST < s < LB",       "e < EN and e > LE",  "h(s, e) - R"},
        {"B3c", "ST < s < LB",       "e < EN and e < LB",  "h(s, e)"},
        {"B3d", "ST < s < LB",       "e < EN and e <= LE", "h(s, LB)"},
        {"B4a", "LB <= s <= LE",     "e >= EN",            "h(LE, EN)"},
        {"B4b", "LB <= s <= LE",     "e < EN and e > LE",  "h(LE, e)"},
        {"B4c", "LB <= s <= LE",     "e <= LE",            "0"},
        {"B5a", "LE < s < EN",       "e >= EN",            "h(s, EN)"},
        {"B5b", "LE < s < EN",       "e < EN",             "h(s, e)"},
        // C: noon rest, s >= e (past midnight, or empty).
        {"C1",  "EN <= s < LT",      "any",                "0"},
        {"C2a", "LT < s <= ST",      "e >= EN and e < LT", "h(ST, EN) - R"},
        {"C2b", "LT < s <= ST",      "e <= EN and e < LT", "h(ST, e) - R"},
        {"C2c", "LT < s <= ST",      "e > LE",             "h(ST, e) - R"},
        {"C2d", "LT < s <= ST",      "LB <= e <= LE",      "h(ST, LB)"},
        {"C2e", "LT < s <= ST",      "ST < e <= LB",       "h(ST, e)"},
        {"C3a", "ST <= s < LB",      "e >= EN and e < LT", "h(s, EN) - R"},
        {"C3b", "ST <= s < LB",      "e <= EN and e < LT", "h(s, e) - R"},
        {"C3c", "ST <= s < LB",      "e > LE",             "h(s, e) - R"},
        {"C3d", "ST <= s < LB",      "LB <= e <= LE",      "h(s, LB)"},
        {"C3e", "ST <= s < LB",      "ST < e <= LB",       "h(s, e)"},
        {"C4a", "LB <= s <= LE",     "e >= EN and e < LT", "h(LE, EN)"},
        {"C4b", "LB <= s <= LE",     "e <= EN and e < LT", "h(LE, e)"},
        {"C4c", "LB <= s <= LE",     "e > LE",             "h(LE, e)"},
        {"C4d", "LB <= s <= LE",     "LB <= e <= LE",      "0"},
        {"C5a", "s >= LE",           "e >= EN and e < LT", "h(s, EN)"},
        {"C5b", "s >= LE",           "e <= EN and e < LT", "h(s, e)"},
        {"C5c", "s >= LE",           "e > LE",             "h(s, e)"},
        {"C6a", "s < EN and s < LT", "e >= EN and e < LT", "h(s, EN)"},
        {"C6b", "s < EN and s < LT", "e <= EN and e < LT", "h(s, e)"},
        // D: no noon rest, s < e, cut-off on the next day.
        {"D1",  "s > EN",            "any",                "0"},
        {"D2",  "s < LT and s < ST", "any",                "0"},
        {"D3a", "LT < s <= ST",      "e >= EN",            "h(ST, EN)"},
        {"D3b", "LT < s <= ST",      "e < EN and e < LT",  "h(ST, EN)"},
        {"D3c", "LT < s <= ST",      "LT < e < EN",        "h(ST, e), 0 when e < ST"},
        {"D4a", "s >= ST",           "e >= EN",            "h(s, EN)"},
        {"D4b", "s >= ST",           "e < EN and e < LT",  "h(s, EN)"},
        {"D4c", "s >= ST",           "LT < e < EN",        "h(s, e)"},
        // E: no noon rest, s < e, the cut-off takes no part.
        {"E1",  "s > EN",            "any",                "0"},
        {"E2a", "s <= ST",           "e > EN",             "h(ST, EN)"},
        {"E2b", "s <= ST",           "e <= EN",            "h(ST, e), 0 when e < ST"},
        {"E3a", "s > ST",            "e > EN",             "h(s, EN)"},
        {"E3b", "s > ST",            "e <= EN",            "h(s, e)"},
        // F: no noon rest, s >= e.
        {"F1",  "ST < s < LT",       "any",                "0"},
        {"F2a", "LT < s < ST",       "e >= EN and e < LT", "h(ST, EN)"},
        {"F2b", "LT < s < ST",       "e < EN and e < LT",  "h(ST, e)"},
        {"F2c", "LT < s < ST",       "e > ST",             "h(ST, e)"},
        {"F3a", "s >= ST",           "e >= EN and e < LT", "h(s, EN)"},
        {"F3b", "s >= ST",           "e < EN and e < LT",  "h(s, e)"},
        {"F3c", "s >= ST",           "e > ST",             "h(s, e)"},
        {"F4a", "s < ST and s < EN", "e >= EN and e < LT", "h(s, EN)"},
        {"F4b", "s < ST and s < EN", "e < EN and e < LT",  "h(s, e)"},
    };
    // clang-format on
    return rows;
}

const FractionVariant& leaveVariant()
{
    // Leave uses the standard rows without edits.
    static const FractionVariant variant{.name = u"leave"_qs, .edits = {}};
    return variant;
}

// All rows are parsed here, so a bad one ends the program at construction and not in the middle of
// a computation.
ShiftDayFraction::ShiftDayFraction(const FractionVariant& variant)
    : variant_(variant), tables_(std::make_shared<const Tables>(compile(editedRows(variant))))
{
}

const ShiftDayFraction& ShiftDayFraction::leave()
{
    // Compiled at the first call and reused afterwards; C++ makes this initialisation happen once
    // even when several threads arrive together.
    static const ShiftDayFraction rule(leaveVariant());
    return rule;
}

std::optional<DayFraction> ShiftDayFraction::compute(const QString& start, const QString& end,
                                                     QStringView shiftCode, const shifts::ShiftCalendar& shifts,
                                                     const FractionOptions& options) const
{
    // A blank code gives no answer without a lookup. For other codes the overload below handles a
    // shift that is null.
    if (text::trimBlanks(shiftCode).isEmpty())
        return std::nullopt;
    return compute(start, end, shifts.shift(shiftCode), options);
}

std::optional<DayFraction> ShiftDayFraction::compute(const QString& start, const QString& end,
                                                     const shifts::ShiftRecord* shift,
                                                     const FractionOptions& options) const
{
    // No answer is different from a fraction of 0, which means that the span takes nothing from
    // the shift.
    if (isBlank(start) || isBlank(end) || !shift)
        return std::nullopt;
    const int hd = options.hourDecimals;
    const double W = shift->worktime;
    const double R = shift->eattime;

    Times t;
    // Trailing blanks would upset the borders: "1200 " sorts after "1200", so a start exactly at
    // the rest would no longer satisfy s <= LB.
    t.at[kS] = text::trimRight(start);
    t.at[kE] = text::trimRight(end);
    t.at[kST] = text::trimRight(shift->sttime);
    t.at[kEN] = text::trimRight(shift->endtime);
    t.at[kLB] = text::trimRight(shift->lbtime);
    t.at[kLE] = text::trimRight(shift->letime);
    t.at[kLT] = text::trimRight(shift->lasttime);
    const QString& s = t.at[kS];
    const QString& e = t.at[kE];
    const QString& LB = t.at[kLB];
    const QString& LE = t.at[kLE];

    // Every computed answer passes through here. In hours the divisor and the caps play no part;
    // otherwise 4 hours over a divisor of 8 give 0.5, which is then bounded. A quotient that
    // cannot be formed gives no answer.
    const auto result = [&](double x, double divisor, const QString& row) -> std::optional<DayFraction> {
        if (variant_.resultInHours) {
            const double hours = text::roundHalfAway(x, hd);
            return DayFraction{variant_.floorAtZero && hours < 0 ? 0 : hours, row};
        }
        const auto fraction = roundedQuotient(x, divisor, options.dayDecimals);
        if (!fraction)
            return std::nullopt;
        return DayFraction{bounded(*fraction, variant_, shift->unchk == 1), row};
    };

    if (shift->unchk == 1) {
        const double A = h(s, e, hd);
        const QString untime = text::trimRight(shift->untime);
        // A shift without this time is never late, and a start exactly at it is not late either.
        const bool late = !untime.isEmpty() && s > untime;
        if (variant_.flexibleRule == FractionVariant::FlexibleRule::LatestStartCharge) {
            const bool restCounts = !options.flexibleRestTakenOut;
            // The rest comes off only when the options ask for it and the span covers the whole
            // rest, borders included.
            const double P = !restCounts && s <= LB && e >= LE ? R : 0;
            // The divisor is 1 because x is charged as hours. With W = 8, P = 1 and a span of 10
            // hours, 10 - 1 = 9 is held down to 8.
            const auto atMostW = [&](double x, const QString& row) {
                return result(std::min(text::roundHalfAway(writtenDifference(x, P), hd), W), 1, row);
            };
            if (!late)
                return atMostW(A, u"flex8"_qs);
            // What a late start can still be charged. With W = 8, R = 1, unhour = 3 and the rest
            // counted, 9 - 3 = 6 hours are left: a span of 4 hours is charged 4 under flex9, one
            // of 7 hours is charged 6 under flex10.
            const double left =
                text::roundHalfAway(writtenDifference(restCounts ? writtenSum(W, R) : W, shift->unhour), hd);
            return left > A ? atMostW(A, u"flex9"_qs) : atMostW(left, u"flex10"_qs);
        }
        // Here the day is W alone, so the rest has to come off the span as well; the general case
        // further down keeps it in both.
        if (variant_.flexibleBaseBySetting && options.flexibleRestTakenOut) {
            if (W == 0)
                return std::nullopt;
            if (!late) {
                // A span that merely touches part of the rest is counted in full by flex4.
                if (s <= LB && e >= LE)
                    return result(writtenDifference(A, R), W, u"flex3"_qs);
                return result(A, W, u"flex4"_qs);
            }
            if (s < LB && e > LE)
                return result(writtenDifference(A, R), W, u"flex5"_qs);
            // A late start within the rest counts from the end of the rest. With a rest from 12:00
            // to 13:00, a span from 12:00 to 17:00 gives 4 hours, not 5; this is why the test
            // above is strict.
            if (LB <= s && s <= LE)
                return result(h(LE, e, hd), W, u"flex6"_qs);
            return result(A, W, u"flex7"_qs);
        }
        // The rest is part of the day and of the span alike: with W = 8 and R = 1, a span of 4.5
        // hours is 4.5 / 9 = 0.5.
        const double base = writtenSum(W, R);
        if (base == 0)
            return std::nullopt;
        if (!late)
            return result(A, base, u"flex1"_qs);
        // A late start is charged no more than the day less unhour: with a base of 9 and unhour 3,
        // a span of 7 hours counts as 6.
        const double N = text::roundHalfAway(writtenDifference(base, shift->unhour), hd);
        return result(std::min(A, N), base, u"flex2"_qs);
    }

    // A day without working time cannot be divided by; a variant that answers in hours does not
    // divide and goes on.
    if (W == 0 && !variant_.resultInHours)
        return std::nullopt;
    // A, B, C with a noon rest, D, E, F without; s >= e (past midnight, or empty) takes C or F.
    const int withoutRest = R > 0 ? 0 : 3;
    const bool crossing = shift->dayout == 1;
    // For a shift without rest the variant can swap the roles of D and E; with a rest, the cut-off
    // table always goes with a crossing shift.
    const bool cutOffTable = R <= 0 && variant_.noRestCutOffTableOnSameDay ? !crossing : crossing;
    // Equal times count as not s < e. A shift with rest that does not cross gives 0 + 1, table B,
    // for s < e and 0 + 2, table C, otherwise; without rest the same steps start at 3, table D.
    const int ofInterval = !(s < e) ? 2 : cutOffTable ? 0 : 1;
    const Table& table = tables_->tables[size_t(withoutRest + ofInterval)];
    for (const StartGroup& group : table.groups) {
        if (!t.holds(group.start))
            continue;
        for (const EndRow& row : group.rows) {
            // Row order carries meaning, since a later row may rely on the earlier ones having
            // failed: B2d's "e <= LE" is reached after B2c has taken the ends before LB.
            if (!t.holds(row.end))
                continue;
            const Hours& hours = row.hours;
            double x = 0;
            // For a shift from 08:00 to 17:00 with rest from 12:00 to 13:00, W = 8 and R = 1, a
            // span from 08:00 to 15:00 meets B2b: 7 hours less 1 are 6, and 6 / 8 is 0.75.
            if (!hours.zero && !(hours.zeroWhen && t.holds(*hours.zeroWhen))) {
                x = h(t.at[hours.from], t.at[hours.to], hd);
                if (hours.lessRest)
                    x = writtenDifference(x, R);
            }
            return result(x, W, row.id);
        }
        // The start matched but no end did: the result is 0 under the group's id, such as "C3"
        // without a row letter, which tells this case from a row that counts 0.
        return result(0, W, group.id);
    }
    // No start group matched, so the bare table letter is given as the rule.
    return result(0, W, table.letter);
}

} // namespace deruriro::absence
