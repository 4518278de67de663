// The approver field as each approval screen opens, over 5:160, password control (1:40) and the
// approval module (5:2), with and without a USERMARK row naming an employee for the logged-in user.
#include "approvals_fixture.h"

#include "approvals/approver_default.h"
#include "core/settings.h"

#include <tuple>

namespace deruriro::approvals::testing {
namespace {

// Checks what an approval screen puts in its approver field and whether the user may change it.
// Each case turns marks and a user name into options, looks the user up in the store and compares
// the default for every document kind with the expected field. Overtime has its own expectation,
// because password control and the module switch free its field where the other two kinds stay
// locked. The stored user row then also supplies the route of a new overtime application.
class ApproverDefaultTest : public ApprovalTest {};

core::Settings settingsWith(const char* approverDefault, const char* passwordControl, const char* module,
                            const QString& user)
{
    core::Settings s;
    s.bringMarksToForm();
    // Each write is checked, since a mark that was not stored would leave the case testing some
    // other setting than its name says.
    for (const auto& [set, position, value] : {std::tuple{u"5", 160, approverDefault}, std::tuple{u"1", 40, passwordControl},
                                                std::tuple{u"5", 2, module}})
        EXPECT_EQ(s.setMark(set, position, 1, QString::fromLatin1(value)), core::MarkWrite::Written);
    s.set(u"_xnowuser", core::SettingValue(user));
    return s;
}

TEST_P(ApproverDefaultTest, FollowsTheSettingOverTheLoggedInUsersRow)
{
    // The three numbers of clerk differ, so a mixed-up column would show: A belongs in the
    // approver field, B and C in the overtime route. The row of guest exists but is blank, and
    // nobody has no row at all.
    put(u"VK"_qs, u"USERMARK"_qs, {u"logno"_qs, u"salesno"_qs, u"asalesno1"_qs, u"asalesno2"_qs},
        {{C(u"clerk"_qs), C(u"A"_qs), C(u"B"_qs), C(u"C"_qs)}, {C(u"guest"_qs), C(QString()), C(QString()), C(QString())}});
    const struct {
        const char* name;
        const char* set160;
        const char* set140;
        const char* set52;
        const char* user;
        ApproverField leave; // leave and outside work alike
        ApproverField overtime;
    } cases[] = {
        {"0: free", "0", "1", "1", "clerk", {"", true}, {"", true}},
        {"1: the user's number, locked", "1", "1", "1", "clerk", {"A", false}, {"A", false}},
        {"2: the user's number, editable", "2", "1", "1", "clerk", {"A", true}, {"A", true}},
        {"another value: free", "7", "1", "1", "clerk", {"", true}, {"", true}},
        {"1 without password control: no user, blank and locked; overtime free", "1", "0", "1", "", {"", false},
         {"", true}},
        {"1 with the module off: overtime free", "1", "1", "0", "clerk", {"A", false}, {"", true}},
        {"2 with password control off: overtime free", "2", "0", "1", "clerk", {"A", true}, {"", true}},
        {"1 for a user whose row names no employee: blank and locked", "1", "1", "1", "guest", {"", false},
         {"", false}},
        {"1 for a user without a row", "1", "1", "1", "nobody", {"", false}, {"", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With marks 1, 1, 1 and clerk, all three kinds show A locked. With the module at 0, leave
        // and outside work still do, while overtime turns blank and editable.
        const ApprovalOptions o = approvalOptionsFrom(settingsWith(c.set160, c.set140, c.set52, QString::fromLatin1(c.user)));
        ApprovalStore store(*db);
        const auto user = loggedInUser(store, o);
        // A user without a row must pass here too: finding no row is a result, not a failed
        // lookup.
        ASSERT_TRUE(user.ok());
        for (const DocumentKind kind : kKinds) {
            const ApproverField expected = kind == DocumentKind::Overtime ? c.overtime : c.leave;
            const ApproverField field = approverFieldDefault(kindOf(kind), o, *user);
            EXPECT_EQ(field.value, expected.value) << kindOf(kind).header.toStdString();
            EXPECT_EQ(field.editable, expected.editable) << kindOf(kind).header.toStdString();
        }
    }

    // The overtime application takes its route from the same row.
    ApprovalStore store(*db);
    const auto clerk = store.userRow(u"clerk"_qs);
    ASSERT_TRUE(clerk.ok() && clerk->has_value());
    EXPECT_EQ((*clerk)->overtime, (std::array<QString, kSlots>{u"B"_qs, u"C"_qs}));
    // A new application copies it with password control on, whatever the module switch says.
    EXPECT_EQ(newOvertimeRoute(approvalOptionsFrom(settingsWith("0", "1", "0", u"clerk"_qs)), *clerk),
              (std::array<QString, kSlots>{u"B"_qs, u"C"_qs}));
    // With password control off both slots stay empty, although the module is on and the row names
    // B and C.
    EXPECT_EQ(newOvertimeRoute(approvalOptionsFrom(settingsWith("0", "0", "1", u"clerk"_qs)), *clerk),
              (std::array<QString, kSlots>{}));
}

DERURIRO_ON_EVERY_ENGINE(ApproverDefaultTest);

} // namespace
} // namespace deruriro::approvals::testing
