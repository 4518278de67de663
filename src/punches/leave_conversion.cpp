/*
 * Turns the leave hours and outside hours of punch document lines into new leave and outside
 * documents. punchLinesOf copies the rows into plain lines, planConversion groups the lines not
 * yet linked and builds a plan without touching a row set, and applyConversion writes that plan
 * into the row sets and puts the document numbers back on the lines. The plan refers to lines by
 * position, so rows must not be added, removed or reordered between reading and applying. Apart
 * from this path, punchEndTime works out a line's end time from its start, its hours and the day's
 * shift.
 */
#include "punches/leave_conversion.h"

#include "core/clock_time.h"
#include "core/mark_catalogue.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "punches/options_from_settings.h"
#include "platform/text/decimal.h"
#include "platform/text/big5_width.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace deruriro::punches {
namespace {

// Clock times are compared as text here, which agrees with time order only for zero-padded hours
// and minutes. Cutting both sides to four characters keeps anything after the minutes out of the
// comparison.
QString hhmm(const QString& time) { return time.left(4); }

QString later(const QString& time, double hours) { return core::chgadtime(time, hours); }

// Past the start of the noon rest, the stretch takes the rest's hours on.
QString noon(const QString& start, double hours, const shifts::ShiftRecord& shift)
{
    // With the rest at 1200 and 1 rest hour, 0900 plus 3 hours ends at 1200 and stays, while 0900
    // plus 4 hours would reach 1300 and becomes 1400. A start at exactly 1200 still takes the rest
    // on; a later start does not.
    const QString rest = hhmm(shift.lbtime);
    if (hhmm(start) <= rest && later(start, hours) > rest)
        return later(start, hours + shift.eattime);
    return later(start, hours);
}

// Chooses the moment the hours count from, then lets noon add the rest. For a day shift from 0830
// with a rest of 1 hour at 1200, a line starting at 0800 with 4 hours counts from 0830, would
// reach 1230, and so ends at 1330.
QString endOn(const QString& start, double hours, const shifts::ShiftRecord* shift)
{
    if (!shift)
        return later(start, hours);
    const QString s = hhmm(start);
    const QString begin = hhmm(shift->sttime);
    // No rest hours to step over, so the hours are added directly, from the shift's start at the
    // earliest.
    if (shift->eattime <= 0)
        return later(s <= begin ? shift->sttime : start, hours);
    if (s > begin)
        return noon(start, hours, *shift);
    // The shift ends on the day it starts, so an earlier time lies before work and is raised to
    // the shift's start.
    if (shift->dayout == 0)
        return noon(shift->sttime, hours, *shift);
    // Before the start of a night shift: the early hours belong to the night that ends at lasttime,
    // that minute included.
    if (s > hhmm(shift->lasttime))
        return noon(shift->sttime, hours, *shift);
    // In a night shift from 2200 to 0600, a start at 0300 arrives here and counts from itself,
    // with no rest added; a start at 2000 was raised to 2200 above.
    return later(start, hours);
}

bool blank(const QString& text) { return text::trimBlanks(text).isEmpty(); }

// Trailing blanks are dropped so that a padded code and the same code unpadded fall into one
// group.
QString key(const QString& text) { return text::trimRight(text); }

} // namespace

// `hours` is the value for the cell named by `cell`; the line's own field for that cell is not
// read. The tests run in a fixed order, so a bad start time is reported even when the employee or
// the date is still absent.
EndTimeVerdict punchEndTime(const PunchDocumentLine& line, HoursCell cell, double hours,
                            const shifts::ShiftCalendar& calendar)
{
    const double other = cell == HoursCell::Leave ? line.oshour : line.srhour;
    // Both hour cells share one end time, so it is cleared only when neither has hours. With 0
    // leave hours and 2 outside hours the next test returns the default verdict instead.
    if (hours <= 0 && other <= 0)
        return {EndTimeVerdict::Clear, {}};
    // Leave hours without a leave type give no end time; outside hours need no type.
    if (hours <= 0 || (cell == HoursCell::Leave && blank(line.srtype)))
        return {};
    if (!core::chktime(line.brtime))
        return {EndTimeVerdict::BadTime, {}};
    if (blank(line.salesno) || !line.datadate.isValid())
        return {};
    const std::optional<shifts::DayShift> day =
        calendar.dayShift(line.salesno, line.datadate, shifts::RowChoice::EmployeeDateIndex, false);
    // A day without a shift is not an error: endOn gets a null pointer and adds the hours to the
    // start as they are.
    return {EndTimeVerdict::Set, endOn(line.brtime, hours, day ? day->shift : nullptr)};
}

