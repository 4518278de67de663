#include "platform/os/launcher.h"
#include "support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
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

// Waits up to `limit` for a file the program writes.
bool appears(const QString& path, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(path)) {
        if (clock.elapsed() > limit.count())
            return false;
        QThread::msleep(20);
    }
    return true;
}

TEST(ProcessLauncher, StartReturnsWhileTheProgramRunsOn)
{
    deruriro::testing::TempFolder folder;
    // It goes on only once the test has seen start return, so a start that waited would never
    // come back before the program's own limit and leave no out.txt.
    script(folder, "tool", "i=0; while [ ! -f go ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                           "[ -f go ] && printf '%s|' \"$@\" > out.txt");
    ProcessLauncher launcher;
    const LaunchResult r = launcher.start({"tool", {"a b", "x;y"}, folder.path()});
    ASSERT_EQ(r.status, LaunchStatus::Started) << r.detail.toStdString();
    folder.write("go", "");
    ASSERT_TRUE(appears(folder.file("out.txt"), 10s));
    QThread::msleep(50); // the write may still be under way
    QFile out(folder.file("out.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), "a b|x;y|");
}

TEST(ProcessLauncher, StartSaysWhatCouldNotBeStarted)
{
    deruriro::testing::TempFolder folder;
    ProcessLauncher launcher;
    EXPECT_EQ(launcher.start({"no-such-program-here", {}, folder.path()}).status, LaunchStatus::NotStarted);
    const QString notExecutable = folder.write("plain", "#!/bin/sh\n");
    EXPECT_EQ(launcher.start({notExecutable, {}, folder.path()}).status, LaunchStatus::NotStarted);
    script(folder, "tool", "exit 0");
    EXPECT_EQ(launcher.start({"tool", {}, folder.file("missing")}).status, LaunchStatus::NotStarted);
    EXPECT_EQ(launcher.start({" ", {}, folder.path()}).status, LaunchStatus::NotStarted);
}

// A launcher written before programs could be started without waiting refuses, never waits.
TEST(Launcher, StartIsRefusedByALauncherThatOnlyWaits)
{
    class WaitsOnly : public Launcher {
    public:
        int runs = 0;
        LaunchResult runAndWait(const LaunchRequest&) override
        {
            ++runs;
            return {LaunchStatus::Finished, 0, {}};
        }
    } launcher;
    const LaunchResult r = launcher.start({"calc", {}, {}});
    EXPECT_EQ(r.status, LaunchStatus::NotStarted);
    EXPECT_FALSE(r.detail.isEmpty());
    EXPECT_EQ(launcher.runs, 0);
}

} // namespace
} // namespace deruriro::os
