// The batch mail screen over the roster's small company: the query fills the grid, an address typed
// in the grid receives the mail while SALES keeps its own, the number's lookup refills its row, and
// closing drops the grid's work table.
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/screen_catalogue.h"
#include "modules/roster_fixture.h"
#include "modules/screens/batch_mail_screen.h"
#include "modules/screens/modules_screens.h"
#include "platform/os/launcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QTest>

namespace deruriro::modules::testing {
namespace {

// Drives the batch mail screen by simulated clicks and by edits on the grid's row set, then reads
// the outcome from the messages this transport kept. Returning no failure makes the screen carry
// on as after a delivered mail, without a network. The fixture registers the screens in the
// catalogue first, because the test opens the screen by name through it.
class Recording : public mail::SmtpTransport {
public:
    std::optional<mail::SendFailure> send(const mail::SmtpServer&, const mail::MailMessage& message) override
    {
        sent.push_back(message);
        return std::nullopt;
    }
    std::vector<mail::MailMessage> sent;
};

class BatchMailScreenTest : public RosterFixture {
protected:
    BatchMailScreenTest()
    {
        (void)environment.init(1, settings);
        // The user set here is the sender address the test later expects on the mail.
        settings.set(u"_xsmtpserver", u"smtp.example.com"_qs);
        settings.set(u"_xsmtpuser", u"office@example.com"_qs);
        registerScreens(host, catalogue);
        area.resize(1280, 800);
        area.show();
    }
    // This body runs before the members are destroyed, so screens waiting for deletion go while
    // the services and the area they were opened with still exist.
    ~BatchMailScreenTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void press(framework::StdScreen* s, const char* button)
    {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(s->object(QString::fromLatin1(button))), Qt::LeftButton);
    }

    // Members are built in declaration order and services and host take the earlier ones as
    // arguments, so the order must be kept.
    deruriro::testing::TempFolder programFolder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(nov(27), QTime(9, 41))};
    core::Environment environment{programFolder.path(), clock};
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{programFolder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{programFolder.path()};
    os::ProcessLauncher launcher;
    Recording transport;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher, transport};
    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, nullptr, &area, &pickWindows, &catalogue};
};

TEST_P(BatchMailScreenTest, AnAddressTypedInTheGridReceivesTheMailAndClosingDropsTheGrid)
{
    auto* s = qobject_cast<BatchMailScreen*>(catalogue.openMain(host, u"mailsales"_qs, {6, 21}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->caption(), u"員工整批郵件發送");
    // Taken with the screen already open, so the count includes the grid's work table; closing
    // must leave exactly one table fewer.
    const QStringList before = *db->tableNames(db->workContainer());
    press(s, "Form1.cmdquery");
    db::RowSet& rows = *s->gridRows();
    QStringList numbers;
    for (int p = 0; p < rows.rowCount(); ++p)
        numbers << rows.valueAt(p, rows.fieldIndex("salesno")).toText().trimmed();
    // The ranges start at the highest numbers: A1's second row, in D99 past the last department, is out.
    ASSERT_EQ(numbers.join(u','), u"1,A1,B2,C3,K0,L9,P7");
    // Positions count from 0, so this is A1, and the two setValue calls write to the row made
    // current here.
    rows.goTo(1);
    EXPECT_EQ(rows.value(u"salesno").toText().trimmed(), u"A1");
    require(rows.setValue(u"email", C(u"a1@example.com"_qs)));
    require(rows.setValue(u"sendmark", N(1)));
    press(s, "Form1.cmdmail");
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(transport.sent[0].to, QStringList{u"a1@example.com"_qs});
    EXPECT_EQ(transport.sent[0].from, u"office@example.com");
    EXPECT_EQ(rows.rowCount(), 1);
    // The qualifier is needed because the local rows hides the fixture's query method.
    EXPECT_EQ(this->rows(u"SELECT count(*) FROM RZ.SALES WHERE email <> ''"_qs)[0][0], u"0");

    // Deferred deletions wait for an event loop, which the test does not run, so they are sent by
    // hand before the tables are counted again.
    s->release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList after = *db->tableNames(db->workContainer());
    EXPECT_EQ(after.size(), before.size() - 1);
}

DERURIRO_ON_EVERY_ENGINE(BatchMailScreenTest);

} // namespace
} // namespace deruriro::modules::testing