double dayFraction(double hours, double dayHours, int decimals)
{
    const auto h = text::writtenDecimal(hours);
    const auto d = text::writtenDecimal(dayHours);
    // Scaling both to six places makes the division one of whole numbers: 2.76 of 8 hours is
    // 2760000 / 8000000, exactly 0.345, and rounds to 0.35 at two decimals, where a binary
    // quotient may fall just short of the half.
    if (h && d && h->places <= 6 && d->places <= 6) {
        // Both on six places: a quotient of whole numbers, rounded on its exact value.
        std::int64_t hs = h->digits, ds = d->digits;
        for (int i = h->places; i < 6; ++i)
            hs *= 10;
        for (int i = d->places; i < 6; ++i)
            ds *= 10;
        // A zero divisor must not reach the whole-number division. planConversion passes none,
        // since usable accepts only shifts with day hours above 0.
        if (ds != 0)
            return text::roundQuotientHalfAway(hs, ds, decimals);
    }
    // For values that have no decimal form of six places or fewer; the quotient is then rounded as
    // a double.
    return text::roundHalfAway(hours / dayHours, decimals);
}

ConversionPlan planConversion(const std::vector<PunchDocumentLine>& lines, const ConversionServices& services)
{
    ConversionPlan plan;
    const int count = int(lines.size());
    std::map<DocumentKind, ApprovalRoute> routes;
    // Each kind's route is fetched at most once and only when a usable group needs it. nullopt
    // means the fetch failed and plan.failure is set; without a route service the result is an
    // empty route, which is no failure.
    const auto routeOf = [&](DocumentKind kind) -> std::optional<ApprovalRoute> {
        if (const auto known = routes.find(kind); known != routes.end())
            return known->second;
        if (!services.routeOf)
            return routes[kind] = ApprovalRoute{};
        const db::Result<ApprovalRoute> route = services.routeOf(kind);
        if (!route) {
            plan.failure = route.error();
            return std::nullopt;
        }
        return routes[kind] = *route;
    };
    const auto usable = [&](const QString& salesno, const QDate& date) -> std::optional<GroupShift> {
        if (blank(salesno))
            return std::nullopt;
        std::optional<GroupShift> shift = services.shiftOf(salesno, date);
        // No code, or a code without a shift row or day hours: nothing to divide by; tried again
        // at the next save.
        if (!shift || blank(shift->worktype) || shift->worktime <= 0)
            return std::nullopt;
        return shift;
    };

    // Leave groups: employee, date, type ascending; the first candidate in stored order leads.
    using LeaveKey = std::tuple<QString, qint64, QString>;
    std::map<LeaveKey, std::vector<int>> leaveGroups;
    std::map<LeaveKey, std::vector<int>> unlinked; // every line without a leave link, hours or not
    for (int i = 0; i < count; ++i) {
        const PunchDocumentLine& l = lines[size_t(i)];
        if (!blank(l.srno))
            continue;
        const LeaveKey k{key(l.salesno), l.datadate.toJulianDay(), key(l.srtype)};
        // Of two unlinked lines with the same employee, date and type, one with 4 hours and one
        // with 0, both are listed here but only the first enters leaveGroups. The document gets
        // one item, and both lines get its number.
        unlinked[k].push_back(i);
        if (l.srhour > 0)
            leaveGroups[k].push_back(i);
    }
    for (const auto& [group, members] : leaveGroups) {
        const PunchDocumentLine& first = lines[size_t(members.front())];
        // Shift, route and number are obtained in this order so that a group without a usable
        // shift, or a failed route, uses up no document number.
        const std::optional<GroupShift> shift = usable(first.salesno, first.datadate);
        if (!shift)
            continue;
        const std::optional<ApprovalRoute> route = routeOf(DocumentKind::Leave);
        if (!route)
            return plan;
        const db::Result<QString> number = services.takeNumber(DocumentKind::Leave);
        if (!number) {
            plan.failure = number.error();
            return plan;
        }
        LeaveDocument doc;
        doc.srno = *number;
        doc.route = *route;
        doc.salesno = first.salesno;
        doc.deptno = services.departmentOf(first.salesno);
        doc.srtype = first.srtype;
        doc.datadate = first.datadate;
        std::vector<core::LeaveLineDays> days;
        for (const int i : members) {
            const PunchDocumentLine& l = lines[size_t(i)];
            LeaveItem item;
            item.srhour = l.srhour;
            item.tradedate = l.datadate;
            item.worktype = shift->worktype;
            item.sttime = l.brtime;
            item.endtime = l.outtime;
            // Taken before the push, so the items are numbered from 1.
            item.line_no = double(doc.items.size() + 1);
            item.srday = dayFraction(l.srhour, shift->worktime, services.dayDecimals);
            days.push_back({item.tradedate, item.srday});
            doc.items.push_back(item);
        }
        // The header's day total and date range come from the same rounded day values as the
        // items, so header and lines agree.
        const core::LeaveHeaderTotals totals = core::leaveHeaderFromLines(days);
        doc.srtday = totals.srtday;
        doc.srbdate = totals.srbdate;
        doc.sredate = totals.sredate;
        // Lines converted at an earlier save keep their links: their leave stays in that document.
        for (const int i : unlinked[group])
            plan.links.push_back({i, DocumentKind::Leave, doc.srno});
        // Must follow the links, which still read doc.srno. The lookup in unlinked finds an entry
        // for every leave group, because each member was entered there first.
        plan.leave.push_back(std::move(doc));
    }

    using OutsideKey = std::pair<QString, qint64>;
    // Grouped by employee and date only, and limited to lines with outside hours; a line without
    // them gets no outside number, unlike the leave groups.
    std::map<OutsideKey, std::vector<int>> outsideGroups;
    for (int i = 0; i < count; ++i) {
        const PunchDocumentLine& l = lines[size_t(i)];
        if (l.oshour > 0 && blank(l.outsno))
            outsideGroups[{key(l.salesno), l.datadate.toJulianDay()}].push_back(i);
    }
    for (const auto& [group, members] : outsideGroups) {
        const PunchDocumentLine& first = lines[size_t(members.front())];
        const std::optional<GroupShift> shift = usable(first.salesno, first.datadate);
        if (!shift)
            continue;
        const std::optional<ApprovalRoute> route = routeOf(DocumentKind::Outside);
        if (!route)
            return plan;
        const db::Result<QString> number = services.takeNumber(DocumentKind::Outside);
        if (!number) {
            plan.failure = number.error();
            return plan;
        }
        OutsideDocument doc;
        doc.outsno = *number;
        doc.route = *route;
        // The document takes the first line's brdate, while the group and its items go by
        // datadate.
        doc.datadate = first.brdate;
        // When switched off, the header names no employee; each item carries its own either way.
        if (services.outsideHeaderEmployee)
            doc.salesno = first.salesno;
        for (const int i : members) {
            const PunchDocumentLine& l = lines[size_t(i)];
            OutsideItem item;
            item.salesno = l.salesno;
            item.oshour = l.oshour;
            item.outdate = l.datadate;
            item.worktype = shift->worktype;
            item.sttime = l.brtime;
            item.endtime = l.outtime;
            item.line_no = double(doc.items.size() + 1);
            item.srday = dayFraction(l.oshour, shift->worktime, services.dayDecimals);
            doc.items.push_back(item);
        }
        for (const int i : members)
            plan.links.push_back({i, DocumentKind::Outside, doc.outsno});
        plan.outside.push_back(std::move(doc));
    }
    return plan;
}

