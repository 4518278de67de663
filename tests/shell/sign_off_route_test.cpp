// The route a new document starts with: the saving user's own, only with password control and the
// approval module both on.
#include "shell/sign_off_route.h"
#include "users_fixture.h"

namespace deruriro::shell::testing {
namespace {

// The stored user has a different value in each route column that is filled, so a value taken from
// the wrong kind or the wrong place shows at once. The columns left out must come back as empty
// text.
struct SignOffRouteTest : ::testing::Test, UsersFixture {
    SignOffRouteTest()
    {
        exec(u"INSERT INTO VK.USERMARK (logno, rsalesno1, rsalesno2, osalesno1, asalesno1, asalesno5) "
             "VALUES ('CLERK', 'E2', 'E3', 'E4', 'E5', 'E9')"_qs);
        settings.set(u"_xnowuser", u"CLERK"_qs);
    }
    SignOffRoute route(RouteKind kind)
    {
        const db::Result<SignOffRoute> r = newDocumentRoute(*db, settings, kind);
        EXPECT_TRUE(r.ok());
        return r ? *r : SignOffRoute{};
    }
};

TEST_F(SignOffRouteTest, TheUsersRouteOfTheKindWhilePasswordsAndApprovalsAreOn)
{
    const SignOffRoute none{};
    // The three settings in which at least one switch is off: neither, password control alone,
    // approvals alone.
    for (const char* switches : {"00", "10", "01"}) {
        settings.setMark(u"1", 40, 1, QString(QChar(switches[0])));
        settings.setMark(u"5", 2, 1, QString(QChar(switches[1])));
        EXPECT_EQ(route(RouteKind::Leave), none) << switches;
    }
    settings.setMark(u"1", 40, 1, u"1"_qs);
    settings.setMark(u"5", 2, 1, u"1"_qs);
    EXPECT_EQ(route(RouteKind::Leave), (SignOffRoute{"E2", "E3", "", "", ""}));
    EXPECT_EQ(route(RouteKind::Outside), (SignOffRoute{"E4", "", "", "", ""}));
    EXPECT_EQ(route(RouteKind::Overtime), (SignOffRoute{"E5", "", "", "", "E9"}));
    // A user who is not stored gets the empty route as a good result, since route() also checks
    // that the call did not fail.
    settings.set(u"_xnowuser", u"NOBODY"_qs);
    EXPECT_EQ(route(RouteKind::Leave), none);
}

} // namespace
} // namespace deruriro::shell::testing
