// The document screens on the sample company, one table: a new document whose header the database
// refuses (a trigger) fails its save and leaves the toolbar and the navigator as the state table's
// row for a failed save; once the table takes it, the save with the continue question answered No
// leaves them as the row for a save that goes on to browsing.
#include "sample_company.h"

#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "framework/screens/record_screen.h"

namespace deruriro::app::testing {
namespace {

using framework::RecordEvent;
using framework::ScreenState;
using framework::ToolbarButton;

class DocumentScreensTest : public SampleCompany {
protected:
    struct Case {
        const char* screen;
        const char* table; // container.table whose new rows the trigger refuses
        bool asks;         // a committed save asks whether to go on (the punch documents say their own words)
        // The header's values a new document needs to pass the screen's own checks.
        std::function<std::vector<std::pair<const char*, db::Value>>(const core::Settings&, core::DateFormat)> header;
    };

    // The buttons the screen shows enabled, next to what the state table's row gives: a button
    // hidden for the life of the screen is off whatever the row says.
    static void expectRow(framework::RecordScreen& s, RecordEvent event, const char* what)
    {
        framework::RecordStateMachine table(ScreenState::Adding);
        const std::optional<framework::RecordStep> row = table.apply(event);
        ASSERT_TRUE(row);
        EXPECT_EQ(s.condflag(), int(row->state)) << what;
        for (int i = 0; i < framework::kToolbarButtons; ++i) {
            const QAbstractButton* b = s.toolbar()->button(ToolbarButton(i));
            EXPECT_EQ(b->isEnabled(), row->toolbar.enabled[size_t(i)] && !framework::hiddenForGood(b))
                << what << ", toolbar button " << i;
        }
        for (int i = 0; i < framework::kNavigatorButtons; ++i) {
            const QAbstractButton* b = s.navigatorBar()->button(framework::NavigatorButton(i));
            EXPECT_EQ(b->isEnabled(), row->navigator.enabled[size_t(i)] && !framework::hiddenForGood(b))
                << what << ", navigator button " << i;
        }
    }

    static void press(framework::RecordScreen& s, ToolbarButton b)
    {
        QTest::mouseClick(s.toolbar()->button(b), Qt::LeftButton);
        settle();
    }

    // New, the header's values, save.
    void newAndSave(framework::RecordScreen& s, const Case& c)
    {
        press(s, ToolbarButton::New);
        ASSERT_EQ(s.condflag(), int(ScreenState::Adding)) << messages.boxTexts().join(u'|').toStdString();
        db::RowSet* header = s.actions().mainView();
        ASSERT_TRUE(header);
        for (const auto& [field, value] : c.header(settings, environment.dateFormat()))
            ASSERT_TRUE(header->setValue(field, value).ok()) << field;
        s.binder().refresh();
        press(s, ToolbarButton::Save);
    }
};

db::Value C(const char* text) { return db::Value::character(QString::fromUtf8(text)); }

TEST_F(DocumentScreensTest, AFailedSaveAndOneAnsweredNoLeaveTheButtonsAsTheTableSays)
{
    const QDate today(2025, 1, 6);
    const Case cases[] = {
        {"brcard", "VK.BRCARD", false, [](auto&, auto) { return std::vector<std::pair<const char*, db::Value>>{{"brcno", C("T00001")}}; }},
        {"dayin", "VK.DAYIN", true,
         [today](auto&, auto) {
             return std::vector<std::pair<const char*, db::Value>>{{"tradeno", C("T00001")}, {"tradedate", db::Value::date(today)}};
         }},
        {"settime", "VK.SETTIME", true,
         [today](auto&, auto) {
             return std::vector<std::pair<const char*, db::Value>>{{"tradeno", C("T00001")}, {"datadate", db::Value::date(today)}};
         }},
        {"jobgp", "RZ.JOBGP", true, [](auto&, auto) { return std::vector<std::pair<const char*, db::Value>>{{"jbgpno", C("T1")}}; }},
        {"rstday", "VK.RSTDAY", true,
         [today](auto&, core::DateFormat format) {
             return std::vector<std::pair<const char*, db::Value>>{
                 {"hmonth", db::Value::character(core::monthKey(today, format))}, {"worktype", C("Z")}};
         }},
        {"witem", "RZ.WITEM", true, [](auto&, auto) { return std::vector<std::pair<const char*, db::Value>>{{"worktype", C("Z")}}; }},
        {"sales", "RZ.SALES", true, [](auto&, auto) { return std::vector<std::pair<const char*, db::Value>>{{"salesno", C("T001")}}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::vector<int> values = menuValues(QString::fromLatin1(c.screen));
        auto* s = qobject_cast<framework::RecordScreen*>(
            framework::showMainScreen(catalogue.make(host, QString::fromLatin1(c.screen), values), positionOf(values)));
        ASSERT_TRUE(s);
        settle();
        const QString table = QString::fromLatin1(c.table);
        const QString container = table.section(u'.', 0, 0), name = table.section(u'.', 1);
        exec(u"CREATE TRIGGER %1.refuse BEFORE INSERT ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs.arg(container, name));
        newAndSave(*s, c);
        EXPECT_TRUE(messages.boxTexts().join(u'|').contains(u"存檔不成功"_qs)) << messages.boxTexts().join(u'|').toStdString();
        expectRow(*s, RecordEvent::SaveFailed, "failed");

        exec(u"DROP TRIGGER %1.refuse"_qs.arg(container));
        messages.reset();
        if (c.asks && !settings.isOn(core::Mark::NoContinueQuestion))
            messages.script(core::kNo);
        newAndSave(*s, c);
        EXPECT_FALSE(messages.boxTexts().join(u'|').contains(u"存檔不成功"_qs)) << messages.boxTexts().join(u'|').toStdString();
        if (c.asks && !settings.isOn(core::Mark::NoContinueQuestion)) {
            EXPECT_TRUE(messages.boxTexts().contains(u"存檔完畢!是否繼續"_qs)) << messages.boxTexts().join(u'|').toStdString();
        }
        expectRow(*s, RecordEvent::SaveCommitted, "answered No");
        messages.reset();
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
}

} // namespace
} // namespace deruriro::app::testing
