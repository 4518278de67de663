// The approval screens' own steps on the work list: the replace question only after a real load,
// the select-all buttons, and a document's lines read for its viewer in line order, with the
// numbers compared over the field's whole width.
#include "approvals_fixture.h"

#include "approvals/approval_work_list.h"
#include "core/work_table.h"

namespace deruriro::approvals::testing {
namespace {

class ApprovalWorkListTest : public ApprovalTest {};

TEST_P(ApprovalWorkListTest, OnlyALoadedFirstRowCountsAsAnEarlierLoadAndTheTicksFollowTheButtons)
{
    const KindDescriptor& kind = kindOf(DocumentKind::Leave);
    db::RowSet& list = workList(kind);
    EXPECT_FALSE(holdsEarlierLoad(kind, list));
    list.appendRow(); // the grid's blank row
    EXPECT_FALSE(holdsEarlierLoad(kind, list));
    require(list.setValue(kind.key, C(u"D0001"_qs)));
    list.appendRow();
    EXPECT_TRUE(holdsEarlierLoad(kind, list));

    list.goTo(1);
    require(setEveryTick(list, true));
    EXPECT_EQ(list.position(), 1);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(list.valueAt(p, list.fieldIndex(u"chkmk")).toNumber(), 1);
    require(setEveryTick(list, false));
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(list.valueAt(p, list.fieldIndex(u"chkmk")).toNumber(), 0);
}

TEST_P(ApprovalWorkListTest, AViewerShowsTheDocumentsLinesInLineOrder)
{
    const auto N = [](double v) { return db::Value::numeric(v); };
    put(u"VK"_qs, u"SRITEM"_qs, {u"srno"_qs, u"line_no"_qs, u"srnote"_qs},
        {{C(u"L1"_qs), N(2), C(u"second"_qs)}, {C(u"L1"_qs), N(1), C(u"first"_qs)}, {C(u"L10"_qs), N(1), C(u"other"_qs)}});
    put(u"VK"_qs, u"OUTSITEM"_qs, {u"outsno"_qs, u"line_no"_qs, u"srnote"_qs}, {{C(u"L1"_qs), N(1), C(u"out"_qs)}});

    struct Case {
        DocumentKind kind;
        const char* number;
        QStringList notes;
    };
    const Case cases[] = {
        {DocumentKind::Leave, "L1", {u"first"_qs, u"second"_qs}},
        {DocumentKind::Leave, "L2", {}}, // a document without lines: an empty viewer
        {DocumentKind::OutsideWork, "L1", {u"out"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        core::ScopedWorkTable table(session);
        db::Result<db::RowSet*> lines =
            table.open(fillDocumentLines(*db, table.name(), c.kind, C(QString::fromLatin1(c.number))));
        require(lines ? db::Status() : db::Status(lines.error()));
        QStringList notes;
        for (int p = 0; p < (*lines)->rowCount(); ++p)
            notes << (*lines)->valueAt(p, (*lines)->fieldIndex(u"srnote")).toText().trimmed();
        EXPECT_EQ(notes, c.notes);
    }
}

DERURIRO_ON_EVERY_ENGINE(ApprovalWorkListTest);

} // namespace
} // namespace deruriro::approvals::testing
