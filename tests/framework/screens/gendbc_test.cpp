// The maintenance panel's own runs on toy targets: the key forms, the help table spared by "ZAP",
// the "#" command on the table named exactly, the open-table refusal, the progress text, and the
// structure update that always backs up before the rebuild.
#include "core/scripted_messages.h"
#include "support/english_texts.h"
#include "framework/maintenance.h"
#include "framework/screens/gendbc.h"
#include "framework/screens/get_key.h"
#include "framework/screens/text_inputs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <optional>

#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

// Writes down the calls that would change a table as lines of text in the order they arrive, so a
// test can compare a whole run with a list of strings. The calls that return a status succeed,
// apart from reindex on the table named in failOn.
class ToyTarget final : public MaintenanceTarget {
public:
    explicit ToyTarget(QStringList tables) : tables_(std::move(tables)) {}
    QString database() const override { return u"TOY"_qs; }
    QStringList tables() const override { return tables_; }
    bool anyTableOpen() const override { return open; }
    db::Status pack(const QString& t) override { return log(u"pack "_qs + t); }
    db::Status empty(const QString& t) override { return log(u"empty "_qs + t); }
    db::Status reindex(const QString& t) override
    {
        // Returns before log is reached, so a refused re-index leaves no line in calls.
        if (t == failOn)
            return db::Error{db::ErrorKind::Busy, u"鎖定中"_qs};
        return log(u"reindex "_qs + t);
    }
    std::optional<QString> runCommand(const QString& command, const QString& table) override
    {
        // Appends to calls directly because log returns a db::Status and this method an optional
        // text. With no table given the line ends in a blank, as in "run use a on ".
        calls << u"run "_qs + command + u" on "_qs + table;
        return {};
    }
    db::Status backupData() override { return log(u"backup"_qs); }
    db::Status rebuild() override { return log(u"rebuild"_qs); }
    db::Status reload(const QString& t, const QString& source) override { return log(u"reload "_qs + t + u" from "_qs + source); }

    db::Status log(const QString& call)
    {
        calls << call;
        return {};
    }
    QStringList tables_;
    QStringList calls;
    bool open = false;
    QString failOn;
};

// The panel is handed the addresses of target and messages, so both are declared before it:
// members are destroyed in reverse order, and the panel goes first.
struct Panel {
    explicit Panel(QStringList tables) : target(std::move(tables))
    {
        panel.setTarget(&target, &messages);
        panel.resize(500, 300);
    }
    // Puts the key in the box and calls runMaintenance itself, so no button or shown window is
    // needed.
    void run(const QString& key)
    {
        panel.keyBox()->textBox()->setText(key);
        panel.runMaintenance();
    }
    ToyTarget target;
    core::ScriptedMessages messages;
    Gendbc panel;
};

TEST(KeyForms, TheKeyBoxReadsAsTheMaintenanceRunTakesIt)
{
    using F = MaintenanceKey::Form;
    // The rows pin the edges of the reading: outer blanks are dropped, "@quit" matches in either
    // case but keeps its spelling in command, "zap" in small letters is plain, and "#SALES"
    // without an "@" is plain with an empty table name.
    struct Case {
        const char* box;
        F form;
        const char* table;
        const char* command;
    } cases[] = {
        {"  @QUIT  ", F::Quit, "", "QUIT"},
        {"@quit", F::Quit, "", "quit"},
        {"@use sales", F::Command, "", "use sales"},
        {"ZAP", F::Zap, "", ""},
        {"zap", F::Plain, "", ""},
        {"DEMO   ", F::Demo, "", ""},
        {"#SALES@replace all x with 1", F::TableCommand, "SALES", "replace all x with 1"},
        {"#SALES", F::Plain, "", ""},
        {"BAK\\", F::Plain, "", ""},
    };
    for (const Case& c : cases) {
        const MaintenanceKey k = maintenanceKey(QString::fromUtf8(c.box));
        EXPECT_EQ(k.form, c.form) << c.box;
        EXPECT_EQ(k.table, QString::fromUtf8(c.table)) << c.box;
        EXPECT_EQ(k.command, QString::fromUtf8(c.command)) << c.box;
    }
}

