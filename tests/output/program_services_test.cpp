/*
 * Runs export programs through a script host and opens files through the desktop, checking what
 * each reports back. A program that works gives no value, and a failing one gives a message that
 * starts with its path and line. The opener gets its process starter as a function, so the test
 * sees the command without launching anything.
 */
#include "output/program_services.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

// The least a ScriptHost can be built on: empty marks, no settings, and message boxes answered
// with 1.
class NoServices : public script::ScriptServices {
public:
    QString getmark(int, int) const override { return {}; }
    QString get2mark(int, int) const override { return {}; }
    QString getNmark(const QString&, int, int) const override { return {}; }
    std::optional<QVariant> setting(const QString&) const override { return std::nullopt; }
    bool english() const override { return false; }
    int msgbox(const QString&) override { return 1; }
};

TEST(HostedExportPrograms, AFailingProgramSaysItsLine)
{
    deruriro::testing::TempFolder folder;
    NoServices services;
    script::ScriptHost host(services);
    HostedExportPrograms programs(host);
    const QString good = folder.write(u"ex_ok.js"_qs, "var n = 1 + 1;\n");
    const QString bad = folder.write(u"ex_bad.js"_qs, "var n = 1;\nmissing();\n");
    EXPECT_EQ(programs.run(good, {}), std::nullopt);
    const auto failure = programs.run(bad, {});
    ASSERT_TRUE(failure);
    // The call to an undefined function stands on the second line of the script, hence ":2: ".
    EXPECT_TRUE(failure->startsWith(bad + u":2: "_qs)) << failure->toStdString();
}

TEST(DesktopOpener, HandsTheFileToXdgOpenWithoutAShell)
{
    QStringList started;
    bool starts = true;
    DesktopOpener opener([&](const QString& program, const QStringList& arguments) {
        started << program << arguments;
        return starts;
    });
    EXPECT_TRUE(opener.open(u"/tmp/a b;rm x.csv"_qs));
    EXPECT_EQ(started, (QStringList{u"xdg-open"_qs, u"/tmp/a b;rm x.csv"_qs})) << "the file is one argument";
    // The lambda holds this flag by reference, so the same opener now meets a failing start and
    // must pass it on.
    starts = false;
    EXPECT_FALSE(opener.open(u"/tmp/a.csv"_qs));
}

} // namespace
} // namespace deruriro::output
