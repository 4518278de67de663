// The employee data sheet: the coded fields spelled out (and empty outside their codes), the amounts
// blanked by the rights of the employee screen or by 1:269 without password control, seniority
// typed or computed, a missing department as 20 blanks; and the sheet printed once, on one page,
// whatever the employee view holds.
#include "personnel/data_sheet.h"
#include "personnel/employee_selection.h"
#include "personnel/personnel_fixture.h"

#include "framework/screen_rights.h"
#include "output/output_fixture.h"
#include "platform/db/data_session.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace deruriro::personnel::testing {
namespace {

// Sets up two employees: A100, whose coded fields lie partly inside and partly outside their
// codes, and B200, which has little more than a number, a name and a department. The view opens on
// A100, and a test reaches B200 by moving the row.
class DataSheetTest : public ::testing::Test, public PersonnelFixture {
protected:
    DataSheetTest()
    {
        // paytype 4, atype 0 and trantype 9 have no wording and must come out empty, while
        // salarytype 3 and bloodtype 4 have one. The department X9 of B200 is deliberately left
        // out of DEPT.
        put("SALES", {{{"salesno", C("A100")},
                       {"salesname", C("王小明")},
                       {"deptno", C("D1")},
                       {"sex", N(2)},
                       {"marr", db::Value::logical(true)},
                       {"paytype", N(4)},
                       {"salarytype", N(3)},
                       {"bloodtype", N(4)},
                       {"atype", N(0)},
                       {"trantype", N(9)},
                       {"drvidcar", db::Value::logical(true)},
                       {"langeng", db::Value::logical(true)},
                       {"allpre", db::Value::logical(true)},
                       {"salaryb", N(42000)},
                       {"laboinsu", N(43900)},
                       {"healinsu", N(45800)},
                       {"startdate", D(2021, 7, 1)},
                       {"tyear", N(9)},
                       {"tmonth", N(4)}},
                      {{"salesno", C("B200")}, {"salesname", C("李四")}, {"deptno", C("X9")}}});
        put("DEPT", {{{"deptno", C("D1")}, {"deptname", C("業務部")}}});
        employee = session.open(u"SALES_V"_qs, db::Buffering::Row).value();
    }

    // The named values of the employee shown, as text.
    std::map<QString, QString> values(const QString& rights = QString::fromLatin1(framework::kAllRights))
    {
        // The department is read from the row the view stands on, so after goTo the same helper
        // gives the values of the other employee.
        const db::Result<QString> dept = departmentName(*db, employee->value("deptno").toText());
        EXPECT_TRUE(dept);
        std::map<QString, QString> out;
        const report::Variables named = dataSheetVariables(*employee, dept ? *dept : QString(), settings, rights);
        // Flattens each value to text so that one map serves all comparisons: 42000 becomes
        // "42000" and a logical becomes T or F. Types without a case are left out, and reading a
        // name that is not in the map gives an empty string.
        for (const auto& [name, value] : named.entries())
            switch (value.type()) {
            case db::FieldType::Character:
            case db::FieldType::Memo: out[name] = value.toText(); break;
            case db::FieldType::Numeric:
            case db::FieldType::Integer: out[name] = QString::number(value.toNumber()); break;
            case db::FieldType::Logical: out[name] = value.toBool() ? u"T"_qs : u"F"_qs; break;
            case db::FieldType::Date: out[name] = value.toDate().toString(u"yyyyMMdd"); break;
            default: break;
            }
        return out;
    }

