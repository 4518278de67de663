// The employee's lines on the buffered views: what the save preparation drops and stamps, that the
// save then writes each line by itself (lines sharing a declared key included), and the two cells
// that act as the cursor enters them (the line number and the pay item's default amount).
#include "personnel/employee_lines.h"
#include "personnel/personnel_fixture.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"

namespace deruriro::personnel::testing {
namespace {

// Stores only the employee E1. The views are opened by openViews rather than here, so that a test
// can first store the lines it wants them to hold.
class EmployeeLinesTest : public ::testing::Test, public PersonnelFixture {
protected:
    EmployeeLinesTest() { put("SALES", {{{"salesno", C("E1")}, {"datadate", D(2023, 3, 1)}}}); }

    // The employee screen's six views, as it opens them.
    void openViews()
    {
        const auto opened = [this](const char* name, db::Buffering b) {
            db::Result<db::RowSet*> r = session.open(QString::fromLatin1(name), b);
            require(r ? db::Status() : db::Status(r.error()));
            return *r;
        };
        sales = opened("SALES_V", db::Buffering::Row);
        // The members are filled by position, so this order must stay items, employment, family,
        // training, documents.
        lines = {opened("SAITEM_V", db::Buffering::Table), opened("SACOM_V", db::Buffering::Table),
                 opened("SAFAM_V", db::Buffering::Table), opened("SATRAN_V", db::Buffering::Table),
                 opened("SADOC_V", db::Buffering::Table)};
    }
    db::SaveOutcome save()
    {
        // Saves the employee and all five kinds of lines as one document, with the employee as its
        // head. It does not call prepareLinesForSave; a test does that itself beforehand.
        return db::Document::withLines(*sales, {lines.items, lines.employment, lines.family, lines.training,
                                                lines.documents})
            .save();
    }
    // A stored table's field down its rows in entry order.
    QStringList stored(const char* table, const char* expression)
    {
        // The expression is pasted into the SELECT, so a test can join several fields into one
        // string per row. A numeric field joined this way shows its decimal, as in "2.0".
        auto stmt = db->prepare(u"SELECT %1 FROM RZ.%2 ORDER BY _rid"_qs.arg(QString::fromLatin1(expression),
                                                                          QString::fromLatin1(table)));
        require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        while (*stmt->next())
            out << stmt->text(0);
        return out;
    }
    // Adds a line and sets only the fields named, leaving the others at the new line's defaults.
    // An empty list gives a blank line.
    static void append(db::RowSet* view, std::initializer_list<std::pair<const char*, db::Value>> values)
    {
        view->appendRow();
        for (const auto& [field, value] : values)
            require(view->setValue(field, value));
    }

