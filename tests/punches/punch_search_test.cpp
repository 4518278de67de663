// What the punch record search puts into its work table: the lines of a punch period, employee range
// and card by number, punch date and employee (texts in Big5 order on every engine), each named by
// the first employee stored under its number; or the headers of an import period by date.
#include "punches/punch_search.h"
#include "store_fixture.h"

namespace deruriro::punches {
namespace {

using testing::C;
using testing::D;
using testing::N;

QDate day(int d) { return QDate(2024, 3, d); }

class PunchSearchTest : public testing::StoreTest {
protected:
    PunchSearchTest()
    {
        put("RZ", "SALES", {"salesno", "salesname"},
            {{C("乙1"), C("李四")}, {C("E1"), C("王小明")}, {C("E1"), C("second")}});
        put("VK", "BRCARD", {"brcno", "brdate"}, {{C("B00002"), D(day(2))}, {C("B00001"), D(day(9))}});
        // Big5 puts 乙 before 丁, against their code points; entered the other way round.
        put("VK", "BRCITEM", {"brcno", "line_no", "incardno", "salesno", "datadate", "brtime"},
            {{C("B00001"), N(1), C("C2"), C("丁1"), D(day(4)), C("0800")},
             {C("B00001"), N(2), C("C1"), C("乙1"), D(day(4)), C("0801")},
             {C("B00001"), N(3), C("C3"), C("E1"), D(day(3)), C("0802")},
             {C("B00001"), N(4), C("C3"), C("E1"), D(day(5)), C("0803")}});
    }

    QStringList found(const PunchSearch& search, const QString& columns)
    {
        const QString table = u"_FOUND%1"_qs.arg(++runs_);
        testing::require(searchPunchDocuments(*db, table, search));
        QStringList out;
        for (const QStringList& r : rows(u"SELECT %1 FROM %2 ORDER BY _rid"_qs.arg(
                 columns, db->qualifiedTable(db->workContainer(), table))))
            out << r.join(u'|');
        return out;
    }
    int runs_ = 0;
};

TEST_P(PunchSearchTest, LinesComeByDateAndEmployeeInBig5OrderWithTheirCurrentNames)
{
    const struct {
        const char* name;
        PunchSearch search;
        QStringList rows;
    } cases[] = {
        {"every line", {day(1), day(9), true, u"E"_qs, u"丁9"_qs, {}},
         {"0802|E1|王小明", "0801|乙1|李四", "0800|丁1|", "0803|E1|王小明"}},
        {"both ends included", {day(4), day(5), true, u"乙1"_qs, u"丁1"_qs, {}}, {"0801|乙1|李四", "0800|丁1|"}},
        {"one card", {day(1), day(9), true, u"A"_qs, u"丁9"_qs, u"C3 "_qs}, {"0802|E1|王小明", "0803|E1|王小明"}},
        {"a period running backwards", {day(5), day(4), true, u"A"_qs, u"丁9"_qs, {}}, {}},
        {"the headers by date", {day(1), day(9), false, {}, {}, {}}, {"B00002", "B00001"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.search, c.search.lines ? u"brtime, salesno, salesname"_qs : u"brcno"_qs), c.rows) << c.name;
}

DERURIRO_ON_EVERY_ENGINE(PunchSearchTest);

} // namespace
} // namespace deruriro::punches
