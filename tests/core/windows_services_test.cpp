// What the Windows calls become here: the system's name, and the fax sequence without a fax service.
#include "core/fax.h"
#include "core/scripted_messages.h"
#include "core/windows_services.h"

#include <QRegularExpression>

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

TEST(GetOS, NamesTheSystemAndItsWidth)
{
    struct Case { QString kernel; QString cpu; QString name; };
    // The width comes from the processor name and the system from the kernel name. An unknown
    // kernel still shows its width, as freebsd does, but if either name is empty the answer is
    // "(Unknown)" alone.
    const Case cases[] = {
        {u"linux"_qs, u"x86_64"_qs, u"LINUX (64-bit)"_qs},
        {u"linux"_qs, u"arm64"_qs, u"LINUX (64-bit)"_qs},
        {u"linux"_qs, u"s390x"_qs, u"LINUX (64-bit)"_qs},
        {u"linux"_qs, u"i386"_qs, u"LINUX (32-bit)"_qs},
        {u"linux"_qs, u"arm"_qs, u"LINUX (32-bit)"_qs},
        {u"freebsd"_qs, u"x86_64"_qs, u"(Unknown) (64-bit)"_qs},
        {u""_qs, u"x86_64"_qs, u"(Unknown)"_qs},
        {u"linux"_qs, u""_qs, u"(Unknown)"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(osName(c.kernel, c.cpu), c.name) << c.kernel.toStdString() << " " << c.cpu.toStdString();
    // The real answer depends on the machine, so only its form is checked. It has to start with
    // LINUX, so this test passes only there.
    EXPECT_TRUE(QRegularExpression(u"^LINUX \\((32|64)-bit\\)$"_qs).match(getOS()).hasMatch()) << getOS().toStdString();
}

// A fax service that works, to show what the sequence does with its answers.
class WorkingFax : public FaxService {
public:
    db::Status connect(const QString& server) override
    {
        calls << u"connect "_qs + server;
        return {};
    }
    db::Status createDocument(const QString& path) override
    {
        calls << u"document "_qs + path;
        return {};
    }
    db::Result<qint64> send(const FaxRecipient& r) override
    {
        // Empty fields keep their place in the joined text, so a recipient without sender details
        // ends in two bars.
        calls << QStringList{u"send"_qs, r.name, r.number, r.senderName, r.senderNumber}.join(u'|');
        // A number unlike any step result, so that njobno() can be seen to return the service's
        // job number.
        return 42;
    }
    void disconnect() override { calls << u"disconnect"_qs; }
    QStringList calls;
};

TEST(FaxSequence, WithoutAFaxServiceEveryStepFailsWithItsStatus)
{
    NoFaxService none;
    ScriptedMessages messages;
    FaxSequence fax(none, messages, u"PC01"_qs);
    // Each step reports its own number, negative on failure: -1 for connecting, -2 for the
    // document, -3 for sending. The working service further down gives 1, 2 and 3.
    EXPECT_EQ(fax.MSFaxon(), -1);
    ASSERT_TRUE(fax.lastFailure().has_value());
    EXPECT_EQ(fax.lastFailure()->message, u"未設定傳真服務"_qs);
    EXPECT_EQ(fax.MSFaxSetdoc(u"/tmp/a.pdf"_qs), -2);
    EXPECT_EQ(fax.MSFaxsend({u"王小明"_qs, u"02-12345678"_qs}), -3);
    // npassokmark() holds the result of the last step, here the failed send.
    EXPECT_EQ(fax.npassokmark(), -3);
    fax.MSFaxoff();
    EXPECT_TRUE(messages.boxes().isEmpty()); // the service's failures show nothing
}

TEST(FaxSequence, ItsOwnChecksComeBeforeTheService)
{
    for (const bool english : {false, true}) {
        const deruriro::testing::EnglishTexts language(english);
        WorkingFax service;
        ScriptedMessages messages;
        FaxSequence fax(service, messages, u"PC01"_qs);
        // No connection was made first, yet the blank path is answered with the sequence's own
        // message, so the check does not depend on an earlier step. The empty call list below
        // shows that the service was not asked.
        EXPECT_EQ(fax.MSFaxSetdoc(u"  "_qs), -2);
        EXPECT_EQ(fax.MSFaxsend({u"王小明"_qs}), -3); // the recipient's name alone
        EXPECT_EQ(fax.npassokmark(), -3);
        EXPECT_TRUE(service.calls.isEmpty());
        // Chinese only, in either language.
        EXPECT_EQ(messages.boxTexts(), (QStringList{u"未設定傳真文件檔!"_qs, u"未設定傳真號碼!"_qs}));
        EXPECT_EQ(messages.boxes().front().kind, MessageKind::Stop);

        NoFaxService none;
        ScriptedMessages unseen;
        FaxSequence without(none, unseen, u"PC01"_qs);
        // Both the number and the service are missing here. The box about the number shows which
        // check comes first, since a failing service shows none.
        EXPECT_EQ(without.MSFaxsend({}), -3);
        EXPECT_EQ(unseen.boxTexts(), QStringList{u"未設定傳真號碼!"_qs});
    }
}

TEST(FaxSequence, AWorkingServiceIsDrivenInOrder)
{
    WorkingFax service;
    ScriptedMessages messages;
    // Only the part before the first blank is used as the server name, so "PC01 # mary" connects
    // to PC01.
    FaxSequence fax(service, messages, u"PC01 # mary"_qs);
    EXPECT_EQ(fax.MSFaxon(), 1);                      // this computer by default
    EXPECT_EQ(fax.MSFaxon(u"FAXSRV backup"_qs), 1);   // the first word of the name
    EXPECT_EQ(fax.MSFaxSetdoc(u"/tmp/a.pdf"_qs), 2);
    EXPECT_EQ(fax.MSFaxsend({u"王小明"_qs, u"02-12345678"_qs}), 3);
    EXPECT_EQ(fax.njobno(), 42);
    fax.MSFaxoff();
    // The second MSFaxon() connects again without a disconnect in between; the only disconnect
    // comes from MSFaxoff().
    EXPECT_EQ(service.calls, (QStringList{u"connect PC01"_qs, u"connect FAXSRV"_qs, u"document /tmp/a.pdf"_qs,
                                          u"send|王小明|02-12345678||"_qs, u"disconnect"_qs}));
    EXPECT_FALSE(fax.lastFailure().has_value());
}

} // namespace
} // namespace deruriro::core
