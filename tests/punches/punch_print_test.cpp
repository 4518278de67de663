// The work table of the punch document print: the document's lines in stored order, then the
// marker line and empty lines up to whole pages of 35; nothing for a document without lines or a
// number without a header.
#include "punches/punch_print.h"
#include "store_fixture.h"

namespace deruriro::punches {
namespace {

using testing::C;
using testing::N;

class PunchPrintTest : public testing::StoreTest {
protected:
    void storeDocument(const char* brcno, int lines, bool header = true)
    {
        if (header)
            put("VK", "BRCARD", {"brcno"}, {{C(brcno)}});
        std::vector<std::vector<db::Value>> rows;
        // Stored from the last line number down: the print keeps the order they were stored in.
        for (int i = lines; i >= 1; --i)
            rows.push_back({C(brcno), N(i), C(u"C%1"_qs.arg(i)), C("E001")});
        if (!rows.empty())
            put("VK", "BRCITEM", {"brcno", "line_no", "incardno", "salesno"}, rows);
    }
    QStringList cards(const QString& table)
    {
        QStringList out;
        for (const QStringList& r : rows(u"SELECT incardno FROM %1"_qs.arg(db->qualifiedTable(db->workContainer(), table))))
            out << r.value(0);
        return out;
    }
};

TEST_P(PunchPrintTest, FillsPagesOfThirtyFiveLinesAfterTheMarker)
{
    storeDocument("B00035", 35);
    storeDocument("B00036", 36);
    storeDocument("B00000", 0);
    storeDocument("B00009", 3, false); // lines without a header
    const struct {
        const char* brcno;
        int rows;
    } cases[] = {{"B00035", 35}, {"B00036", 70}, {"B00000", 0}, {"B00009", 0}, {"B99999", 0}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brcno);
        const QString table = u"w%1"_qs.arg(++n);
        testing::require(buildPunchPrint(*db, table, QString::fromLatin1(c.brcno) + u"    "_qs));
        const QStringList found = cards(table);
        ASSERT_EQ(found.size(), c.rows);
        if (c.rows == 35) {
            EXPECT_EQ(found.first(), "C35");
            EXPECT_EQ(found.last(), "C1");
        }
        if (c.rows == 70) {
            EXPECT_EQ(found[35], "C1");
            EXPECT_EQ(found[36], "*以下空白*"); // row 37
            EXPECT_EQ(found[37], "");
            EXPECT_EQ(found.count(u""_qs), 33);
        }
    }
}

DERURIRO_ON_EVERY_ENGINE(PunchPrintTest);

} // namespace
} // namespace deruriro::punches
