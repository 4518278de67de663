// The transfer files' names and where they go: the path joined to the name as typed.
#include "unreached/transfer_files.h"

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

TEST(TransferFiles, NamesAndTargets)
{
    EXPECT_EQ(transferFileName(QDate(2024, 3, 15), 1), u"240315B1.DBF"_qs);
    EXPECT_EQ(transferFileName(QDate(2001, 12, 1), 5), u"011201B5.DBF"_qs);
    const struct {
        const char* typed;
        const char* target;
    } cases[] = {
        {"C:\\TEMP", "C:/TEMP240315B1.DBF"},       // no separator added
        {"  C:\\TEMP\\  ", "C:/TEMP/240315B1.DBF"}, // trimmed, backslashes read as separators
        {"/tmp/out/", "/tmp/out/240315B1.DBF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transferTarget(QString::fromUtf8(c.typed), u"240315B1.DBF"_qs), QString::fromUtf8(c.target)) << c.typed;
    EXPECT_EQ(defaultTransferFolder(u"/tmp/run"_qs), u"/tmp/run/"_qs);
    EXPECT_EQ(defaultTransferFolder(u"/tmp/run/"_qs), u"/tmp/run/"_qs);
}

} // namespace
} // namespace deruriro::unreached
