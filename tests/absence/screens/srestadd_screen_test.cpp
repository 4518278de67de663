// The batch leave entry on the sample company as a clerk uses it: the continuous leave fills the
// grid, the save makes the documents, and the leave screen opens one of them.
#include "absence/screens/srestadd_screen.h"
#include "absence/screens/srestadds_dialog.h"
#include "framework/screens/name_column_delegate.h"
#include "srest_fixture.h"

#include <QPushButton>
#include <QToolButton>

namespace deruriro::absence::testing {
namespace {

class SrestaddScreenTest : public SrestFixture {
protected:
    SrestaddScreen* openBatch()
    {
        auto* s = qobject_cast<SrestaddScreen*>(framework::showMainScreen(
            catalogue.make(host, u"srestadd"_qs, menuValues(u"srestadd"_qs)), framework::MenuPosition{2, 4}));
        if (!s)
            throw std::runtime_error("srestadd is not in the catalogue");
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    static QString shownCell(SrestaddScreen* s, int row, int column)
    {
        return s->lineGrid()->gridModel()->index(row, column - 1).data().toString();
    }
    QString today() const { return date(QDate(2025, 1, 6)); }
};

TEST_F(SrestaddScreenTest, TheContinuousLeaveFillsTheGridAndTheSaveMakesLeaveDocumentsTheLeaveScreenShows)
{
    SrestaddScreen* s = openBatch();
    EXPECT_EQ(s->condflag(), 3);
    EXPECT_EQ(s->batchNumber(), u"20250106093000"_qs);

    // Cancel appends nothing, even after a refused confirm.
    whenShown<SrestaddsDialog>([this](SrestaddsDialog& d) {
        QTest::mouseClick(d.form()->findChild<QToolButton*>(u"cmdok"_qs), Qt::LeftButton);
        settle();
        EXPECT_EQ(messages.boxTexts().value(0), u"班別未輸入,請檢查"_qs);
        d.cancel();
    });
    s->continuousLeave();
    EXPECT_EQ(s->gridRows().rowCount(), 0);

    const QStringList rest = rows(u"SELECT holdate FROM VK.RSTITEM WHERE worktype = 'A' AND holdate BETWEEN "
                                  "'20250106' AND '20250112'"_qs);
    whenShown<SrestaddsDialog>([this](SrestaddsDialog& d) {
        typeInto(d.employeeBox(), u"E001"_qs);
        EXPECT_EQ(d.shownName(), u"王大明"_qs);
        EXPECT_EQ(d.shownShift(), u"A"_qs);
        EXPECT_EQ(d.shownTimes(), u"0800-1700"_qs);
        d.typeBox()->setCurrentText(u"特休"_qs);
        d.endBox()->setText(date(QDate(2025, 1, 12)));
        typeInto(d.senderBox(), u"E001"_qs);
        d.confirm();
    });
    messages.reset();
    s->continuousLeave();
    ASSERT_EQ(s->gridRows().rowCount(), 7 - rest.size()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(shownCell(s, 0, SrestaddScreen::kDateColumn), today());
    auto* names = dynamic_cast<framework::NameColumnDelegate*>(
        s->lineGrid()->grid()->itemDelegateForColumn(SrestaddScreen::kEmployeeNameColumn - 1));
    ASSERT_TRUE(names);
    EXPECT_EQ(names->nameOf(shownCell(s, 0, SrestaddScreen::kEmployeeNameColumn)), u"王大明"_qs);
    EXPECT_EQ(shownCell(s, 0, SrestaddScreen::kTypeColumn), u"特休"_qs);

    messages.reset();
    QTest::mouseClick(qobject_cast<QPushButton*>(s->button("cmdsave")), Qt::LeftButton);
    settle();
    EXPECT_EQ(messages.boxTexts(), QStringList{u"存檔完成"_qs});
    EXPECT_EQ(s->gridRows().rowCount(), 0);
    const QStringList made = rows(u"SELECT srno, srtday, slotno FROM VK.SREST WHERE slotno <> '' ORDER BY srno"_qs);
    ASSERT_EQ(made.size(), 7 - rest.size());
    EXPECT_TRUE(made.at(0).endsWith(u"|20250106093000"_qs)) << made.at(0).toStdString();
    const QString first = made.at(0).section(u'|', 0, 0);

    // An empty grid has nothing to save.
    messages.reset();
    s->save();
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無請假資料"_qs});

    SrestScreen* leave = openSrest();
    leave->navigator().showKey(first);
    settle();
    EXPECT_EQ(box(leave, "Form1.fgetkey1.text1")->text().trimmed(), first);
    EXPECT_EQ(leave->lineRows().rowCount(), 1);
    EXPECT_EQ(shown(leave, 0, SrestScreen::kDateColumn), today());
    EXPECT_EQ(shown(leave, 0, SrestScreen::kDaysColumn), u"1.00"_qs);
}

} // namespace
} // namespace deruriro::absence::testing
