// The applicant copy over the employee screen's buffers: the personal fields into the record, the
// three kinds of lines replaced by the applicant's with their numbers and dates and no employee
// number, the fields applicant lines lack left empty, nothing changed for an applicant that is gone,
// and the question asked only over previous-employment lines.
#include "personnel/applicant_copy.h"
#include "personnel/personnel_fixture.h"

#include "platform/db/data_session.h"

namespace deruriro::personnel::testing {
namespace {

// Every test starts from the same stored state: two applicants and one employee, A1, with one line
// of each kind. The four views are opened on A1 in the constructor, and copyApplicant works on
// those buffers, so a test reads its results from the views and never saves.
class ApplicantCopyTest : public ::testing::Test, public PersonnelFixture {
protected:
    ApplicantCopyTest()
    {
        // P001 has lines of all three kinds. P002 exists but has none, which keeps "no lines"
        // apart from "no such applicant" (P999 in the tests).
        put("INTVIEW", {{{"tradeno", C("P001")},
                         {"salesname", C("陳美玲")},
                         {"idno", C("B223456789")},
                         {"sex", N(2)},
                         {"schoolname", C("國立臺灣科技大學電機工程研究所")}, // 30 bytes
                         {"langeng", db::Value::logical(true)},
                         {"wegt", N(52.5)},
                         {"remark", db::Value::memo(u"面試表現良好"_qs)},
                         {"birthdate", D(1995, 3, 8)}},
                        {{"tradeno", C("P002")}, {"salesname", C("無經歷")}}});
        put("INTCOM", {{{"tradeno", C("P001")}, {"line_no", N(2)}, {"datadate", D(2023, 5, 1)}, {"befcom", C("甲公司")}},
                       {{"tradeno", C("P001")}, {"line_no", N(1)}, {"datadate", D(2023, 5, 1)}, {"befcom", C("乙公司")}}});
        put("INTFAM", {{{"tradeno", C("P001")}, {"line_no", N(1)}, {"famname", C("陳大同")}}});
        put("INTRAN", {{{"tradeno", C("P001")}, {"line_no", N(1)}, {"tkind", C("電腦")}}});

        put("SALES", {{{"salesno", C("A1")}, {"salesname", C("舊名")}, {"salaryb", N(30000)}}});
        put("SACOM", {{{"salesno", C("A1")}, {"line_no", N(1)}, {"befcom", C("舊公司")}}});
        // famidno here and trplano below are filled on purpose. Applicant lines lack both fields,
        // so a copy that reused the old rows instead of replacing them would leave C1 or T01
        // behind.
        put("SAFAM", {{{"salesno", C("A1")}, {"line_no", N(1)}, {"famname", C("舊家屬")}, {"famidno", C("C1")}}});
        put("SATRAN", {{{"salesno", C("A1")}, {"line_no", N(1)}, {"tkind", C("舊課")}, {"trplano", C("T01")}}});

        // The employee is buffered by row and the line views by table, which is why undoing uses
        // revert() on the first and revertAll() on the others.
        employee = session.open(u"SALES_V"_qs, db::Buffering::Row).value();
        employment = session.open(u"SACOM_V"_qs, db::Buffering::Table).value();
        family = session.open(u"SAFAM_V"_qs, db::Buffering::Table).value();
        training = session.open(u"SATRAN_V"_qs, db::Buffering::Table).value();
    }
    // Runs the copy on the four open views, which must be passed in this order. An error is
    // recorded by EXPECT_TRUE and then returned as NotFound, because an ASSERT cannot be used in a
    // function that returns a value.
    ApplicantCopy copy(const char* tradeno)
    {
        const db::Result<ApplicantCopy> done
            = copyApplicant(*db, QString::fromLatin1(tradeno), {*employee, *employment, *family, *training});
        EXPECT_TRUE(done) << (done ? "" : done.error().message.toStdString());
        return done ? *done : ApplicantCopy::NotFound;
    }