TEST(ProgressText, RightAlignedInFourBeforeThePercentSign)
{
    EXPECT_EQ(progressText(1, 10), u"  10%"_qs);
    EXPECT_EQ(progressText(5, 10), u"  50%"_qs);
    EXPECT_EQ(progressText(10, 10), u" 100%"_qs);
    // 21 of 92 is 22.8 percent, so 22 shows that the fraction is cut off and not rounded.
    EXPECT_EQ(progressText(21, 92), u"  22%"_qs);
    EXPECT_EQ(progressText(1, 3), u"  33%"_qs);
    // The width is cut the same way: 400 * 1 / 3 is 133.3, giving 133.
    EXPECT_EQ(progressWidth(400, 1, 3), 133);
}

TEST(PanelRun, TenTablesShowTenAfterTheFirstAndEveryTableIsPackedThenReindexed)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << u"T%1"_qs.arg(i);
    Panel p(names);
    QStringList shown;
    // textChanged fires when the text really changes, so shown holds the successive texts without
    // repeats. It is connected before the run to catch the first one.
    QObject::connect(p.panel.percentBox(), &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
    QSignalSpy finished(&p.panel, &Gendbc::finished);
    p.run(u"BAK\\"_qs);
    ASSERT_GE(shown.size(), 10);
    EXPECT_EQ(shown.first(), u"  10%"_qs);
    EXPECT_EQ(shown.last(), u" 100%"_qs);
    // Ten tables with two calls each make 20. The first two lines show that a table is re-indexed
    // right after its own pack, before the next table is packed.
    EXPECT_EQ(p.target.calls.size(), 20);
    EXPECT_EQ(p.target.calls.mid(0, 2), (QStringList{u"pack T1"_qs, u"reindex T1"_qs}));
    EXPECT_EQ(p.messages.boxTexts(), QStringList{u"資料索引完成"_qs});
    EXPECT_EQ(finished.count(), 1);
}

TEST(PanelRun, ZapSparesTheHelpTableAndHashRunsOnTheExactNameOnly)
{
    // Two names that differ in case alone let the "#" run below prove that it matches the name
    // exactly.
    Panel p({u"HELPZV"_qs, u"SALES"_qs, u"sales"_qs});
    p.run(u"ZAP"_qs);
    EXPECT_FALSE(p.target.calls.contains(u"empty HELPZV"_qs));
    EXPECT_TRUE(p.target.calls.contains(u"empty SALES"_qs));
    EXPECT_TRUE(p.target.calls.contains(u"empty sales"_qs));

    // The target gathers calls over several runs, so the list is emptied before the next key.
    p.target.calls.clear();
    p.run(u"#SALES@replace all a with 1"_qs);
    EXPECT_EQ(p.target.calls.filter(u"run "_qs), QStringList{u"run replace all a with 1 on SALES"_qs});

    p.target.calls.clear();
    p.run(u"#SALES"_qs);
    EXPECT_TRUE(p.target.calls.filter(u"run "_qs).isEmpty());
    // Three tables times two calls; the help table is not spared here, as it is by "ZAP".
    EXPECT_EQ(p.target.calls.size(), 6); // packed and re-indexed as usual
}

