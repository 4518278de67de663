// The data sheet's print window: the employee shown, in a box nobody can change, and the adjust
// button only for a user who may adjust the employee screen.
#include "personnel/screens/data_sheet_print_screen.h"
#include "personnel/screens/screens_fixture.h"

#include "framework/screens/get_key.h"
#include "platform/db/data_session.h"

#include <QToolButton>

namespace deruriro::personnel::testing {
namespace {

class DataSheetPrintScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    DataSheetPrintScreenTest()
    {
        employees({{"A1", "王小明"}, {"A2", "李四"}});
        employee = session.open(u"SALES_V"_qs, db::Buffering::Row).value();
        employee->goTo(1);
    }
    void employeeRights(const char* rights)
    {
        settings.setMark(u"1", 40, 1, u"1"_qs);
        core::SettingTable table(60, 200);
        table.setCell(4, 1, QString::fromLatin1(rights));
        settings.set(u"_xur", table);
    }
    // What the window shows as it opens: the number box's text, whether it is read-only, whether the
    // adjust button is offered.
    std::tuple<QString, bool, bool> opened()
    {
        std::tuple<QString, bool, bool> seen;
        whenShown<DataSheetPrintScreen>([&](DataSheetPrintScreen& s) {
            const QLineEdit* box = s.form()->findChild<framework::GetKey*>(u"getkey1"_qs)->textBox();
            seen = {box->text(), box->isReadOnly(), !s.bar()->button(output::ReportButton::Adjust)->isHidden()};
            s.release();
        });
        openDataSheetPrint(host, *employee, &area);
        return seen;
    }

    db::DataSession session{*db};
    db::RowSet* employee = nullptr;
};

TEST_F(DataSheetPrintScreenTest, ShowsTheEmployeeReadOnlyAndOffersAdjustByTheEmployeeScreensRight)
{
    EXPECT_EQ(opened(), std::make_tuple(u"A2"_qs, true, true));
    employeeRights("1111110111");
    EXPECT_EQ(opened(), std::make_tuple(u"A2"_qs, true, false));
    employeeRights("1111111111");
    EXPECT_EQ(std::get<2>(opened()), true);
    EXPECT_EQ(employee->value("salesno").toText(), u"A2"_qs);
}

TEST_F(DataSheetPrintScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.show();
    for (const bool english : {false, true}) {
        setEnglish(english);
        whenShown<DataSheetPrintScreen>([&](DataSheetPrintScreen& s) {
            shoot(&s, english ? u"psalfmt_en"_qs : u"psalfmt_zh"_qs);
            s.release();
        });
        openDataSheetPrint(host, *employee, &area);
    }
}

} // namespace
} // namespace deruriro::personnel::testing
