// Filling the open schedule document at once: the bulk fill's filter and its text, and the day and
// month CSV imports with their rows, ids, departments and checks.
#include "shifts/schedule_fill.h"

#include "platform/text/code_page.h"
#include "punches/store_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::shifts {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::L;
using punches::testing::N;

// The texts of messages that are every one an information box.
QStringList informationTexts(const QList<core::Message>& messages)
{
    QStringList texts;
    for (const core::Message& m : messages) {
        EXPECT_EQ(m.kind, core::MessageKind::Information) << m.text.toStdString();
        texts << m.text;
    }
    return texts;
}

QStringList employees(const std::vector<ScheduleRow>& rows)
{
    QStringList out;
    for (const ScheduleRow& r : rows)
        out << r.salesno;
    return out;
}

// Joins employee, department, shift, date, id, line number and the four times run together. An
// empty value leaves its place empty, so a row without its own times ends in a bar.
QString describe(const ScheduleRow& r)
{
    return QStringList({r.salesno, r.deptno, r.worktype, r.datadate.toString(Qt::ISODate), QString::number(r.pkno),
                        QString::number(r.line_no), r.sttime2 + r.endtime2 + r.addtime2 + r.outtime2})
        .join(u'|');
}

TEST(BulkFillChoice, TheDialogsTextIsFiftyThreeCharactersAndReadsBack)
{
    // The text is one letter, four codes of ten characters, the pay type, the department in ten
    // and the punching mark: 1 + 40 + 1 + 10 + 1 = 53. The last employee has eleven characters
    // here, so the eleventh is cut and does not come back.
    BulkFillChoice c{"E01", "E0123456789", "", "J9", u'3', "D10", true};
    const QString text = c.toText();
    EXPECT_EQ(text.size(), 53);
    EXPECT_EQ(text, "YE01       E012345678          J9        3D10       1");
    const auto back = BulkFillChoice::fromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(QStringList({back->firstEmployee, back->lastEmployee, back->firstGrade, back->lastGrade, back->deptno}),
              QStringList({"E01", "E012345678", "", "J9", "D10"}));
    EXPECT_EQ(back->payType, u'3');
    EXPECT_TRUE(back->punchingOnly);
    EXPECT_FALSE(BulkFillChoice::fromText(" ")); // cancelled
}

class ScheduleFillTest : public punches::testing::StoreTest {
protected:
    ScheduleFillTest()
    {
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "addtime", "outtime"},
            {{C("A"), C("0800"), C("1700"), C("1730"), C("2000")}, {C("ABCD"), C("0900"), C("1800"), C("1830"), C("2100")}});
        put("RZ", "SALES", {"salesno", "deptno", "jobno", "salarytype", "kclock", "worktype", "leftdate"},
            {{C("E01"), C("D10"), C("J1"), N(1), L(true), C("A"), D({})},
             {C("E02"), C("D20"), C("J2"), N(2), L(false), C("B"), D(QDate(2024, 3, 4))},
             {C("E03"), C("D10"), C(""), N(1), L(true), C("A"), D(QDate(2024, 3, 5))},
             {C("E04"), C("D10"), C("J3"), N(3), L(true), C("A"), D({})}});
    }
    // Writes the text into the test's folder, encoded by text::encode so that Chinese names arrive
    // in the code page, and returns the full path.
    QString write(const char* name, const QString& text)
    {
        const QString path = folder.file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text::encode(text));
        return path;
    }
    void storeRow(const QString& tradeno, const char* salesno, const QDate& date)
    {
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate", "pkno"},
            {{C(tradeno), N(1), C(salesno), C("A"), D(date), I(1)}});
    }
    ScheduleDraft draft{{ScheduleRow{}, ScheduleRow{}}, 5}; // two rows already there, ids up to 5
    ImportOptions options;
};

