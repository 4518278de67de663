#include "platform/os/launcher.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace deruriro::os {
namespace {

using namespace std::chrono_literals;

// A stand-in program: a shell script the test writes, run directly (the launcher never uses a shell).
QString script(const deruriro::testing::TempFolder& folder, const QString& name, const QByteArray& body)
{
    const QString path = folder.write(name, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

TEST(ProcessLauncher, RunsInTheWorkingFolderWithItsArgumentsAsGiven)
{
    deruriro::testing::TempFolder folder;
    script(folder, "dl", "printf '%s|' \"$@\" > out.txt");
    ProcessLauncher launcher;
    // A relative program name is found in the working folder; an argument with blanks and a
    // semicolon stays one argument.
    const LaunchResult r = launcher.runAndWait({"dl", {"a b", "x;rm -rf /"}, folder.path(), 10s});
    ASSERT_EQ(r.status, LaunchStatus::Finished) << r.detail.toStdString();
    EXPECT_EQ(r.exitCode, 0);
    QFile out(folder.file("out.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), "a b|x;rm -rf /|");
}

TEST(ProcessLauncher, ReportsExitCodesTimeoutsAndMissingPrograms)
{
    deruriro::testing::TempFolder folder;
    ProcessLauncher launcher;
    script(folder, "fails", "exit 3");
    EXPECT_EQ(launcher.runAndWait({"fails", {}, folder.path(), 10s}).exitCode, 3);

    script(folder, "hangs", "sleep 30");
    EXPECT_EQ(launcher.runAndWait({"hangs", {}, folder.path(), 200ms}).status, LaunchStatus::TimedOut);

    EXPECT_EQ(launcher.runAndWait({"no-such-program-here", {}, folder.path(), 1s}).status, LaunchStatus::NotStarted);
    EXPECT_EQ(launcher.runAndWait({"fails", {}, folder.file("missing"), 1s}).status, LaunchStatus::NotStarted);
    EXPECT_EQ(launcher.runAndWait({"", {}, folder.path(), 1s}).status, LaunchStatus::NotStarted);
}

} // namespace
} // namespace deruriro::os
