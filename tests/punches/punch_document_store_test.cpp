// The punch document's line view through the data layer: an import replaces the stored lines at
// the save, the save's clean-up drops unnumbered and employee-less lines, and a new document's
// lines never show lines stored under a blank number.
#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "punches/punch_document.h"
#include "store_fixture.h"

namespace deruriro::punches {
namespace {

using testing::C;
using testing::D;
using testing::N;

class PunchDocumentStoreTest : public testing::StoreTest {
protected:
    void storeLine(const char* brcno, double no, const char* employee, const char* srno = "")
    {
        put("VK", "BRCITEM", {"brcno", "line_no", "salesno", "brtime", "srno"},
            {{C(brcno), N(no), C(employee), C("0800"), C(srno)}});
    }
    void open(const char* number)
    {
        header = session.open("BRCARD_V", db::Buffering::Row).value();
        lines = session.open("BRCITEM_V", db::Buffering::Table).value();
        header->seek({C(number)});
        testing::require(lines->requery());
    }
    QStringList stored()
    {
        QStringList out;
        for (const QStringList& r : rows("SELECT brcno, line_no, salesno, srno FROM VK.BRCITEM ORDER BY brcno, line_no"))
            out << r.join(u'|');
        return out;
    }

    db::DataSession session{*db};
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
};

TEST_P(PunchDocumentStoreTest, AnImportReplacesTheLinesAndTheSaveKeepsNumberedLinesWithAnEmployee)
{
    put("VK", "BRCARD", {"brcno", "brdate"}, {{C("B00001"), D(QDate(2024, 3, 1))}, {C("B00002"), D(QDate(2024, 3, 2))}});
    storeLine("B00001", 1, "E09", "R00001"); // converted: its leave document stays, unlinked
    storeLine("B00002", 1, "E05");
    open("B00001");
    ASSERT_EQ(lines->rowCount(), 1);

    PunchDocumentLine a;
    a.line_no = 1;
    a.salesno = "E01";
    a.brtime = "0758";
    PunchDocumentLine b = a;
    b.line_no = 2;
    b.salesno = "E02";
    replacePunchLines(*lines, {a, b});
    ASSERT_EQ(lines->rowCount(), 2);
    // Typed by hand: one never numbered, one without an employee, one kept.
    for (const auto& [no, employee] : {std::pair{0.0, "E03"}, {3.0, ""}, {4.0, "E04"}}) {
        lines->appendRow();
        testing::require(lines->setValue("line_no", N(no)));
        testing::require(lines->setValue("salesno", C(employee)));
    }
    preparePunchLines(*lines, "B00001");
    const db::SaveOutcome saved = db::Document::withLines(*header, {lines}).save();
    ASSERT_EQ(saved.word, db::SaveWord::Commit);
    EXPECT_EQ(stored(), (QStringList{"B00001|1.0|E01|", "B00001|2.0|E02|", "B00001|4.0|E04|", "B00002|1.0|E05|"}));
}

TEST_P(PunchDocumentStoreTest, ANewDocumentShowsNoLineStoredUnderABlankNumber)
{
    put("VK", "BRCARD", {"brcno", "brdate"}, {{C("B00001"), D(QDate(2024, 3, 1))}});
    storeLine("", 1, "E01");
    storeLine("B00001", 1, "E02");
    open("B00001");
    header->appendRow();
    testing::require(lines->requery());
    EXPECT_EQ(lines->rowCount(), 0);
}

DERURIRO_ON_EVERY_ENGINE(PunchDocumentStoreTest);

} // namespace
} // namespace deruriro::punches
