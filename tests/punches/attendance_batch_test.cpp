/*
 * Checks saveBatch, which filters attendance lines, numbers those left and passes them with one
 * header to a sink. Batch holds the sink, counter and options of one test, and they live on
 * between saves, so a second save goes on from the number the first one took. Refusals are judged
 * by their status and by what stays untouched.
 */
#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::day;

// Lines are dated day 4 but saved with day 6, so a header dated from its lines would fail the
// test.
AttendanceLine line(const QString& employee, const QString& in, const QString& out, const QString& addIn = {},
                    const QString& addOut = {})
{
    AttendanceLine l;
    l.salesno = employee;
    l.datadate = day(4);
    l.sttime = in;
    l.endtime = out;
    l.addtime = addIn;
    l.outtime = addOut;
    return l;
}

struct Batch {
    testing::RecordingSink sink;
    testing::Counter counter{41};
    BatchOptions options{true, u'D', true, "2359"};

    BatchResult save(std::vector<AttendanceLine> lines, LineFilters filters = LineFilters::Import)
    {
        // The counter is reached through this, not copied, so a test can read how many numbers
        // were taken.
        return saveBatch(std::move(lines), "jan.txt", day(6), options, filters,
                         [this](QChar p) { return counter(p); }, sink);
    }
};

TEST(AttendanceBatch, NumbersTheBatchAndItsRemainingLines)
{
    Batch b;
    // E2 drops out because 2359 is its only time; E5 has the same out-time but stays for its 0810.
    // E4 stays on an overtime-in alone.
    const BatchResult r = b.save({line("E1", "0800", "1700"), line("E2", "", "2359"), // placeholder only
                                  line("E3", "", "", "", ""),                           // no time at all
                                  line("E4", "", "", "1730", ""), line("E5", "0810", "2359")});
    EXPECT_EQ(r.status, BatchStatus::Saved);
    EXPECT_EQ(r.message.kind, core::MessageKind::Information);
    EXPECT_EQ(r.message.text, "匯入存檔成功!");
    ASSERT_EQ(b.sink.calls, 1);
    EXPECT_EQ(b.sink.header, (BatchHeader{"D00042", day(6), 0, "jan.txt"}));
    ASSERT_EQ(b.sink.lines.size(), 3u);
    const char* employees[] = {"E1", "E4", "E5"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(b.sink.lines[i].salesno, employees[i]);
        EXPECT_EQ(b.sink.lines[i].tradeno, "D00042");
        // Numbering follows the filtering: E4 was passed in fourth and gets 2.
        EXPECT_EQ(b.sink.lines[i].line_no, double(i + 1));
    }
}

TEST(AttendanceBatch, PlaceholderLinesStayWhenIncompleteDaysAreNotImported)
{
    Batch b;
    b.options.importIncomplete = false;
    EXPECT_EQ(b.save({line("E2", "", "2359")}).lines.size(), 1u);
}

TEST(AttendanceBatch, AHeaderIsSavedEvenWhenEveryLineDropsOut)
{
    Batch b;
    // Lines that are all filtered away still use up a number, unlike an empty list, which is
    // refused as NoLines.
    const BatchResult r = b.save({line("E3", "", "")});
    EXPECT_EQ(r.status, BatchStatus::Saved);
    EXPECT_EQ(b.sink.calls, 1);
    EXPECT_EQ(b.sink.header.tradeno, "D00042");
    EXPECT_TRUE(b.sink.lines.empty());
}

TEST(AttendanceBatch, RefusalsComeBeforeTheNumberAndWriteNothing)
{
    Batch b;
    BatchResult r = b.save({});
    EXPECT_EQ(r.status, BatchStatus::NoLines);
    EXPECT_EQ(r.message.kind, core::MessageKind::Information);
    EXPECT_EQ(r.message.text, "傳輸資料有誤或無資料，請再確認##1");

    b.options.scheduleSerial = false; // 1:253 not '0'
    r = b.save({line("E1", "0800", "1700")});
    EXPECT_EQ(r.status, BatchStatus::NumberingNotSerial);
    EXPECT_EQ(r.message.kind, core::MessageKind::Information);
    EXPECT_EQ(r.message.text, "請將排班序號調整為流水號");
    // Neither refusal may take a number, or the series would have a gap.
    EXPECT_EQ(b.counter.taken, 0);
    EXPECT_EQ(b.sink.calls, 0);

    b.options.scheduleSerial = true;
    // Batch::save passes its own counter, so a source that yields no number needs a direct call.
    r = saveBatch({line("E1", "0800", "1700")}, "k", day(6), b.options, LineFilters::Import,
                  [](QChar) { return std::optional<QString>(); }, b.sink);
    EXPECT_EQ(r.status, BatchStatus::NoNumber);
    EXPECT_EQ(b.sink.calls, 0);
}

TEST(AttendanceBatch, AFailedSaveUsesUpItsNumber)
{
    Batch b;
    b.sink.fail = true;
    BatchResult r = b.save({line("E1", "0800", "1700")});
    EXPECT_EQ(r.status, BatchStatus::SaveFailed);
    EXPECT_EQ(r.message.kind, core::MessageKind::Information);
    EXPECT_EQ(r.message.text, "存檔不成功,請重存!");
    EXPECT_EQ(r.detail, "disk full");
    b.sink.fail = false;
    b.options.prefix = u'E';
    r = b.save({line("E1", "0800", "1700")});
    // The failed save took 42, and the fixture's counter runs on under the new prefix.
    EXPECT_EQ(r.header.tradeno, "E00043");
}

TEST(AttendanceBatch, TheSoftwareClocksImportKeepsEveryLineAndALongKeyIsCut)
{
    Batch b;
    // The Import filters would drop both of these lines.
    const BatchResult r = saveBatch({line("E2", "", "2359"), line("E3", "", "")}, QString(100, 'k'), day(6),
                                    b.options, LineFilters::None, [this_ = &b](QChar p) { return this_->counter(p); },
                                    b.sink);
    EXPECT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[1].line_no, 2);
    EXPECT_EQ(r.header.importfile, QString(80, 'k'));
}

} // namespace
} // namespace deruriro::punches