    // The views below come from this session, so they are usable only while it lives and are not
    // deleted here.
    db::DataSession session{*db};
    db::RowSet* employee = nullptr;
    db::RowSet* employment = nullptr;
    db::RowSet* family = nullptr;
    db::RowSet* training = nullptr;
};

TEST_F(ApplicantCopyTest, ThePersonAndAllThreeKindsOfLinesReplaceTheEmployeesInTheBuffersOnly)
{
    // This has to be checked before the copy, while the view still holds the employee's own line,
    // numbered 1.
    EXPECT_TRUE(copyAsksFirst(*employment));
    EXPECT_EQ(copy("P001"), ApplicantCopy::Copied);

    EXPECT_EQ(employee->value("salesname").toText(), u"陳美玲"_qs);
    EXPECT_EQ(employee->value("schoolname").toText(), u"國立臺灣科技大學電機工程研究所"_qs);
    EXPECT_EQ(employee->value("sex").toNumber(), 2);
    EXPECT_TRUE(employee->value("langeng").toBool());
    EXPECT_EQ(employee->value("wegt").toNumber(), 52.5);
    EXPECT_EQ(employee->value("remark").toText(), u"面試表現良好"_qs);
    EXPECT_EQ(employee->value("salaryb").toNumber(), 30000); // pay is not the applicant's
    EXPECT_EQ(employee->value("salesno").toText(), u"A1"_qs);

    // One old line gives way to two new ones, and the numbers 1 and 2 are the applicant's own.
    EXPECT_EQ(columnOf(*employment, "befcom"), (QStringList{"乙公司", "甲公司"}));
    EXPECT_EQ(columnOf(*employment, "line_no"), (QStringList{"1", "2"}));
    EXPECT_EQ(columnOf(*employment, "datadate"), (QStringList{"20230501", "20230501"}));
    // One empty string for each copied line: neither A1 nor the applicant's number is carried into
    // salesno.
    EXPECT_EQ(columnOf(*employment, "salesno"), (QStringList{"", ""}));
    EXPECT_EQ(columnOf(*family, "famname"), QStringList{"陳大同"});
    EXPECT_EQ(columnOf(*family, "famidno"), QStringList{""}); // applicants have no such field
    EXPECT_EQ(columnOf(*training, "tkind"), QStringList{"電腦"});
    EXPECT_EQ(columnOf(*training, "trplano"), QStringList{""}); // the course line went too

    // Undo: the buffers give the employee back as stored.
    employee->revert();
    for (db::RowSet* view : {employment, family, training})
        view->revertAll();
    EXPECT_EQ(employee->value("salesname").toText(), u"舊名"_qs);
    EXPECT_EQ(columnOf(*employment, "befcom"), QStringList{"舊公司"});
    EXPECT_EQ(columnOf(*training, "trplano"), QStringList{"T01"});
}

TEST_F(ApplicantCopyTest, AnApplicantWithoutLinesEmptiesTheGridsAndOneThatIsGoneChangesNothing)
{
    // The missing applicant comes first because both copies share the same buffers. After P002 is
    // copied, the stored name and the single employment line would no longer be there to compare
    // with.
    EXPECT_EQ(copy("P999"), ApplicantCopy::NotFound);
    EXPECT_EQ(employee->value("salesname").toText(), u"舊名"_qs);
    EXPECT_EQ(employment->rowCount(), 1);
    // Comparing the name alone would not show whether some other field of the buffer had been
    // touched.
    EXPECT_FALSE(employee->hasChanges());

    EXPECT_EQ(copy("P002"), ApplicantCopy::Copied);
    EXPECT_EQ(employee->value("salesname").toText(), u"無經歷"_qs);
    EXPECT_EQ(employment->rowCount(), 0);
    EXPECT_EQ(family->rowCount(), 0);
    EXPECT_EQ(training->rowCount(), 0);
    // The copy has emptied the employment view, so a second copy would have nothing to ask about.
    EXPECT_FALSE(copyAsksFirst(*employment));
}

TEST_F(ApplicantCopyTest, OnlyNumberedPreviousEmploymentLinesAskFirst)
{
    // Only employment is emptied. The stored family and training lines are still in their views
    // when the question is decided.
    employment->deleteAllRows();
    EXPECT_FALSE(copyAsksFirst(*employment)); // family lines alone ask nothing
    employment->appendRow(); // a new grid's blank line numbered 0
    EXPECT_FALSE(copyAsksFirst(*employment));
}

} // namespace
} // namespace deruriro::personnel::testing
