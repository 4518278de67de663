// The approval block's decisions: which inputs take typing by the approval module, password control
// and the user's right to edit approvals; the guard on editing an approved document and the stamp;
// the route a new document copies; and the block's fields, which must be the ones the approval
// chain signs.
#include "leave_fixture.h"

#include "absence/approval_block_rules.h"
#include "approvals/approval_kinds.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"

namespace deruriro::absence::testing {
namespace {

// Goes through the combinations of the three switches that matter, each with the inputs expected
// to be open.
TEST(ApprovalBlock, WhichInputsTakeTypingBySwitches)
{
    // With the module off nothing is shown, whatever the other two say. With password control on,
    // the right to edit opens everything or nothing; with it off only the final approver is open,
    // and the right makes no difference.
    const struct {
        bool module, passwordControl, mayEdit;
        bool shown, approvers, finalApprover, approvedFlag;
    } cases[] = {
        {false, true, true, false, false, false, false},
        {false, false, true, false, false, false, false},
        {true, true, true, true, true, true, true},
        {true, true, false, true, false, false, false},
        {true, false, true, true, false, true, false},
        {true, false, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "module " << c.module << ", password " << c.passwordControl << ", may edit "
                                        << c.mayEdit);
        const ApprovalInputs in = approvalInputs({c.module, c.passwordControl, c.mayEdit});
        EXPECT_EQ(in.shown, c.shown);
        EXPECT_EQ(in.approvers, c.approvers);
        // The dates have no column of their own in the table: they must open and close together
        // with the approvers.
        EXPECT_EQ(in.approverDates, c.approvers);
        EXPECT_EQ(in.finalApprover, c.finalApprover);
        EXPECT_EQ(in.approvedFlag, c.approvedFlag);
        // Holds for every row, even the one where all other inputs are open.
        EXPECT_FALSE(in.approvalDate) << "the sign-off writes it";
    }
}

TEST(ApprovalBlock, AnApprovedDocumentIsGuardedAndStampedByItsFlag)
{
    // The two results differ on purpose: the right to edit lifts the refusal of an approved
    // document, but the stamp follows the flag alone, so { 1, true } is stamped and not refused.
    const struct {
        double approved;
        bool mayEdit;
        bool refused;
        bool stamped;
    } cases[] = {{1, false, true, true}, {1, true, false, true}, {0, false, false, false}, {0, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flag " << c.approved << ", may edit " << c.mayEdit);
        // Module and password control stay on in all cases, so only the flag and the right can
        // change the result.
        const std::optional<core::Message> refusal = approvedEditRefusal(c.approved, {true, true, c.mayEdit});
        EXPECT_EQ(refusal.has_value(), c.refused);
        if (refusal) {
            EXPECT_EQ(refusal->text, "無修改已審核單據之權限");
            EXPECT_EQ(refusal->kind, core::MessageKind::Information);
        }
        EXPECT_EQ(approvedStampShown(c.approved), c.stamped);
    }
}

TEST(ApprovalBlock, TheSwitchesComeFromTheSettingsAndTheUsersRight)
{
    core::Settings settings;
    settings.setMark(core::Mark::ApprovalModule, u"1");
    settings.setMark(core::Mark::PasswordControl, u"0");
    // The user's right is read from this variable, unlike the two switches above, which are marks.
    settings.set(u"_xsmmark", 0);
    const ApprovalSwitches s = approvalSwitchesFrom(settings);
    EXPECT_TRUE(s.module);
    EXPECT_FALSE(s.passwordControl);
    EXPECT_FALSE(s.mayEditApprovals);
    // The switches are a snapshot: a changed right shows only in a value read again from the
    // settings.
    settings.set(u"_xsmmark", 1);
    EXPECT_TRUE(approvalSwitchesFrom(settings).mayEditApprovals);
}

// The field names are kept in two places, the block's and the chain's; if they drifted apart, a
// signature would land in a field the block does not show.
TEST(ApprovalBlock, EachKindsFieldsAreTheOnesTheChainSigns)
{
    const std::pair<const ApprovalFields*, approvals::DocumentKind> kinds[] = {
        {&leaveApprovalFields(), approvals::DocumentKind::Leave},
        {&outsideApprovalFields(), approvals::DocumentKind::OutsideWork},
    };
    for (const auto& [fields, kind] : kinds) {
        const approvals::KindDescriptor& chain = approvals::kindOf(kind);
        SCOPED_TRACE(chain.header.toStdString());
        // Slots are numbered from 1, so the loop includes kApproverSlots itself.
        for (int k = 1; k <= kApproverSlots; ++k) {
            EXPECT_EQ(fields->slot(k), chain.slot(k));
            EXPECT_EQ(fields->date(k), chain.date(k));
        }
        EXPECT_EQ(fields->finalApprover, chain.finalApprover);
    }
}

class RouteCopyTest : public LeaveFixture {};

TEST_F(RouteCopyTest, ANewDocumentTakesTheRouteItsBlankSlotsLeftAlone)
{
    open();
    newDocument("E1");
    // The route has five slots, here two filled and three blank. E1 is also the document's own
    // employee and is copied like any other approver.
    require(copyRoute(*header, leaveApprovalFields(), {u"E2"_qs, u"E1"_qs, QString(), QString(), QString()}));
    EXPECT_EQ(header->value("rsalesno1").toText(), "E2");
    EXPECT_EQ(header->value("rsalesno2").toText(), "E1");
    // A blank slot of the route leaves the new document's slot empty.
    EXPECT_EQ(header->value("rsalesno3").toText(), "");
}

} // namespace
} // namespace deruriro::absence::testing