    db::DataSession session{*db};
    db::RowSet* employee = nullptr;
};

TEST_F(DataSheetTest, CodedFieldsAreSpelledOutAndEmptyOutsideTheirCodes)
{
    std::map<QString, QString> v = values();
    // cPaytype is empty because 4 has no wording, yet nPaytype1 still carries the raw 4. A "no"
    // takes two forms on the sheet: cLangche stays empty while cOt is spelled out as 否.
    const std::pair<const char*, QString> expected[] = {
        {"cSex", u"女"_qs},      {"cMarried", u"己婚"_qs}, {"cPaytype", QString()}, {"cSalarytype", u"時薪"_qs},
        {"cBlood", u"AB型"_qs},  {"cAtype", QString()},    {"cTrantype", QString()}, {"cDrvidb", QString()},
        {"cDrvidc", u"汽車"_qs}, {"cLangeng", u"英語"_qs}, {"cLangche", QString()}, {"cPresent", u"是"_qs},
        {"cOt", u"否"_qs},       {"cDeptname", u"業務部"_qs}, {"nPaytype1", u"4"_qs},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(v[QString::fromLatin1(name)], text) << name;

    // The stored 9 years and 4 months differ from what the start date gives, so the two sources
    // cannot be mistaken for each other.
    settings.setMark(u"1", 289, 1, u"0"_qs); // typed seniority
    v = values();
    EXPECT_EQ(v[u"nYear"_qs], u"9"_qs);
    EXPECT_EQ(v[u"nMonth"_qs], u"4"_qs);
    // From 2021-07-01, two full years end on 2023-07-01 and six more months on 2024-01-01. The
    // four days left over are dropped, giving 2 and 6.
    settings.setMark(u"1", 289, 1, u"1"_qs); // computed to the working date, 2024-01-05
    v = values();
    EXPECT_EQ(v[u"nYear"_qs], u"2"_qs);
    EXPECT_EQ(v[u"nMonth"_qs], u"6"_qs);

    // Rows count from 0, so this is B200.
    ASSERT_TRUE(employee->goTo(1));
    v = values();
    EXPECT_EQ(v[u"cDeptname"_qs], QString(20, u' ')); // X9 has no DEPT row
    // An unset marr reads as false and still has a wording, whereas an unset sex is no valid code
    // and stays empty.
    EXPECT_EQ(v[u"cMarried"_qs], u"未婚"_qs);
    EXPECT_EQ(v[u"cSex"_qs], QString());
}

TEST_F(DataSheetTest, TheAmountsFollowTheRightsOfTheEmployeeScreen)
{
    // With control "1" the rights decide: a 0 in the seventh place zeroes the base salary, a 0 in
    // the eighth both insurance amounts, and 1:269 has no effect, as the fourth case shows. With
    // control "0" the rights are ignored: the fifth case shows the insurance amounts although the
    // eighth place is 0, and 1:269 set to "1" zeroes only the salary. The last case shows
    // everything with no rights at all.
    struct Case {
        const char* control; // 1:40
        const char* noControlSwitch; // 1:269
        const char* rights;
        double salaryb, laboinsu, healinsu;
    } cases[] = {
        {"1", " ", "1111110111", 0, 43900, 45800},
        {"1", " ", "1111110011", 0, 0, 0},
        {"1", " ", "1111111011", 42000, 0, 0},
        {"1", "1", "1111111111", 42000, 43900, 45800},
        {"0", "1", "1111110011", 0, 43900, 45800},
        {"0", " ", "0000000000", 42000, 43900, 45800},
    };
    for (const Case& c : cases) {
        // Both marks are set in every round because the settings keep their values from one case
        // to the next.
        settings.setMark(u"1", 40, 1, QString::fromLatin1(c.control));
        settings.setMark(u"1", 269, 1, QString::fromLatin1(c.noControlSwitch));
        std::map<QString, QString> v = values(QString::fromLatin1(c.rights));
        EXPECT_EQ(v[u"nSalaryb"_qs], QString::number(c.salaryb)) << c.control << c.rights;
        EXPECT_EQ(v[u"nLaboinsu"_qs], QString::number(c.laboinsu)) << c.control << c.rights;
        EXPECT_EQ(v[u"nHealinsu"_qs], QString::number(c.healinsu)) << c.control << c.rights;
    }
}

// Bases are built in the order listed, so the stored rows and the open view of DataSheetTest exist
// before PrintRoad is built from services.
class DataSheetPrintTest : public DataSheetTest, public output::testing::PrintRoad<> {
protected:
    DataSheetPrintTest() : PrintRoad(services)
    {
        // The layout has to be in the test's folder before the first print, since the sheet is
        // laid out from it.
        output::testing::copyShippedLayouts(folder.path(), {u"rpsalfmt.json"_qs});
        printToPdf(pdf());
    }
    QString pdf() const
    {
        // With the variable set, the PDF goes to that directory; otherwise it goes to the test's
        // own folder. The printing and the later checks both call this, so it must give the same
        // path each time.
        const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
        return shots.isEmpty() ? folder.file(u"rpsalfmt.pdf"_qs) : QDir(shots).filePath(u"rpsalfmt.pdf"_qs);
    }
};

TEST_F(DataSheetPrintTest, TheSheetOfTheEmployeeShownPrintsOnOnePage)
{
    const db::Status printed = printDataSheet(context, *employee, QString::fromLatin1(framework::kAllRights), output::kPrinter, 0, 0, {});
    ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(output::testing::pdfPages(pdf()), 1); // two employees in the view, one sheet
    // Printing must leave the view on the employee it was showing.
    EXPECT_EQ(employee->value("salesno").toText(), u"A100"_qs);

    // The preview takes the same sheet by another route and keeps its pages in memory, where the
    // texts can be read without a PDF tool.
    ASSERT_TRUE(printDataSheet(context, *employee, QString::fromLatin1(framework::kAllRights), output::kPlatformPreview, 0, 0, {}).ok());
    ASSERT_EQ(screens.previews.size(), 1u);
    ASSERT_EQ(screens.previews[0].pageTotal(), 1);
    const QStringList shown = output::testing::texts(screens.previews[0].pages[0]);
    // The list is searched for whole items, so "D1 業務部" must be a single text on the page, number
    // and name together.
    for (const QString& text : {u"A100"_qs, u"王小明"_qs, u"D1 業務部"_qs, u"第 1 頁 / 共 1 頁"_qs})
        EXPECT_TRUE(shown.contains(text)) << text.toStdString();

    // The PDF holds the same sheet as text (its CJK glyphs come back as compatibility forms).
    if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
        return;
    // This last check runs only where pdftotext is installed; elsewhere the test ends above with
    // the checks already made. The "-" sends the text to standard output.
    QProcess text;
    text.start(u"pdftotext"_qs, {pdf(), u"-"_qs});
    ASSERT_TRUE(text.waitForFinished(20000));
    // NFKC folds the compatibility forms back to the ordinary characters; without it the names
    // would not match.
    const QString page = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    for (const QString& shown : {u"王小明"_qs, u"業務部"_qs})
        EXPECT_TRUE(page.contains(shown)) << shown.toStdString();
}

} // namespace
} // namespace deruriro::personnel::testing