TEST_P(ScheduleFillTest, TheBulkFillChoosesByRangesPayTypeDepartmentPunchingAndLeaving)
{
    const QDate day(2024, 3, 4);
    struct Case {
        const char* name;
        BulkFillChoice choice;
        QDate date;
        QStringList chosen;
    };
    // Pay type '5' lets the stored types 1, 2 and 3 pass, while '1' keeps E01 and E03. An empty
    // department sets no limit. A choice that fits nobody gives an empty result, not an error.
    const std::vector<Case> cases{
        // E02 leaves on the document date, E03 has no job grade and so lies below "J1".
        {"ranges from the lowest codes", {"E01", "E04", "J1", "J3", u'5', "", false}, day, {"E01", "E04"}},
        {"a cleared first grade takes in the blank grade; leaving the next day passes",
         {"E01", "E04", "", "J3", u'5', "", false}, day, {"E01", "E03", "E04"}},
        {"an empty document date lets every leaver pass", {"E01", "E04", "", "J3", u'5', "", false}, {},
         {"E01", "E02", "E03", "E04"}},
        {"pay type", {"E01", "E04", "", "J3", u'1', "", false}, {}, {"E01", "E03"}},
        {"department", {"E01", "E04", "", "J3", u'5', "D20", false}, {}, {"E02"}},
        {"punching staff only", {"E01", "E04", "", "J3", u'5', "", true}, {}, {"E01", "E03", "E04"}},
        {"nobody", {"E05", "E09", "", "J3", u'5', "", false}, {}, {}},
    };
    for (const Case& c : cases) {
        auto rows = bulkFillRows(*db, c.choice, c.date);
        ASSERT_TRUE(rows.ok()) << c.name << rows.error().detail.toStdString();
        EXPECT_EQ(employees(*rows), c.chosen) << c.name;
    }
    const auto rows = bulkFillRows(*db, cases[0].choice, day);
    EXPECT_EQ(describe(rows->at(1)), "E04|D10|A||0|2|"); // no date, no id, no own times
}

TEST_P(ScheduleFillTest, TheBulkFillListsNumbersInBig5OrderOnEveryEngine)
{
    // Big5 puts 乙 before 丁, against their code points; entered the other way round.
    put("RZ", "SALES", {"salesno", "deptno", "jobno", "salarytype", "kclock", "worktype"},
        {{C("丁9"), C("D10"), C("J1"), N(1), L(true), C("A")}, {C("乙9"), C("D10"), C("J1"), N(1), L(true), C("A")}});
    // The range follows Big5 as well: by code point 丁 (4E01) comes before 乙 (4E59), so a range
    // from 乙 to 丁9 compared that way would hold nobody.
    auto rows = bulkFillRows(*db, {"乙", "丁9", "J1", "J1", u'5', "", false}, {});
    ASSERT_TRUE(rows.ok()) << rows.error().detail.toStdString();
    EXPECT_EQ(employees(*rows), QStringList({"乙9", "丁9"}));
}

TEST_P(ScheduleFillTest, TheDayImportReadsTheFileIntoRowsWithIdsDepartmentsAndChecks)
{
    storeRow("S00001", "E01", QDate(2024, 2, 5));
    // The first line is skipped as the header although E04 looks like data. The third has a comma
    // inside a quoted name and an unreadable date, which becomes an empty one; the last ends after
    // its code.
    const QString path = write("day.csv", u"E04,王,0113.02.07,A\r\n"
                                           "E01,王小明,0113.02.05,A\r\n"
                                           "\"E99\",\"李, 四\",not a date,ABCDEFG\r\n"
                                           " ,blank,0113.02.05,A\r\n"
                                           "E03\r\n"_qs);
    options.rowTimes = true;
    auto done = importDayFile(*db, draft, "S00002", path, options);
    ASSERT_TRUE(done.ok());
    EXPECT_TRUE(done->done);
    // Notes do not refuse the import, and done is true all the same. The shift message names no
    // code because E03's shift is blank; the duplicate is E01 on the day stored under S00001.
    EXPECT_EQ(informationTexts(done->notes), QStringList({"員工編號E99,不存在請檢查", "班別代號,不存在請檢查",
                                                         "已重覆排班(E01,0113.02.05),請檢查"}));
    // The two rows there before are replaced, and their ids are not used again: imaxno 5 leads to
    // 6, 7 and 8. The dropped line uses no id.
    ASSERT_EQ(draft.rows.size(), 3u); // the header's employee gets no row, the blank code is dropped
    EXPECT_EQ(describe(draft.rows[0]), "E01|D10|A|2024-02-05|6|1|0800170017302000");
    // A shift cut to four characters is checked cut; an unknown employee gets a blank department.
    EXPECT_EQ(describe(draft.rows[1]), "E99||ABCD||7|2|0900180018302100");
    EXPECT_EQ(describe(draft.rows[2]), "E03|D10|||8|3|");
    EXPECT_EQ(draft.imaxno, 8);

    // A file holding only its header leaves the document without rows.
    options.rowTimes = false;
    done = importDayFile(*db, draft, "S00002", write("header.csv", u"E01,王小明,0113.02.05,A\n"_qs), options);
    EXPECT_TRUE(done->done && done->notes.isEmpty());
    EXPECT_TRUE(draft.rows.empty());
}

