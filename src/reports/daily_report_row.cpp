/*
 * Turns a report row into database field definitions and values through one column list, in which
 * an entry pairs a definition with a pointer to the row member that fills it. makeColumns builds
 * the daily report's list, dailyReportColumns keeps it, and the field and value functions both
 * walk it, so the two results agree in count and order. A report with columns of its own builds a
 * list with the four column makers and passes it to columnFields and columnValues in the same way.
 */
#include "reports/daily_report_row.h"

namespace deruriro::reports {
namespace {

using R = DailyReportRow;
using db::FieldType;

// The column table reads as a list of fields.
constexpr auto date = &dateColumn;
constexpr auto text = &textColumn;
constexpr auto number = &numberColumn;
constexpr auto whole = &wholeColumn;

// The order of the entries is the field order of the work table, so moving an entry moves its
// field and its value together. A new row member reaches the table by one entry here.
std::vector<DailyReportColumn> makeColumns()
{
    std::vector<DailyReportColumn> c = {
        date("datadate", &R::datadate),
        text("salesno", 10, &R::salesno),
        text("salesname", 20, &R::salesname),
        text("deptno", 10, &R::deptno),
        text("worktype", 4, &R::worktype),
        text("wsttime", 8, &R::wsttime),
        text("wendtime", 8, &R::wendtime),
        text("ssttime", 8, &R::ssttime),
        text("sendtime", 8, &R::sendtime),
        text("osttime", 8, &R::osttime),
        text("oendtime", 8, &R::oendtime),
        text("dsttime", 8, &R::dsttime),
        text("dendtime", 8, &R::dendtime),
        text("meno", 10, &R::meno),
        number("eattime", 5, 2, &R::eattime),
        number("worktime", 5, 2, &R::worktime),
        // Worked hours run below -9.99 when the noon rest is longer than the day: wide enough for
        // any the rule gives, so a row is never refused by its field.
        number("tottime", 6, 2, &R::tottime),
        number("ssrday", 5, 2, &R::ssrday),
        number("osrday", 5, 2, &R::osrday),
        whole("unchk", 1, &R::unchk),
        text("srtype", 10, &R::srtype),
        text("jbgpno", 23, &R::jbgpno),
        text("sttime", 8, &R::sttime),
        text("endtime", 8, &R::endtime),
        text("lbtime", 8, &R::lbtime),
        text("letime", 8, &R::letime),
        number("latertime", 5, 2, &R::latertime),
        whole("lateno", 4, &R::lateno),
        whole("preoutno", 4, &R::preoutno),
        text("deptname", 20, &R::deptname),
        whole("holdchk", 1, &R::holdchk),
        text("addtime", 8, &R::addtime),
        text("outtime", 8, &R::outtime),
        text("cardchk1", 10, &R::cardchk1),
        text("cardchk2", 10, &R::cardchk2),
        text("restnote", 200, &R::restnote),
        // The attendance line's overtime hours, N(7,2), with the three decimals of the report.
        number("addno", 8, 3, &R::addno),
        whole("leftno", 4, &R::leftno),
        number("outqty", 10, 5, &R::outqty),
        text("rintime", 8, &R::rintime),
        text("rem", 100, &R::rem),
        number("line_no", 5, 1, &R::line_no),
        text("srnote", 30, &R::srnote),
        text("ornote", 200, &R::ornote),
        text("untime", 8, &R::untime),
        number("unhour", 5, 2, &R::unhour),
        text("end", 8, &R::end),
        text("fbeg", 8, &R::fbeg),
        text("fend", 8, &R::fend),
        text("remark", 200, &R::remark),
        text("outmemo", 200, &R::outmemo),
        text("lasttime", 8, &R::lasttime),
        text("sttime1", 8, &R::sttime1),
        text("endtime1", 8, &R::endtime1),
        text("wdate", 10, &R::wdate),
        whole("dayout", 1, &R::dayout),
        text("outde", 100, &R::outde),
        text("posin", 40, &R::posin),
        // An absence of a long shift, less caps and grace, passes -9.99 hours.
        number("dother", 8, 2, &R::dother),
    };
    // The names count from 1 and the stored index from 0: n = 0 gives pnote1 and reads pnote[0], n
    // = 19 gives pnote20 and reads pnote[19]. A plain int selects the variant's last alternative,
    // which is distinct from the pointer to an int member.
    for (int n = 0; n < kReportNoteCount; ++n)
        c.push_back({{u"pnote%1"_qs.arg(n + 1), FieldType::Numeric, 14, 4}, n});
    // These fields stand after the notes in the table, so they are kept apart and appended once
    // the loop has run.
    const std::vector<DailyReportColumn> rest = {
        text("oostime", 8, &R::oostime),
        date("startdate", &R::startdate),
        date("leftdate", &R::leftdate),
        whole("smark", 1, &R::smark),
        text("sttime2", 8, &R::sttime2),
        text("endtime2", 8, &R::endtime2),
        text("addtime2", 8, &R::addtime2),
        text("outtime2", 8, &R::outtime2),
        text("timet", 10, &R::timet),
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

} // namespace

// The type of the member pointer selects the variant alternative, and that choice later decides
// the kind of value columnValues makes.
DailyReportColumn dateColumn(const char* name, QDate R::*member)
{
    return {{QString::fromLatin1(name), FieldType::Date, 0, 0}, member};
}
DailyReportColumn textColumn(const char* name, int width, QString R::*member)
{
    return {{QString::fromLatin1(name), FieldType::Character, width, 0}, member};
}
// The width covers sign, point and decimals together: 5 with 2 decimals goes down to -9.99, and 6
// with 2 goes down to -99.99.
DailyReportColumn numberColumn(const char* name, int width, int decimals, double R::*member)
{
    return {{QString::fromLatin1(name), FieldType::Numeric, width, decimals}, member};
}
DailyReportColumn wholeColumn(const char* name, int width, int R::*member)
{
    return {{QString::fromLatin1(name), FieldType::Numeric, width, 0}, member};
}

// Gives one value per column, in list order. The result fits a table made from columnFields only
// when both were given the same list.
std::vector<db::Value> columnValues(const std::vector<DailyReportColumn>& columns, const DailyReportRow& row)
{
    std::vector<db::Value> values;
    values.reserve(columns.size());
    for (const DailyReportColumn& c : columns) {
        values.push_back(std::visit(
            [&row](const auto& m) -> db::Value {
                using M = std::decay_t<decltype(m)>;
                // M is the held type without const and reference; without the decay no comparison
                // would match. The last branch is left for the bare int, which is an index into
                // pnote and must lie below kReportNoteCount, since the array access does not check
                // it.
                if constexpr (std::is_same_v<M, QDate R::*>)
                    return db::Value::date(row.*m);
                else if constexpr (std::is_same_v<M, QString R::*>)
                    return db::Value::character(row.*m);
                else if constexpr (std::is_same_v<M, double R::*> || std::is_same_v<M, int R::*>)
                    return db::Value::numeric(row.*m);
                else
                    return db::Value::numeric(row.pnote[size_t(m)]);
            },
            c.member));
    }
    return values;
}

std::vector<db::FieldDef> columnFields(const std::vector<DailyReportColumn>& columns)
{
    std::vector<db::FieldDef> fields;
    fields.reserve(columns.size());
    for (const DailyReportColumn& c : columns)
        fields.push_back(c.field);
    return fields;
}

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid and later calls cost nothing. The language makes this initialization happen once
// even when threads call it together.
const std::vector<DailyReportColumn>& dailyReportColumns()
{
    static const std::vector<DailyReportColumn> columns = makeColumns();
    return columns;
}

std::vector<db::FieldDef> dailyReportFields() { return columnFields(dailyReportColumns()); }

std::vector<db::Value> dailyReportValues(const DailyReportRow& row) { return columnValues(dailyReportColumns(), row); }

} // namespace deruriro::reports
