// The import screen over the files of an export: a missing file refuses the set, the grid shows
// the incoming employees, an edit in it is what the apply stores, and the apply is said and closes.
#include "unreached/screens/saltranf_screen.h"

#include "framework/screens/line_grid.h"
#include "framework/screens/screen_windows.h"
#include "personnel/personnel_fixture.h"
#include "unreached/transfer_export.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using personnel::testing::C;
using personnel::testing::D;
using personnel::testing::N;

// Takes one employee through an export and back in through the import screen. The fixture stores
// E001 and exports it to the temp folder, so each test starts from a full set of files named
// 240315. One test removes a file before reading the set; the other hands the set to the screen,
// edits its row, applies it and looks at the stored table, the message box and the folder.
class SaltranfScreenTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    SaltranfScreenTest()
    {
        put("SALES", {{{u"salesno"_qs, C(u"E001"_qs)}, {u"salesname"_qs, C(u"甲"_qs)}, {u"datadate"_qs, D(2024, 3, 1)},
                       {u"salaryb"_qs, N(30000)}}});
        // The files are named after the end date: 15 March 2024 gives the 240315 that both tests
        // ask for. E001's date, 1 March, is the first day of the range.
        const auto written = exportTransferFiles(*db, {QDate(2024, 3, 1), QDate(2024, 3, 15), {}, u"E999"_qs,
                                                       kAllSalaryTypes, folder.path() + u"/"_qs});
        // A constructor cannot use the fatal ASSERT macros, so a failed export is only recorded
        // here.
        EXPECT_TRUE(written.ok());
    }
    QStringList said()
    {
        const QStringList texts = messages.boxTexts();
        // Cleared after reading, so each call returns only the boxes shown since the last one.
        messages.reset();
        return texts;
    }

    framework::OpenScreens openScreens;
    QMdiArea area;
    // Declared after openScreens and area because members are built in that order and the host is
    // handed both.
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, nullptr};
};

TEST_F(SaltranfScreenTest, AMissingFileRefusesTheSet)
{
    QFile::remove(folder.file(u"240315B4.DBF"_qs));
    auto incoming = readIncomingTransfer(folder.path() + u"/"_qs, u"240315"_qs);
    ASSERT_FALSE(incoming.ok());
    EXPECT_TRUE(incoming.error().message.contains(u"240315B4.DBF"_qs));
}

TEST_F(SaltranfScreenTest, TheGridsEditIsWhatTheApplyStores)
{
    auto incoming = readIncomingTransfer(folder.path() + u"/"_qs, u"240315"_qs);
    ASSERT_TRUE(incoming.ok()) << incoming.error().message.toStdString();
    auto* screen = new SaltranfScreen(host, std::move(incoming).value(), u"P05"_qs);
    framework::showMainScreen(screen);
    db::RowSet* rows = screen->incomingEmployees();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rowCount(), 1);
    // P05 comes from the screen's constructor argument; the exported row was stored without a
    // payexno.
    EXPECT_EQ(rows->value("payexno").toText(), u"P05"_qs);
    // The new name differs from the exported 甲, so the last check can tell the edit from the
    // file's own value.
    ASSERT_TRUE(rows->setValue("salesname", db::Value::character(u"乙"_qs)).ok());
    if (const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS"); !shots.isEmpty())
        screen->window()->grab().save(QDir(shots).filePath(u"saltranf.png"_qs));
    const TransferOutcome outcome = screen->apply();
    EXPECT_TRUE(outcome.applied) << outcome.detail.toStdString();
    EXPECT_EQ(said(), QStringList{u"資料傳輸成功"_qs});
    EXPECT_EQ(personnel::testing::columnOf(*db::DataSession(*db).openTable(u"RZ"_qs, u"SALES"_qs, db::Buffering::Row).value(), "salesname"),
              QStringList{u"乙"_qs});
    EXPECT_FALSE(QFile::exists(folder.file(u"240315B1.DBF"_qs)));
    EXPECT_FALSE(QFile::exists(folder.file(u"240315B2.DBF"_qs)));
}

} // namespace
} // namespace deruriro::unreached
