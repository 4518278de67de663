// "帶人才" as a clerk uses it: getint refuses a number INTVIEW does not hold and answers nothing
// for cancel; the press does nothing while browsing, asks before it replaces previous-employment
// lines (No changes nothing) and copies on Yes.
#include "personnel/screens/applicant_take.h"
#include "personnel/screens/screens_fixture.h"

#include "platform/db/data_session.h"

#include <QToolButton>

namespace deruriro::personnel::testing {
namespace {

class ApplicantTakeTest : public ::testing::Test, public ScreensFixture {
protected:
    ApplicantTakeTest()
    {
        put("INTVIEW", {{{"tradeno", C("P001")}, {"salesname", C("陳美玲")}}});
        put("INTCOM", {{{"tradeno", C("P001")}, {"line_no", N(1)}, {"befcom", C("甲公司")}}});
        employees({{"A1", "舊名"}});
        put("SACOM", {{{"salesno", C("A1")}, {"line_no", N(1)}, {"befcom", C("舊公司")}}});
        employee = session.open(u"SALES_V"_qs, db::Buffering::Row).value();
        employment = session.open(u"SACOM_V"_qs, db::Buffering::Table).value();
        family = session.open(u"SAFAM_V"_qs, db::Buffering::Table).value();
        training = session.open(u"SATRAN_V"_qs, db::Buffering::Table).value();
        screen.setCondflag(int(framework::ScreenState::Editing));
    }
    // Types `number` into getint when it shows and presses OK (or cancel for nullptr).
    void answerWith(const char* number)
    {
        whenShown<ApplicantNumberDialog>([number](ApplicantNumberDialog& d) {
            if (!number) {
                QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command2"_qs), Qt::LeftButton);
                return;
            }
            d.numberBox()->setFocus();
            d.numberBox()->setText(QString::fromLatin1(number));
            QTest::mouseClick(d.form()->findChild<QToolButton*>(u"Command1"_qs), Qt::LeftButton);
            QCoreApplication::processEvents(); // a refusal is told once the focus is back
            if (!d.releasing())
                d.cancel(); // refused: the box kept the focus
        });
    }
    bool take() { return takeApplicant(screen, {*employee, *employment, *family, *training}); }

    db::DataSession session{*db};
    db::RowSet* employee = nullptr;
    db::RowSet* employment = nullptr;
    db::RowSet* family = nullptr;
    db::RowSet* training = nullptr;
    framework::StdScreen screen{host, u"sales"_qs};
};

TEST_F(ApplicantTakeTest, TheNumberDialogRefusesAnUnknownNumberAndAnswersNothingForCancel)
{
    answerWith("P001");
    EXPECT_EQ(askApplicantNumber(host, &area), u"P001"_qs);
    answerWith(nullptr);
    EXPECT_EQ(askApplicantNumber(host, &area), std::nullopt);
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    answerWith("P999");
    EXPECT_EQ(askApplicantNumber(host, &area), std::nullopt);
    EXPECT_EQ(messages.boxTexts(), QStringList{"此資料不在檔內"});
}

TEST_F(ApplicantTakeTest, ThePressAsksBeforeReplacingPreviousEmploymentAndOnlyWhileEditing)
{
    screen.setCondflag(int(framework::ScreenState::Browsing));
    EXPECT_FALSE(take()); // no dialog shows: a stray one would fail the next case's whenShown
    screen.setCondflag(int(framework::ScreenState::Editing));

    answerWith("P001");
    messages.script(core::kNo);
    EXPECT_FALSE(take());
    EXPECT_EQ(messages.boxTexts(), QStringList{"此員工已有資料,是否抓入新資料"});
    EXPECT_EQ(employee->value("salesname").toText(), u"舊名"_qs);
    EXPECT_EQ(columnOf(*employment, "befcom"), QStringList{"舊公司"});

    answerWith("P001");
    messages.script(core::kYes);
    EXPECT_TRUE(take());
    EXPECT_EQ(employee->value("salesname").toText(), u"陳美玲"_qs);
    EXPECT_EQ(columnOf(*employment, "befcom"), QStringList{"甲公司"});
}

TEST_F(ApplicantTakeTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.show();
    for (const bool english : {false, true}) {
        setEnglish(english);
        whenShown<ApplicantNumberDialog>([&](ApplicantNumberDialog& d) {
            d.numberBox()->setText(u"P001"_qs);
            shoot(&d, english ? u"getint_en"_qs : u"getint_zh"_qs);
            d.cancel();
        });
        (void)askApplicantNumber(host, &area);
    }
}

} // namespace
} // namespace deruriro::personnel::testing