ConversionSettings conversionSettingsFrom(const core::Settings& settings)
{
    ConversionSettings s;
    s.dayDecimals = core::dayDecimals(settings);
    // Any character other than '0' turns this on.
    s.outsideHeaderEmployee = settings.character(core::Mark::OutsideOneEmployee) != u'0';
    s.schedule = scheduleOptionsFrom(settings);
    return s;
}

PunchDocumentLine punchLineAt(const db::RowSet& lines, int position)
{
    const auto text = [&](const char* name) { return lines.valueAt(position, lines.fieldIndex(name)).toText(); };
    const auto number = [&](const char* name) { return lines.valueAt(position, lines.fieldIndex(name)).toNumber(); };
    const auto date = [&](const char* name) { return lines.valueAt(position, lines.fieldIndex(name)).toDate(); };
    PunchDocumentLine l;
    l.line_no = number("line_no");
    l.salesno = text("salesno");
    l.datadate = date("datadate");
    l.brdate = date("brdate");
    l.brtime = text("brtime");
    l.srtype = text("srtype");
    l.srhour = number("srhour");
    l.oshour = number("oshour");
    l.srno = text("srno");
    l.outsno = text("outsno");
    l.outtime = text("outtime");
    return l;
}

std::vector<PunchDocumentLine> punchLinesOf(const db::RowSet& lines)
{
    std::vector<PunchDocumentLine> out;
    out.reserve(size_t(lines.rowCount()));
    // The index in the vector equals the row position, which is what PunchLink::line later hands
    // to goTo.
    for (int p = 0; p < lines.rowCount(); ++p)
        out.push_back(punchLineAt(lines, p));
    return out;
}