TEST_P(ScheduleFillTest, RefusedImportsChangeNothingAndKeepTheWindowOpen)
{
    const ScheduleDraft before = draft;
    // A refusal is a successful call with done false and a note, not a database error. The draft
    // must keep its row count and its imaxno.
    const auto refusedWith = [&](const db::Result<ImportOutcome>& r) {
        EXPECT_TRUE(r.ok());
        EXPECT_FALSE(r->done);
        EXPECT_EQ(draft.rows.size(), before.rows.size());
        EXPECT_EQ(draft.imaxno, before.imaxno);
        return informationTexts(r->notes);
    };
    const QString path = write("m.csv", u"h\nE01,x,A\n"_qs);
    EXPECT_EQ(refusedWith(importDayFile(*db, draft, "S1", folder.file("missing.csv"), options)),
              QStringList{"檔案不存在,請檢查"});
    EXPECT_EQ(refusedWith(importMonthFile(*db, draft, "S1", folder.file("missing.csv"), "011302", options)),
              QStringList{"檔案不存在,請檢查"});
    // A key is four characters of year and two of month. Month 13, month 00, a letter in the year
    // and a blank year are each refused, with a file that exists.
    for (const char* key : {"011313", "011300", "01x302", "    02"})
        EXPECT_EQ(refusedWith(importMonthFile(*db, draft, "S1", path, key, options)), QStringList{"匯入月份不正確,請確認!!"})
            << key;
    const QString badPath = folder.write("bad.csv", QByteArray("h\nE01,x,A\nE02,\x81\x20", 19));
    EXPECT_EQ(refusedWith(importDayFile(*db, draft, "S1", badPath, options)),
              QStringList{"匯入檔第3行含有無法辨識的字元,請確認!!"});
}

TEST_P(ScheduleFillTest, TheMonthImportMakesARowPerFilledDayOfTheMonth)
{
    storeRow("S00001", "E04", QDate(2024, 2, 29));
    // The columns are code, name and then one per day, so day n is field n + 2. The condition
    // groups as day 1 or day 29 and above: E01 has shift A on the 1st, 29th, 30th and 31st.
    QString line = "E01,x";
    for (int day = 1; day <= 31; ++day)
        line += day == 1 || day >= 29 ? ",A" : ",";
    // E04 leaves the 1st empty and has five characters on the 2nd, which are cut to ABCD. The last
    // line has no code and gives no row.
    const QString path = write("month.csv", "code,name\n" + line + "\nE04,y,,ABCDE\n,z,A\n");
    // Year 0113 is 113 + 1911 = 2024, a leap year: the 29th counts, and the entries for the 30th
    // and 31st fall away.
    auto done = importMonthFile(*db, draft, "S00002", path, "011302", options); // February 2024
    ASSERT_TRUE(done.ok());
    EXPECT_TRUE(done->done);
    EXPECT_TRUE(done->notes.isEmpty()); // E04 is stored on the 29th, imported on the 2nd only
    QStringList got;
    for (const ScheduleRow& r : draft.rows)
        got << describe(r);
    EXPECT_EQ(got, QStringList({"E01|D10|A|2024-02-01|6|1|", "E01|D10|A|2024-02-29|7|2|", "E04|D10|ABCD|2024-02-02|8|3|"}));

    // April has 30 days; the Western year with 1:31 other than '0'; a day stored elsewhere.
    options.taiwanMonthKey = false;
    storeRow("S00001", "E01", QDate(2024, 4, 30));
    // The same file now gives E01 the 30th too. S00001 holds that day, so the note appears, and
    // the rows are filled all the same.
    done = importMonthFile(*db, draft, "S00002", path, "202404", options);
    EXPECT_EQ(informationTexts(done->notes), QStringList{"當月份已匯入過，請確認"});
    EXPECT_EQ(draft.rows.size(), 4u); // the 1st, the 29th and the 30th of E01, the 2nd of E04
}

// Instantiates the suite; without it the TEST_P bodies above would not run.
DERURIRO_ON_EVERY_ENGINE(ScheduleFillTest);

} // namespace
} // namespace deruriro::shifts
