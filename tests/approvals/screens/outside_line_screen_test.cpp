// The start form's outside-line approval on screen: it opens in the editing state with an empty
// approver and the working date, its buttons load the unstamped lines ticked, and the confirm
// stamps the lines still ticked while the list keeps them on show.
#include "approvals/screens/outside_line_screen.h"
#include "overwork_fixture.h"

#include "framework/screens/name_column_delegate.h"

namespace deruriro::approvals::testing {
namespace {

class OutsideLineScreenTest : public OverworkFixture {
protected:
    OutsideLineScreen* openApproval()
    {
        auto* s = new OutsideLineScreen(host);
        framework::showMainScreen(s, framework::MenuPosition{6, 8});
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    void line(const char* number, int lineNo)
    {
        put("VK", "OUTSITEM", {"outsno", "line_no", "salesno", "srday", "oshour"},
            {{C(number), N(lineNo), C("E1"), N(0.5), N(4)}});
    }
    // "sender day" of each stored line, by number and line.
    QStringList stamps()
    {
        QStringList out;
        for (const QString& row : rows(u"SELECT trim(sender), chkdate FROM VK.OUTSITEM ORDER BY outsno, line_no"_qs))
            out << row.split(u'|').join(u' ').trimmed();
        return out;
    }
};

TEST_F(OutsideLineScreenTest, LoadTickAndConfirmStampTheLinesStillTicked)
{
    OutsideLineScreen* s = openApproval();
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Editing));
    EXPECT_TRUE(s->approverBox()->text().trimmed().isEmpty());
    EXPECT_FALSE(s->approverBox()->isReadOnly());
    EXPECT_EQ(s->typedDate(s->dateBox()), settings.date(u"_xtoday"));
    EXPECT_EQ(s->workList().rowCount(), 0);
    EXPECT_EQ(messages.boxTexts(), QStringList());

    press(s->confirmButton());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無需核準資料"_qs});
    press(s->loadButton());
    EXPECT_EQ(messages.boxTexts().last(), u"無未核准請假單"_qs);

    line("O2", 1);
    line("O1", 1);
    press(s->loadButton());
    ASSERT_EQ(s->workList().rowCount(), 2);
    EXPECT_EQ(s->lineGrid()->grid()->model()->index(0, 0).data().toString().trimmed(), u"O1"_qs);
    auto* names = dynamic_cast<framework::NameColumnDelegate*>(s->lineGrid()->grid()->itemDelegateForColumn(3));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->nameOf(u"E1"_qs), u"王小明"_qs);
    EXPECT_EQ(s->lineGrid()->grid()->model()->index(0, 9).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    s->workList().goTo(1);
    ASSERT_TRUE(s->workList().setValue("oshour", db::Value::numeric(0)).ok());
    s->approverBox()->setText(u"E2"_qs);
    press(s->confirmButton());
    EXPECT_EQ(messages.boxTexts().last(), u"資料已更新完成"_qs);
    EXPECT_EQ(s->workList().rowCount(), 1); // the signed row stays on show
    EXPECT_EQ(stamps().size(), 2);
    EXPECT_TRUE(stamps()[0].startsWith(u"E2 "_qs)) << stamps().join(u'|').toStdString();
    EXPECT_EQ(stamps()[1], QString());

    messages.script(core::kNo);
    press(s->loadButton());
    EXPECT_EQ(messages.boxTexts().last(), u"此核准單已有資料,是否刪除重新抓入"_qs);
    EXPECT_EQ(s->workList().rowCount(), 1);
    closeScreen(s);
}

} // namespace
} // namespace deruriro::approvals::testing
