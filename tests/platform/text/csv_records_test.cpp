// Comma-separated records: the header skipped, quotes, short lines, Big5 widths and unreadable bytes.
#include "platform/text/csv_records.h"

#include <gtest/gtest.h>

namespace deruriro::text {
namespace {

QByteArray big5(const QString& s)
{
    return encode(s);
}

TEST(CsvRecords, TheHeaderIsSkippedAndEachRecordHasOneFieldPerWidth)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<QStringList> records;
    };
    // Each width stands for one field of a record and for the most bytes that field may hold: with
    // 10, "E0123456789X" becomes "E012345678". Values after the fourth have no width and are
    // dropped.
    const std::vector<int> widths{10, 60, 10, 10};
    const std::vector<Case> cases{
        {"header only", "code,name,date,shift\r\n", {}},
        {"nothing at all", "", {}},
        {"a header holding data is skipped", "E01,A,0113.02.05,A\nE02,B,0113.02.05,B",
         {{"E02", "B", "0113.02.05", "B"}}},
        {"short lines are blank at the end", "h\nE01,x\nE02\n", {{"E01", "x", "", ""}, {"E02", "", "", ""}}},
        {"quotes, commas and doubled quotes inside them", "h\n\"E01\",\"Wang, \"\"Jr\"\"\",,\"N1\"\r\n",
         {{"E01", "Wang, \"Jr\"", "", "N1"}}},
        {"fields beyond the widths are ignored", "h\nE01,n,d,A,extra,more\n", {{"E01", "n", "d", "A"}}},
        {"cut to the width", "h\nE0123456789X,n,d,ABCDEFGHIJKL\n", {{"E012345678", "n", "d", "ABCDEFGHIJ"}}},
        {"lines ended by CR alone", "h\rE01,a\rE02,b\r", {{"E01", "a", "", ""}, {"E02", "b", "", ""}}},
        {"CR, LF and CR LF in one file", "h\r\nE01\rE02\nE03\r\n", {{"E01", "", "", ""}, {"E02", "", "", ""}, {"E03", "", "", ""}}},
    };
    for (const Case& c : cases) {
        const CsvRecords read = readCsvRecords(c.bytes, widths);
        EXPECT_EQ(read.records, c.records) << c.name;
        // An empty record list alone can't tell a file with only a header from one that failed to
        // decode, so badLine is checked for each case too.
        EXPECT_FALSE(read.badLine) << c.name;
    }
}

TEST(CsvRecords, TextIsDecodedFromBig5AndCutByItsBytes)
{
    // A Chinese character takes two bytes in Big5: 王小 fills four of the five, and 明 would need
    // bytes five and six.
    const CsvRecords read = readCsvRecords(big5(u"代號,姓名\nE01,王小明大\n"_qs), {10, 5});
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], QStringList({"E01", u"王小"_qs})); // a character across the width is left out whole
}

TEST(CsvRecords, AnUnreadableByteNamesItsLineAndGivesNoRecords)
{
    QByteArray bytes = big5(u"代號\nE01,王\nE02,"_qs);
    bytes += QByteArray("\x81\x20", 2); // no Big5 character
    bytes += "\nE03,x\n";
    const CsvRecords read = readCsvRecords(bytes, {10, 10});
    EXPECT_EQ(read.badLine, 3);
    EXPECT_TRUE(read.records.empty());
    // Lines are counted alike whatever ends them.
    bytes.replace('\n', '\r');
    EXPECT_EQ(readCsvRecords(bytes, {10, 10}).badLine, 3);
    // The header is skipped whatever it holds.
    EXPECT_FALSE(readCsvRecords(QByteArray("\x81\x20\nE01\n", 6), {10}).badLine);
}

} // namespace
} // namespace deruriro::text
