// The list of leave still waiting: which documents the period selects, what the work table carries
// for each, the pages of the shipped layout over a fixture, and the message of an empty period.
#include "approvals_fixture.h"

#include "approvals/unapproved_leave.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "output/output_fixture.h"
#include "output/output_modes.h"
#include "platform/os/launcher.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace deruriro::approvals::testing {
namespace {

// Checks the selection and the printed list without a screen: leave() stores documents, listed()
// reads the selected rows back as short texts, and printUnapprovedLeave sends them through the
// layout to a PDF. Days are given as plain numbers that day() turns into dates. The members below
// are built in the order they are declared, and services and road take the earlier ones, so that
// order must be kept.
class UnapprovedLeaveTest : public ApprovalTest {
protected:
    UnapprovedLeaveTest()
    {
        output::testing::copyShippedLayouts(data.folder(), {u"rpdnckrest.json"_qs});
        settings.setMark(u"1", 273, 1, u"2"_qs);
        road.printer.setOutputFormat(QPrinter::PdfFormat);
    }

    void leave(const QString& number, const QString& salesno, int from, int to, std::optional<int> approved,
               const QString& slot1 = QString())
    {
        QStringList fields{u"srno"_qs, u"salesno"_qs, u"deptno"_qs, u"srtype"_qs, u"srtday"_qs,
                           u"srbdate"_qs, u"sredate"_qs, u"sruhy"_qs, u"rsalesno1"_qs};
        std::vector<db::Value> values{C(number), C(salesno), C(u"D1"_qs), C(u"事假"_qs), db::Value::numeric(1.5),
                                      db::Value::date(day(from)), db::Value::date(day(to)), db::Value::memo(u"看病"_qs),
                                      C(slot1)};
        if (approved) { // otherwise the flag stays as a new row leaves it
            fields << u"chkmk"_qs;
            values.push_back(db::Value::integer(*approved));
        }
        put(u"VK"_qs, u"SREST"_qs, fields, {values});
    }

    // "number salesno name" of each listed row.
    QStringList listed(int from, int to)
    {
        auto rows = unapprovedLeaveRows(*db, day(from), day(to));
        require(rows ? db::Status() : db::Status(rows.error()));
        const std::vector<db::FieldDef> columns = unapprovedLeaveColumns(*db);
        // Finds a value by column name, so the tests do not depend on the order of the work
        // table's columns. An unknown name throws instead of reading a wrong cell.
        const auto at = [&](const char* name) {
            for (size_t i = 0; i < columns.size(); ++i)
                if (columns[i].name == QLatin1StringView(name))
                    return i;
            throw std::runtime_error(name);
        };
        QStringList out;
        for (const auto& row : *rows) {
            // Row and column list come from two separate functions; a differing width would make
            // the positions found by name point at wrong values.
            EXPECT_EQ(row.size(), columns.size());
            // The outer trim removes the blank left at the end when the employee has no name,
            // which gives "R005 Z9".
            out << (row[at("srno")].toText().trimmed() + u' ' + row[at("salesno")].toText().trimmed() + u' '
                    + row[at("salesname")].toText().trimmed())
                       .trimmed();
        }
        return out;
    }

    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2026, 3, 31), QTime(9, 0))};
    core::Environment environment{data.folder(), clock};
    core::ChangeLog changeLog{data.folder(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{data.folder()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
    output::testing::PrintRoad<> road{services};
};

// For days 5 to 20, R001 and R005 start exactly on the limits and are both in. R002 runs until day
// 6 but starts on day 3 and is out, while R003 starts on day 18 and stays in although it ends on
// day 25. The rows are stored out of order, so the expected list also fixes their sequence.
TEST_P(UnapprovedLeaveTest, ThePeriodSelectsByTheFirstLeaveDayAndLeavesTheApprovedOut)
{
    leave(u"R005"_qs, u"Z9"_qs, 20, 20, 0);               // on the last day; employee not on file
    leave(u"R002"_qs, u"E01"_qs, 3, 6, 0);                // starts before the period
    leave(u"R003"_qs, u"E01"_qs, 18, 25, std::nullopt, u"A"_qs); // ends after it; flag as stored new
    leave(u"R001"_qs, u"E01"_qs, 5, 7, 0, u"A"_qs);       // on the first day
    leave(u"R004"_qs, u"E01"_qs, 10, 10, 1);              // approved
    leave(u"R006"_qs, u"E01"_qs, 21, 21, 0);              // after the period

    EXPECT_EQ(listed(5, 20), QStringList({u"R001 E01 王小明"_qs, u"R003 E01 王小明"_qs, u"R005 Z9"_qs}));
    // A period whose end lies before its start selects nothing and is not an error.
    EXPECT_EQ(listed(21, 5), QStringList());
}

TEST_P(UnapprovedLeaveTest, TheListPrintsItsPagesAndAnEmptyPeriodSaysSo)
{
    // Start days run from 1 to 28 and wrap around (document 27 starts on day 28, document 28 on
    // day 1), so all 60 fall inside the period and fill more than one page.
    for (int i = 1; i <= 60; ++i)
        leave(u"R%1"_qs.arg(i, 3, 10, QChar(u'0')), u"E01"_qs, 1 + i % 28, 28, 0);
    const QString pdf = data.folder() + u"/rpdnckrest.pdf"_qs;
    road.printer.setOutputFileName(pdf);
    // Taken before printing, so that a work table left behind shows up as a difference whatever
    // its temporary name.
    const QStringList before = *db->tableNames(db->workContainer());

    ASSERT_TRUE(printUnapprovedLeave(road.context, day(1), day(31), {output::kPrinter, 0, 0, {}}).ok());
    EXPECT_EQ(output::testing::pdfPages(pdf), 2);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(*db->tableNames(db->workContainer()), before); // the work table dropped

    QFile::remove(pdf);
    // Nothing to print still counts as success: the call returns ok, and only the message and the
    // missing file tell the difference.
    ASSERT_TRUE(printUnapprovedLeave(road.context, day(20), day(19), {output::kPrinter, 0, 0, {}}).ok());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無未核準請假單"_qs});
    EXPECT_FALSE(QFile::exists(pdf));
}

// Tests written with TEST_P run only through an instantiation such as this one.
DERURIRO_ON_EVERY_ENGINE(UnapprovedLeaveTest);

} // namespace
} // namespace deruriro::approvals::testing
