// The sealed password: it opens with its own key file only, a changed or clear text is refused,
// and the key file is the owner's alone.
#include "platform/mail/sealed_secret.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace deruriro::mail {
namespace {

TEST(SealedSecret, OpensWithItsOwnKeyOnly)
{
    deruriro::testing::TempFolder folder;
    const QString key = folder.file("config/deruriro/mail.key");
    // The test writes no key file itself, so this first seal has to make it. The second seal below
    // must reuse that key and not replace it, or the first sealed text would no longer open.
    const SecretResult sealed = sealSecret(u"p@ss 密碼"_qs, key);
    ASSERT_TRUE(sealed.ok) << sealed.detail.toStdString();
    EXPECT_TRUE(isSealed(sealed.value));
    EXPECT_FALSE(sealed.value.contains(u"p@ss"));
    // Masking leaves the group's and others' read and write bits, and the empty set means none of
    // them is granted.
    EXPECT_EQ(QFile::permissions(key) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                         | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Two seals of one secret differ (a fresh nonce each time) and both open.
    const SecretResult again = sealSecret(u"p@ss 密碼"_qs, key);
    EXPECT_NE(again.value, sealed.value);
    EXPECT_EQ(openSecret(sealed.value, key).value, "p@ss 密碼");
    EXPECT_EQ(openSecret(again.value, key).value, "p@ss 密碼");

    // The rows only name their key files. The pipe, the device link and the other key are made
    // after the table and before the loop, while missing.key is never made.
    const struct {
        const char* name;
        QString text;
        QString keyFile;
    } refused[] = {
        {"another key", sealed.value, folder.file("other.key")},
        {"no key file", sealed.value, folder.file("missing.key")},
        {"changed", sealed.value.left(sealed.value.size() - 4) + "AAA=", key},
        {"cut short", QLatin1String(kSealedPrefix) + "AAAA", key},
        {"a clear password", u"p@ss 密碼"_qs, key},
        // Outside the alphabet: damage, never passed over.
        {"a blank inside", sealed.value.left(20) + u' ' + sealed.value.mid(20), key},
        {"a line break inside", sealed.value.left(20) + u'\n' + sealed.value.mid(20), key},
        {"a star inside", sealed.value.left(20) + u'*' + sealed.value.mid(20), key},
        {"a Chinese character inside", sealed.value.left(20) + u"密"_qs + sealed.value.mid(20), key},
        {"the padding left off", sealed.value.endsWith(u'=') ? QString(sealed.value).remove(u'=') : sealed.value + u'=', key},
        {"a key file that is a pipe", sealed.value, folder.file("pipe.key")},
        {"a key file that is the zero device", sealed.value, folder.file("zero.key")},
    };
    // Opening a pipe that has no writer would normally block, and reading /dev/zero never reaches
    // an end. These two rows would hang the test if openSecret did not turn such files away before
    // reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("pipe.key")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_qs, folder.file("zero.key")));
    // This gives other.key a working key, so its row fails because the key is the wrong one and
    // not because the file is absent.
    ASSERT_TRUE(sealSecret(u"x"_qs, folder.file("other.key")).ok);
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const SecretResult opened = openSecret(r.text, r.keyFile);
        EXPECT_FALSE(opened.ok);
        // A refusal hands back no partial text, and its reason must not quote the password, even
        // in the row where the clear password was the input.
        EXPECT_TRUE(opened.value.isEmpty());
        EXPECT_FALSE(opened.detail.isEmpty());
        EXPECT_FALSE(opened.detail.contains(u"p@ss"));
    }
}

} // namespace
} // namespace deruriro::mail