TEST(PanelRun, CommandKeysTouchNoTableAndKeepThePanel)
{
    Panel p({u"A"_qs, u"B"_qs});
    QSignalSpy finished(&p.panel, &Gendbc::finished);
    for (const char* quit : {"@QUIT", "@quit"})
        p.run(QString::fromLatin1(quit));
    p.run(u"@use a"_qs);
    // One line in total after three keys: the quit keys reached nothing in the target, and the "@"
    // command ran once with an empty table name and no packing around it.
    EXPECT_EQ(p.target.calls, QStringList{u"run use a on "_qs});
    EXPECT_EQ(p.messages.boxTexts(),
              (QStringList{u"結束資料維護"_qs, u"結束資料維護"_qs, u"完成use a指令,請繼續<@QUIT結束>"_qs}));
    EXPECT_EQ(p.panel.keyBox()->textBox()->text(), u"@use a"_qs);
    EXPECT_EQ(finished.count(), 0);
}

TEST(PanelRun, AnOpenTableRefusesBothRunsAndALockedTableStopsTheWalk)
{
    Panel p({u"A"_qs, u"B"_qs});
    p.target.open = true;
    p.run(u"BAK\\"_qs);
    p.panel.runStructureUpdate();
    EXPECT_TRUE(p.target.calls.isEmpty());
    // The list constructor repeats one text twice, one refusal for each of the two runs.
    EXPECT_EQ(p.messages.boxTexts(), (QStringList(2, u"本系統目前有使用使用中,請使用者離線後,再執行"_qs)));

    p.target.open = false;
    p.target.failOn = u"A"_qs;
    // Drops the two refusals so that the count below belongs to the next run alone.
    p.messages.reset();
    QSignalSpy finished(&p.panel, &Gendbc::finished);
    p.run(u"BAK\\"_qs);
    // Pack of A was logged, its re-index failed without a line, and B was not reached. The box
    // names the table that stopped the walk, and finished stays silent.
    EXPECT_EQ(p.target.calls, QStringList{u"pack A"_qs});
    ASSERT_EQ(p.messages.boxTexts().size(), 1);
    EXPECT_TRUE(p.messages.boxTexts()[0].contains(u"A"_qs));
    EXPECT_EQ(finished.count(), 0);
}

TEST(PanelRun, DemoAsksForEveryTableAndTheStructureUpdateBacksUpWhateverTheKey)
{
    Panel p({u"A"_qs, u"B"_qs});
    p.run(u"DEMO"_qs);
    EXPECT_EQ(p.messages.boxTexts().count(u"範例資料產生"_qs), 2);
    EXPECT_EQ(p.target.calls.filter(u"empty"_qs).size(), 0);

    p.target.calls.clear();
    p.panel.keyBox()->textBox()->setText(u"old\\"_qs);
    // The key box holds a folder here, and the backup still comes first; the same text then
    // reaches reload as its source.
    p.panel.runStructureUpdate();
    EXPECT_EQ(p.target.calls.mid(0, 3),
              (QStringList{u"backup"_qs, u"rebuild"_qs, u"reload A from old\\"_qs}));
    EXPECT_EQ(p.messages.boxTexts().last(), u"資料結構更新完成"_qs);
}

TEST(PanelTexts, EnglishModeGivesTheEnglishTwins)
{
    // emplace destroys the held object before it builds the next, so the two language settings do
    // not overlap. setTexts is called again after the switch to choose the captions anew.
    std::optional<deruriro::testing::EnglishTexts> language;
    language.emplace(true);
    Gendbc panel;
    panel.setTexts();
    EXPECT_EQ(panel.maintainButton()->text(), u"Maintain"_qs);
    EXPECT_EQ(panel.updateButton()->text(), u"Data update"_qs);
    EXPECT_EQ(panel.exitButton()->text(), u"Quit"_qs);
    EXPECT_EQ(panel.keyBox()->caption(), u"Temp path"_qs);
    language.emplace(false);
    panel.setTexts();
    EXPECT_EQ(panel.keyBox()->caption(), u"暫存目錄"_qs);
    // The key box starts as "BAK\" followed by 60 blanks, 64 characters in all, and setTexts
    // leaves that text in place.
    EXPECT_EQ(panel.keyBox()->textBox()->text(), u"BAK\\"_qs + QString(60, u' '));
}

} // namespace
} // namespace deruriro::framework