    db::DataSession session{*db};
    db::RowSet* sales = nullptr;
    EmployeeLines lines;
};

TEST_F(EmployeeLinesTest, ThePreparationDropsTheLinesItNamesAndStampsTheRest)
{
    // Already carries the employee number and date that the preparation will stamp, to show that
    // such a line is left untouched.
    put("SACOM", {{{"salesno", C("E1")}, {"datadate", D(2023, 3, 1)}, {"line_no", N(1)}, {"befcom", C("舊公司")}}});
    openViews();
    // What keeps a line differs by kind. A pay item needs a code, so the blank one goes despite
    // its amount of 500. Employment, family and document lines need a number other than 0,
    // whatever text they hold. A training line stays if it has either a course number or a line
    // number.
    append(lines.items, {{"sitemno", C("A01")}});
    append(lines.items, {{"sitemno", C("  ")}, {"payprice", N(500)}});
    append(lines.employment, {{"line_no", N(0)}, {"befcom", C("從未編號")}});
    append(lines.family, {{"line_no", N(2)}, {"famname", C("王媽媽")}});
    append(lines.family, {{"line_no", N(0)}, {"famname", C("沒有項次")}});
    append(lines.training, {{"line_no", N(0)}, {"trplano", C("T100")}, {"tkind", C("有課程")}});
    append(lines.training, {{"line_no", N(0)}, {"tkind", C("兩者皆無")}});
    append(lines.training, {{"line_no", N(3)}, {"tkind", C("有項次")}});
    append(lines.documents, {{"line_no", N(0)}, {"dockind", C("合約")}});

    ASSERT_TRUE(prepareLinesForSave(lines, u"E1"_qs, QDate(2023, 3, 1)).ok());
    // The stored line already carries the number and date: it stays as it was.
    lines.employment->top();
    // The new line numbered 0 is gone and the stored one is still Clean, so the stamping did not
    // rewrite equal values and the save has nothing to write for it.
    EXPECT_EQ(lines.employment->rowCount(), 1);
    EXPECT_EQ(lines.employment->state(), db::RowState::Clean);
    EXPECT_EQ(columnOf(*lines.items, "sitemno"), QStringList{"A01"});
    EXPECT_EQ(columnOf(*lines.family, "famname"), QStringList{"王媽媽"});
    EXPECT_EQ(columnOf(*lines.training, "tkind"), (QStringList{"有課程", "有項次"}));
    EXPECT_EQ(lines.documents->rowCount(), 0);

    ASSERT_TRUE(save().committed());
    EXPECT_EQ(stored("SAITEM", "salesno || '|' || datadate || '|' || sitemno"), QStringList{"E1|20230301|A01"});
    EXPECT_EQ(stored("SAFAM", "salesno || '|' || datadate || '|' || line_no"), QStringList{"E1|20230301|2.0"});
    // The course line is saved with number 0: the preparation keeps it for its course number but
    // does not number it.
    EXPECT_EQ(stored("SATRAN", "salesno || '|' || trplano || '|' || line_no"), (QStringList{"E1|T100|0.0", "E1||3.0"}));
    EXPECT_EQ(stored("SACOM", "befcom"), QStringList{"舊公司"});
    EXPECT_TRUE(stored("SADOC", "dockind").isEmpty());
}

TEST_F(EmployeeLinesTest, LinesSharingAKeyAreSavedAndChangedOneByOne)
{
    // Neither line has a course number, so salesno and trplano are the same for both and cannot
    // tell them apart.
    put("SATRAN", {{{"salesno", C("E1")}, {"line_no", N(1)}, {"tkind", C("消防")}},
                   {{"salesno", C("E1")}, {"line_no", N(2)}, {"tkind", C("急救")}}});
    openViews();
    // Two lines of one pay item are both kept.
    append(lines.items, {{"sitemno", C("A01")}, {"payprice", N(100)}});
    // The differing amounts are what make the two A01 lines distinguishable in the checks below.
    append(lines.items, {{"sitemno", C("A01")}, {"payprice", N(200)}});
    // Of two training lines without a course number, only the second is edited.
    lines.training->goTo(1);
    require(lines.training->setValue("trem", C("已結訓")));
    ASSERT_TRUE(prepareLinesForSave(lines, u"E1"_qs, QDate(2023, 3, 1)).ok());
    ASSERT_TRUE(save().committed());
    EXPECT_EQ(stored("SAITEM", "sitemno || ':' || payprice"), (QStringList{"A01:100.0", "A01:200.0"}));
    // An update that looked the row up by its shared fields would have put 已結訓 on 消防 as well.
    EXPECT_EQ(stored("SATRAN", "tkind || ':' || trem"), (QStringList{"消防:", "急救:已結訓"}));

    // Removing one of them removes only it.
    lines.items->goTo(0);
    // The same views are used on after the first save, so this also covers deleting a line that
    // was added and saved in the same session. Row 0 is the one with 100, which leaves 200.
    require(lines.items->deleteRow());
    lines.training->goTo(0);
    require(lines.training->deleteRow());
    ASSERT_TRUE(save().committed());
    EXPECT_EQ(stored("SAITEM", "payprice"), QStringList{"200.0"});
    EXPECT_EQ(stored("SATRAN", "tkind"), QStringList{"急救"});
}

TEST_F(EmployeeLinesTest, TheLineNumberCellNumbersOnlyAnUnnumberedLine)
{
    openViews();
    append(lines.family, {{"line_no", N(7)}});
    append(lines.family, {});
    append(lines.family, {});
    EXPECT_FALSE(numberLineOnEntry(*lines.family, 0));
    EXPECT_TRUE(numberLineOnEntry(*lines.family, 2));
    EXPECT_FALSE(numberLineOnEntry(*lines.family, 2)); // numbered once, never again
    // Row index 2 gets 3, not 8, so the number does not continue from the highest one in the grid.
    // The middle line keeps 0 because its cell was never entered.
    EXPECT_EQ(columnOf(*lines.family, "line_no"), (QStringList{"7", "0", "3"}));
}

TEST_F(EmployeeLinesTest, TheCodeCellFillsOnlyAZeroAmountFromItsItem)
{
    put("SITEM", {{{"sitemno", C("A01")}, {"itemname", C("伙食津貼")}, {"payprice", N(2400)}}});
    openViews();
    // The pay item table is opened once and passed to each call as the place to look codes up.
    db::Result<db::RowSet*> sitem = session.openTable(u"RZ"_qs, u"SITEM"_qs, db::Buffering::Row);
    ASSERT_TRUE(sitem.ok());
    // Four cases in row order: a known code with no amount, a known code with a typed amount, no
    // code, and a code that SITEM lacks.
    append(lines.items, {{"sitemno", C("A01")}});
    append(lines.items, {{"sitemno", C("A01")}, {"payprice", N(1800)}});
    append(lines.items, {});
    append(lines.items, {{"sitemno", C("Z99")}});
    // All four must succeed: a blank or unknown code is no error and just leaves the amount at 0.
    for (int row = 0; row < 4; ++row)
        ASSERT_TRUE(defaultAmountOnEntry(*lines.items, row, **sitem).ok());
    EXPECT_EQ(columnOf(*lines.items, "payprice"), (QStringList{"2400", "1800", "0", "0"}));
}

} // namespace
} // namespace deruriro::personnel::testing