// Does not look at plan.failure, so only a plan without one should come here.
void applyConversion(const ConversionPlan& plan, db::RowSet& lines, db::RowSet& srest, db::RowSet& sritem,
                     db::RowSet& outside, db::RowSet& outsitem)
{
    const auto C = [](const QString& s) { return db::Value::character(s); };
    const auto N = [](double v) { return db::Value::numeric(v); };
    const auto D = [](const QDate& d) { return db::Value::date(d); };
    // Appends a row and fills it. The writes that follow a call, the route fields and
    // stampLeaveLine, rely on that new row still being the current one.
    const auto put = [](db::RowSet& rows, std::initializer_list<std::pair<const char*, db::Value>> values) {
        rows.appendRow();
        for (const auto& [name, value] : values)
            (void)rows.setValue(name, value);
    };
    for (const LeaveDocument& doc : plan.leave) {
        put(srest, {{"srno", C(doc.srno)},
                    {"datadate", D(doc.datadate)},
                    {"salesno", C(doc.salesno)},
                    {"deptno", C(doc.deptno)},
                    {"srtype", C(doc.srtype)},
                    {"srtday", N(doc.srtday)},
                    {"srbdate", D(doc.srbdate)},
                    {"sredate", D(doc.sredate)}});
        // The route counts from 0 and the fields from 1: the first entry goes into rsalesno1.
        for (size_t i = 0; i < doc.route.size(); ++i)
            (void)srest.setValue(u"rsalesno%1"_qs.arg(i + 1), C(doc.route[i]));
        // The items carry no document number, employee or type of their own; the stamp puts the
        // header's values on each new line.
        const core::LeaveLineStamp stamp{doc.srno, doc.salesno, doc.srtype};
        for (const LeaveItem& item : doc.items) {
            put(sritem, {{"line_no", N(item.line_no)},
                         {"srhour", N(item.srhour)},
                         {"tradedate", D(item.tradedate)},
                         {"worktype", C(item.worktype)},
                         {"sttime", C(item.sttime)},
                         {"endtime", C(item.endtime)},
                         {"srday", N(item.srday)}});
            (void)core::stampLeaveLine(sritem, stamp);
        }
    }
    for (const OutsideDocument& doc : plan.outside) {
        for (const OutsideItem& item : doc.items)
            put(outsitem, {{"outsno", C(doc.outsno)},
                           {"line_no", N(item.line_no)},
                           {"salesno", C(item.salesno)},
                           {"oshour", N(item.oshour)},
                           {"outdate", D(item.outdate)},
                           {"worktype", C(item.worktype)},
                           {"sttime", C(item.sttime)},
                           {"endtime", C(item.endtime)},
                           {"srday", N(item.srday)}});
        put(outside, {{"outsno", C(doc.outsno)}, {"datadate", D(doc.datadate)}, {"salesno", C(doc.salesno)}});
        for (size_t i = 0; i < doc.route.size(); ++i)
            (void)outside.setValue(u"osalesno%1"_qs.arg(i + 1), C(doc.route[i]));
    }
    // A line with both leave and outside hours can have two links, one filling srno and the other
    // outsno.
    for (const PunchLink& link : plan.links) {
        lines.goTo(link.line);
        (void)lines.setValue(link.kind == DocumentKind::Leave ? "srno" : "outsno", C(link.number));
    }
    // goTo moved the current row from link to link; this puts it back on the first.
    lines.top();
}

} // namespace deruriro::punches
