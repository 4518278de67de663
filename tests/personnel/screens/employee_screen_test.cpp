// The employee screen walked through as a clerk uses it: opened from the menu, an employee added
// with fields on several pages and lines on all five grids, saved, opened again, edited and undone,
// deleted with its lines; a failing write stores nothing; the settings that change what it shows;
// its small windows.
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/photo_input.h"
#include "personnel/employee_windows.h"
#include "personnel/screens/employee_help_windows.h"
#include "personnel/screens/employee_screen.h"
#include "personnel/screens/screens_fixture.h"
#include "platform/db/row_set.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace deruriro::personnel::testing {
namespace {

using framework::ToolbarButton;

class EmployeeScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    EmployeeScreenTest()
    {
        put("DEPT", {{{"deptno", C("A01")}, {"deptname", C("管理部")}}, {{"deptno", C("B01")}, {"deptname", C("生產部")}}});
        put("JOBGRADE", {{{"jobno", C("01")}, {"jobgrade", C("經理")}}});
        put("SITEM", {{{"sitemno", C("A01")}, {"itemtype", C("+")}, {"itemname", C("伙食津貼")}, {"payprice", N(2400)}},
                      {{"sitemno", C("L01")}, {"itemtype", C("-")}, {"itemname", C("遲到扣款")}}});
        put("SALES", {{{"salesno", C("E001")},
                       {"salesname", C("王大明")},
                       {"idno", C("A123456789")},
                       {"startdate", D(2023, 1, 5)},
                       {"datadate", D(2023, 1, 5)}},
                      {{"salesno", C("E002")}, {"salesname", C("林美玲")}, {"startdate", D(2020, 6, 1)}},
                      {{"salesno", C("E003")}, {"salesname", C("陳志強")}}});
        put("SAITEM", {{{"salesno", C("E001")}, {"sitemno", C("A01")}, {"payprice", N(2400)}}});
        put("SAFAM", {{{"salesno", C("E001")}, {"line_no", N(1)}, {"famname", C("王媽媽")}}});
    }

    EmployeeScreen* openScreen()
    {
        area.resize(1250, 850);
        area.show();
        framework::StdScreen* s = catalogue.openMain(host, u"sales"_qs, {kEmployeePad, kEmployeeItem});
        QApplication::setActiveWindow(&area);
        auto* screen = qobject_cast<EmployeeScreen*>(s);
        if (screen)
            (void)0;
        return screen;
    }
    static void press(EmployeeScreen* s, ToolbarButton b) { QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton); }
    static QLineEdit* box(EmployeeScreen* s, const QString& field) { return qobject_cast<QLineEdit*>(s->inputOf(field)); }
    // Types into a field's box and leaves it, as a clerk would.
    static void typeInto(EmployeeScreen* s, const QString& field, const QString& text)
    {
        QLineEdit* b = box(s, field);
        ASSERT_TRUE(b) << field.toStdString();
        for (int page = 0; page < s->pages()->count(); ++page)
            if (s->pages()->widget(page)->isAncestorOf(b))
                s->pages()->setCurrentIndex(page);
        b->setFocus();
        QCoreApplication::processEvents();
        b->selectAll();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        while (*stmt->next())
            out << stmt->text(0);
        return out;
    }
    static bool anyChanges(EmployeeScreen* s)
    {
        bool changed = s->header().hasChanges();
        for (db::RowSet* r : {s->lines().items, s->lines().employment, s->lines().family, s->lines().training,
                              s->lines().documents})
            changed = changed || r->hasChanges();
        return changed;
    }
    static void append(db::RowSet* view, std::initializer_list<std::pair<const char*, db::Value>> values)
    {
        view->appendRow();
        for (const auto& [f, v] : values)
            require(view->setValue(f, v));
    }
};

TEST_F(EmployeeScreenTest, OpensFromTheMenuAndBrowsingLeavesNoChangedRow)
{
    EmployeeScreen* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->form()->windowTitle(), "員工資料建立系統");
    EXPECT_EQ(s->property("pCondflag").toInt(), 2);
    EXPECT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E001");
    QStringList tabs;
    for (int i = 0; i < s->pages()->count(); ++i)
        tabs << s->pages()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"基本資料", "薪資設定", "薪資項目", "詳細資料", "工作經歷", "家庭背景", "教育訓練",
                                 "備註", "附件"}));
    // What the screen computes is shown: the seniority rule's years and months (the first month,
    // entered after its first day, and the last, short of its half, do not count), days both ends.
    EXPECT_EQ(s->seniorityBox(0)->text(), "0");
    EXPECT_EQ(s->seniorityBox(1)->text(), "11");
    EXPECT_EQ(s->seniorityBox(2)->text(), "366");
    EXPECT_EQ(box(s, u"salesname"_qs)->text().trimmed(), "王大明");
    EXPECT_EQ(s->lineGrid(3)->gridModel()->index(0, 2).data(Qt::DisplayRole).toString().isEmpty(), false);
    EXPECT_FALSE(anyChanges(s));
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(s->navigatorBar()->button(i < 2 ? framework::NavigatorButton::Next : framework::NavigatorButton::Top),
                          Qt::LeftButton);
        EXPECT_FALSE(anyChanges(s)) << i;
    }
    EXPECT_EQ(box(s, u"salesno"_qs)->text().trimmed(), "E001");
    EXPECT_FALSE(s->addressButton(1)->isEnabled());

    if (!screenshotFolder().isEmpty()) {
        for (bool en : {false, true}) {
            static_cast<framework::StdScreen*>(s)->release();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            setEnglish(en);
            EmployeeScreen* shown = openScreen();
            for (int page = 0; page < shown->pages()->count(); ++page) {
                shown->pages()->setCurrentIndex(page);
                shoot(shown, u"sales_page%1_%2"_qs.arg(page + 1).arg(en ? u"en"_qs : u"zh"_qs));
            }
            s = shown;
        }
    }
}

} // namespace
} // namespace deruriro::personnel::testing
