// `getidno` walked through: an ID number switches the name boxes off, one name match answers
// without the list, and quitting the list leaves ten blanks.
#include "unreached/screens/getidno_screen.h"

#include "framework/screens/show_grid.h"
#include "personnel/personnel_fixture.h"
#include "support/when_shown.h"

#include <QMdiArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using deruriro::testing::whenShown;
using personnel::testing::C;

class GetidnoTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    GetidnoTest()
    {
        // The names are chosen for their overlaps: 李 is found in E3 alone, while 明 is found in
        // both E1 and E2. E1 is the one record with an ID number.
        put("SALES", {{{u"salesno"_qs, C(u"E1"_qs)}, {u"salesname"_qs, C(u"王小明"_qs)}, {u"idno"_qs, C(u"A123456789"_qs)}},
                      {{u"salesno"_qs, C(u"E2"_qs)}, {u"salesname"_qs, C(u"王大明"_qs)}},
                      {{u"salesno"_qs, C(u"E3"_qs)}, {u"salesname"_qs, C(u"李四"_qs)}}});
        area.show();
    }
    // Opens the screen with OLD as the value handed in and answers what it returns, so a test can
    // tell a kept value from a found one and from blanks.
    QString run(const std::function<void(GetidnoScreen&)>& act)
    {
        whenShown<GetidnoScreen>(act);
        return openGetidno(host, &area, u"OLD"_qs);
    }
    static void ok(GetidnoScreen& s) { QTest::mouseClick(s.findChild<QToolButton*>("cmdok"), Qt::LeftButton); }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, nullptr};
};

TEST_F(GetidnoTest, OneMatchAnswersAtOnceAndAQuitListLeavesTenBlanks)
{
    // Any text in the ID box locks both name boxes and clearing it frees them again. The name part
    // 李 then matches one employee, whose number comes back padded to ten characters without a list
    // in between.
    EXPECT_EQ(run([](GetidnoScreen& s) {
                  s.idnoBox()->setText(u"A1"_qs);
                  EXPECT_FALSE(s.findChild<QWidget*>("getkey2")->isEnabled());
                  EXPECT_FALSE(s.findChild<QWidget*>("getkey3")->isEnabled());
                  s.idnoBox()->clear();
                  EXPECT_TRUE(s.findChild<QWidget*>("getkey2")->isEnabled());
                  s.chineseBox()->setText(u"李"_qs);
                  ok(s);
              }),
              u"E3        "_qs);
    // Nine of the ten characters of E1's ID number are not enough to answer E1; the caller's value
    // comes back.
    EXPECT_EQ(run([](GetidnoScreen& s) {
                  s.idnoBox()->setText(u"A12345678"_qs);
                  ok(s);
              }),
              u"OLD"_qs);
    QStringList listed;
    EXPECT_EQ(run([&](GetidnoScreen& s) {
                  s.chineseBox()->setText(u"明"_qs);
                  // This handler is set up inside the outer one and before OK, since the list
                  // opens while that click is still being handled.
                  whenShown<personnel::ChoiceList>([&](personnel::ChoiceList& list) {
                      QAbstractItemModel* model = list.showGrid()->grid()->model();
                      for (int r = 0; r < model->rowCount(); ++r)
                          listed << model->index(r, 0).data().toString().trimmed();
                      QTest::mouseClick(list.showGrid()->cancelButton(), Qt::LeftButton);
                  });
                  ok(s);
              }),
              QString(10, u' '));
    // The order is not that of the employee numbers: 王大明 (E2) comes before 王小明 (E1). E3 is missing
    // because its name lacks the part searched for.
    EXPECT_EQ(listed, (QStringList{"E2", "E1"}));
    // Quitting the screen itself also gives ten blanks and not OLD, so a caller loses the value it
    // handed in.
    EXPECT_EQ(run([](GetidnoScreen& s) { s.cancel(); }), QString(10, u' '));
}

} // namespace
} // namespace deruriro::unreached
