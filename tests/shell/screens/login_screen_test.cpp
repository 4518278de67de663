// The login window: the id and password typed into its boxes, a refusal said with the focus back in
// the id, a login that sets the login values and closes, and a given-up login.
#include "framework/record_fixture.h"
#include "framework/screens/screen_windows.h"
#include "schema/schema_parser.h"
#include "shell/screens/login_screen.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

// Drives the real login window through its own controls while its modal loop runs. The fixture
// prepares one user, clerk, with the password pw and one right; run opens the window, and the
// test's function types, clicks and closes it from inside the loop. What the login did is then
// read from the returned answer, the recorded messages and the settings.
class LoginScreenTest : public ::testing::Test, public framework::testing::ServicesFixture {
protected:
    LoginScreenTest()
    {
        for (const char* t : {"USERMARK", "USERITEM"})
            EXPECT_TRUE(db->createTable(u"VK"_qs, *schema::vkSchema().table(QString::fromLatin1(t))).ok());
        // The verifier can be joined into the SQL as it stands, since an argon2 text contains no
        // single quote.
        exec(u"INSERT INTO VK.USERMARK (logno, logid, smmark) VALUES ('clerk', '"_qs + *hashPassword(u"pw"_qs, HashCost::Least)
             + u"', 0)"_qs);
        exec(u"INSERT INTO VK.USERITEM (logno, funno, usright) VALUES ('clerk', '03.02', '1011111111')"_qs);
        settings.set(u"_xversion", u"6.0 測試版"_qs);
    }

    // Opens the window, lets `act` work in it once it shows, and returns its answer.
    QString run(const std::function<void(LoginScreen&)>& act)
    {
        auto* screen = new LoginScreen(host, HashCost::Least);
        // Has to be queued before execModalScreen, which does not return until the window closes.
        // Each function passed in must therefore end with a click that closes the window, or the
        // test hangs.
        QTimer::singleShot(0, screen, [screen, act] { act(*screen); });
        return framework::execModalScreen(screen, nullptr);
    }
    // Gives null when the path names no line edit, so a renamed control shows up at its first use.
    static QLineEdit* box(LoginScreen& s, const char* path) { return qobject_cast<QLineEdit*>(s.object(QString::fromLatin1(path))); }
    static QAbstractButton* button(LoginScreen& s, const char* path)
    {
        return qobject_cast<QAbstractButton*>(s.object(QString::fromLatin1(path)));
    }
    static void type(LoginScreen& s, const char* id, const char* password)
    {
        box(s, "Form1.getkey2.Text1")->setText(QString::fromLatin1(id));
        box(s, "Form1.getkey3.Text1")->setText(QString::fromLatin1(password));
    }

    // Declared before the host, which is built from it.
    framework::OpenScreens open;
    framework::ScreenHost host{services, open, nullptr, nullptr};
};

TEST_F(LoginScreenTest, ARefusalKeepsTheWindowOpenAndTheRightPasswordLogsIn)
{
    const QString answer = run([this](LoginScreen& s) {
        // The date and time come from the fixture's fixed clock, which makes the title
        // predictable.
        EXPECT_TRUE(s.windowTitle().startsWith(u"系統登入處理          [20240105-09:41:00]#"));
        EXPECT_EQ(box(s, "Form1.getkey1.Text1")->text(), "6.0 測試版");
        EXPECT_EQ(box(s, "Form1.getkey3.Text1")->echoMode(), QLineEdit::Password);
        type(s, "clerk", "wrong");
        QTest::mouseClick(button(s, "Form1.cmdlogin"), Qt::LeftButton);
        EXPECT_EQ(messages.boxTexts(), QStringList{"密碼不符;請重新輸入"});
        // The refusal must not have begun to close the window, or the second attempt would have
        // nothing to type into.
        EXPECT_FALSE(s.releasing());
        type(s, " clerk ", "pw");
        // The second attempt clicks the picture instead of the button, so both ways to log in are
        // covered; the blanks around the id are dropped.
        QTest::mouseClick(button(s, "Form1.Image1"), Qt::LeftButton);
    });
    EXPECT_EQ(answer, "1");
    EXPECT_EQ(settings.text(u"_xnowuser").trimmed(), "clerk");
    EXPECT_EQ(settings.number(u"_xsmmark"), 0);
    // The right of 03.02 has passed from its USERITEM row into row 3, column 2.
    EXPECT_EQ(std::get<QString>(settings.value(u"_xur").toTable()->cell(3, 2)), "1011111111");
}

TEST_F(LoginScreenTest, GivingUpAfterAFailedAttemptCarriesNoLoginValue)
{
    const QString answer = run([](LoginScreen& s) {
        type(s, "nobody", "pw");
        QTest::mouseClick(button(s, "Form1.cmdlogin"), Qt::LeftButton);
        QTest::mouseClick(button(s, "Form1.cmdcancel"), Qt::LeftButton);
    });
    // The answer is "0" for a login given up and "1" for one that succeeded.
    EXPECT_EQ(answer, "0");
    EXPECT_EQ(messages.boxTexts(), QStringList{"密碼不符,請重新輸入"});
    EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
    // The id typed in the failed attempt must not be left behind as the current user.
    EXPECT_EQ(settings.text(u"_xnowuser"), "");
}

} // namespace
} // namespace deruriro::shell
