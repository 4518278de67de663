// The help file as the editor keeps it: loaded into the run whole (either memo form of the files
// sites bring), written back whole so the help bar reads what was saved, never over a file another
// workstation wrote since; the topic search; and the print, one output run per help number.
#include "unreached/help_print.h"
#include "unreached/help_topics.h"

#include "framework/help_table.h"
#include "framework/help_table_file.h"
#include "output/output_fixture.h"
#include "platform/db/data_session.h"
#include "platform/db/dbase_file.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using framework::testing::HelpRow;

// Follows the help file on its round trip: `loadHelpTable` brings it into a work table and returns
// a stamp of the file, the views read and edit that table, and `saveHelpTable` writes it back only
// while the file still matches the stamp. The stamp therefore has to come from the load before the
// edit. The same loaded table feeds the topic search and the print. The help bar's own lookup,
// `lookUpHelpTopic`, reads the file rather than the database and so proves what a save left on
// disk.
class HelpTopicsTest : public output::testing::OutputTest {
protected:
    HelpTopicsTest()
    {
        QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/rphelpzv.json"), folder.file(u"rpt/rphelpzv.json"_qs));
    }

    QString helpFile() const { return folder.file(u"helpzv.dbf"_qs); }
    // Table and memo are written as a pair, because the long texts live in the memo file. Opening
    // with WriteOnly empties an existing file, so a second call replaces the first one's content
    // entirely.
    void writeHelpFile(const std::vector<HelpRow>& rows, bool binaryBlocks = false)
    {
        const framework::testing::HelpTableFile f = framework::testing::helpTableFile(rows, binaryBlocks);
        for (const auto& [name, bytes] : {std::pair(u"helpzv.dbf"_qs, f.table), std::pair(u"helpzv.fpt"_qs, f.memo)}) {
            QFile out(folder.file(name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
    }
    QStringList column(const QString& view, const char* field, const QString& pKeyvalue = {})
    {
        db::DataSession session(*db);
        // The search view takes its filter from the session, so the key is set before the view is
        // opened. With "B" only B2 is listed.
        session.pKeyvalue = pKeyvalue;
        auto rows = session.open(view, db::Buffering::Row);
        // EXPECT is used because an ASSERT cannot return from a function with a result. The loop
        // tests `rows` again, so a failed open gives an empty list.
        EXPECT_TRUE(rows.ok()) << (rows ? "" : rows.error().message.toStdString());
        QStringList out;
        for (int r = 0; rows && r < (*rows)->rowCount(); ++r)
            out << (*rows)->valueAt(r, (*rows)->fieldIndex(QString::fromLatin1(field))).toText();
        return out;
    }
    // Changes one topic's text through the editor's view, as a save would.
    void changeDetails(const QString& helpno, const QString& details)
    {
        db::DataSession session(*db);
        db::RowSet& rows = **session.open(kHelpView, db::Buffering::Row);
        // `setValue` takes no row number and writes the current row, so the topic's row has to be
        // made current first.
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.valueAt(r, rows.fieldIndex("helpno")).toText() == helpno)
                rows.goTo(r);
        ASSERT_TRUE(rows.setValue("details", db::Value::character(details)).ok());
        auto tx = db->begin();
        ASSERT_TRUE(rows.write(*tx, db::WriteMode::Unforced).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    static QString longText(const QString& word, int lines)
    {
        // The lines are joined without a break after the last, so the text has exactly `lines`
        // lines: 3 gives "一 1", "一 2", "一 3".
        QStringList all;
        for (int i = 1; i <= lines; ++i)
            all << u"%1 %2"_qs.arg(word).arg(i);
        return all.join(u"\r\n"_qs);
    }

    // B2 stands before A1, so a view listing A1 first must have sorted them. The last flag marks
    // C3 as a deleted record, which the views and the saved file must leave out.
    const std::vector<HelpRow> topics{{u"B2"_qs, u"請假單說明"_qs, u"假別與時數\r\n第二行"_qs, 2},
                                      {u"A1"_qs, u"出勤資料"_qs, u"出勤"_qs, 1},
                                      {u"C3"_qs, u"已刪除"_qs, u"x"_qs, 3, true}};
};

TEST_F(HelpTopicsTest, EitherMemoFormLoadsIntoTheRunWithItsViews)
{
    // Both passes use the same database, so the second load also shows that loading replaces the
    // table's rows: two topics are listed again, not four.
    for (const bool binaryBlocks : {false, true}) {
        writeHelpFile(topics, binaryBlocks);
        const db::Result<HelpFileStamp> loaded = loadHelpTable(*db, helpFile());
        ASSERT_TRUE(loaded.ok()) << loaded.error().message.toStdString();
        EXPECT_TRUE(loaded->digest.has_value());
        EXPECT_EQ(column(kHelpView, "helpno"), (QStringList{"A1", "B2"})) << binaryBlocks;
        EXPECT_EQ(column(kHelpView, "details"), (QStringList{u"出勤"_qs, u"假別與時數\r\n第二行"_qs}));
        EXPECT_EQ(column(kHelpSearchView, "topic", u"B"_qs), QStringList{u"請假單說明"_qs});
        // The file's own widths stay; nothing is added to a file that has the four fields.
        EXPECT_EQ(db->table(db->workContainer(), kHelpTable)->fields.size(), 4u);
    }
}

TEST_F(HelpTopicsTest, AFileLackingFieldsGetsThemAndNoFileGivesAnEmptyTable)
{
    ASSERT_TRUE(db::writeDbf(helpFile(), {{u"helpno"_qs, 'C', 10, 0}, {u"topic"_qs, 'C', 40, 0}},
                             {{db::Value::character(u"A1"_qs), db::Value::character(u"出勤"_qs)}})
                    .ok());
    ASSERT_TRUE(loadHelpTable(*db, helpFile()).ok());
    const db::TableDef* table = db->table(db->workContainer(), kHelpTable);
    QStringList names;
    for (const db::FieldDef& f : table->fields)
        names << f.name;
    // The file's own two fields keep their places and the missing ones follow them.
    EXPECT_EQ(names, (QStringList{"helpno", "topic", "context", "details"}));

    QFile::remove(helpFile());
    // The table still holds A1 from the load above. Loading without a file succeeds, empties it
    // and returns a stamp without a digest.
    const db::Result<HelpFileStamp> none = loadHelpTable(*db, helpFile());
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->digest.has_value());
    EXPECT_TRUE(column(kHelpView, "helpno").isEmpty());
}

TEST_F(HelpTopicsTest, ASaveWritesTheFileWholeAndTheHelpBarShowsIt)
{
    writeHelpFile(topics, true);
    HelpFileStamp stamp = *loadHelpTable(*db, helpFile());
    changeDetails(u"B2"_qs, u"新的說明"_qs);
    const db::Result<HelpSaveStatus> saved = saveHelpTable(*db, helpFile(), stamp);
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    EXPECT_EQ(*saved, HelpSaveStatus::Written);
    // A save moves the stamp on to the file it has just written. Otherwise the editor's next save
    // would take its own file for a foreign one.
    EXPECT_EQ(stamp, stampHelpFile(helpFile()));
    const framework::HelpLookup shown = framework::lookUpHelpTopic(helpFile(), u"B2"_qs);
    ASSERT_EQ(shown.status, framework::HelpLookupStatus::Found);
    EXPECT_EQ(shown.topic.details, u"新的說明"_qs);
    EXPECT_EQ(framework::lookUpHelpTopic(helpFile(), u"A1"_qs).topic.details, u"出勤"_qs);
    // The deleted record does not come back to life when the file is rewritten.
    EXPECT_EQ(framework::lookUpHelpTopic(helpFile(), u"C3"_qs).status, framework::HelpLookupStatus::NotFound);

    // With no file at all, the first save makes it.
    QFile::remove(helpFile());
    QFile::remove(folder.file(u"helpzv.fpt"_qs));
    stamp = *loadHelpTable(*db, helpFile());
    // The table is empty here, so the row is inserted directly; `changeDetails` can only alter a
    // topic that exists.
    auto tx = db->begin();
    auto insert = db->prepareInsert(db->workContainer(), kHelpTable, {u"helpno"_qs, u"details"_qs});
    ASSERT_TRUE(insert->insert(*tx, std::vector{db::Value::character(u"N1"_qs), db::Value::character(u"第一則"_qs)}).ok());
    ASSERT_TRUE(tx->commit().ok());
    // The stamp has no digest and there is still no file, so the two agree and the save goes
    // through.
    ASSERT_EQ(*saveHelpTable(*db, helpFile(), stamp), HelpSaveStatus::Written);
    EXPECT_EQ(framework::lookUpHelpTopic(helpFile(), u"N1"_qs).topic.details, u"第一則"_qs);
}

TEST_F(HelpTopicsTest, AFileAnotherWorkstationWroteIsNeverOverwritten)
{
    writeHelpFile(topics);
    HelpFileStamp stamp = *loadHelpTable(*db, helpFile());
    // `saveHelpTable` can change the stamp it is given, so a copy is kept for the comparison after
    // the refusal.
    const HelpFileStamp loaded = stamp;
    // This stands for the other workstation: the same topic number with another text, written
    // after the load, so the file no longer fits the stamp.
    writeHelpFile({{u"A1"_qs, u"出勤資料"_qs, u"另一台寫的"_qs, 1}});
    changeDetails(u"A1"_qs, u"這裡改的"_qs);
    const db::Result<HelpSaveStatus> saved = saveHelpTable(*db, helpFile(), stamp);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(*saved, HelpSaveStatus::ChangedElsewhere);
    // A refusal is a normal result, not an error, and leaves the stamp as it was. Taking on the
    // new file's stamp would let the next save overwrite the other workstation's text.
    EXPECT_EQ(stamp, loaded);
    EXPECT_EQ(framework::lookUpHelpTopic(helpFile(), u"A1"_qs).topic.details, u"另一台寫的"_qs);
}

TEST_F(HelpTopicsTest, TheTopicSearchListsTheTopicsHoldingTheTextInBig5Order)
{
    writeHelpFile({{u"A1"_qs, u"請假單說明"_qs, {}, 1}, {u"A2"_qs, u"出勤請假"_qs, {}, 2}, {u"A3"_qs, u"排班"_qs, {}, 3}});
    ASSERT_TRUE(loadHelpTable(*db, helpFile()).ok());
    // Each search fills the work table FOUND, which is dropped afterwards so that the next call
    // can use the name again. The blanks around "  請假  " play no part in the match.
    const auto found = [&](const QString& typed) {
        EXPECT_TRUE(searchHelpTopics(*db, u"FOUND"_qs, typed).ok());
        QStringList numbers;
        db::Rows rows = db::Select(*db, db->workContainer(), u"FOUND"_qs).fields({u"helpno"_qs}).rows();
        for (const db::Row& row : rows)
            numbers << row.text(0);
        (void)db->dropTable(db->workContainer(), u"FOUND"_qs);
        return numbers;
    };
    // 出 sorts before 請 in Big5.
    EXPECT_EQ(found(u"  請假  "_qs), (QStringList{"A2", "A1"}));
    EXPECT_EQ(found(u"排班"_qs), QStringList{"A3"});
    EXPECT_TRUE(found(u"加班"_qs).isEmpty());
}

TEST_F(HelpTopicsTest, ATextIsPrintedInLinesCutAtCharacterBoundaries)
{
    // Widths count a Chinese character as two columns. At width 4, "a出" takes 3 and 勤 would make
    // 5, so the line ends one column short; "勤資" then fills 4 exactly. An empty text still gives
    // one empty line, while a break at the very end adds none.
    const struct {
        QString text;
        int width;
        QStringList lines;
    } cases[] = {
        {u""_qs, 10, {u""_qs}},
        {u"ab\r\ncd\n\nef\r\n"_qs, 10, {u"ab"_qs, u"cd"_qs, u""_qs, u"ef"_qs}},
        {u"abcdefghijkl"_qs, 5, {u"abcde"_qs, u"fghij"_qs, u"kl"_qs}},
        {u"a出勤資料"_qs, 4, {u"a出"_qs, u"勤資"_qs, u"料"_qs}}, // never half a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpTextLines(c.text, c.width), c.lines) << c.text.toStdString();
}

TEST_F(HelpTopicsTest, EveryHelpNumberOfTheRangeIsAnOutputRunOfItsOwn)
{
    // Three topics of four pages each (a page holds 44 lines), and one outside the range.
    writeHelpFile({{u"H1"_qs, u"一"_qs, longText(u"一"_qs, 170), 1},
                   {u"H2"_qs, u"二"_qs, longText(u"二"_qs, 170), 2},
                   {u"H3"_qs, u"三"_qs, longText(u"三"_qs, 170), 3},
                   {u"H4"_qs, u"四"_qs, u"短"_qs, 4}});
    ASSERT_TRUE(loadHelpTable(*db, helpFile()).ok());

    // The result says whether anything was printed. This run shows up in the recorded preview
    // windows; the later ones, with 1 as their first setting, go to the PDF file.
    ASSERT_TRUE(*printHelpTopics(context, u"H1"_qs, u"H3"_qs, {3, 0, 0, {}}));
    EXPECT_EQ(screens.windowLayouts, (QStringList{"rphelpzv", "rphelpzv", "rphelpzv"}));
    // 170 lines at 44 a page fill three pages (132 lines) and leave 38 for a fourth.
    EXPECT_EQ(screens.windowPages, (std::vector<int>{4, 4, 4}));

    // Printed with the pages 2 to 3, each run prints two pages (the file holds the last run).
    ASSERT_TRUE(*printHelpTopics(context, u"H1"_qs, u"H3"_qs, {1, 2, 3, {}}));
    EXPECT_EQ(output::testing::pdfPages(printed()), 2);

    // A range that holds no topic prints nothing.
    QFile::remove(printed());
    // The bounds are reversed, so no number is both from H3 on and up to H1, although the topics
    // themselves are loaded.
    EXPECT_FALSE(*printHelpTopics(context, u"H3"_qs, u"H1"_qs, {1, 0, 0, {}}));
    EXPECT_FALSE(QFile::exists(printed()));
    // Every work table a print makes must be gone after it, also after the run that found nothing.
    // RPWORK and the loaded help table are the two allowed to stay.
    QStringList left = *db->tableNames(db->workContainer());
    left.removeAll(u"RPWORK"_qs);
    left.removeAll(kHelpTable);
    EXPECT_TRUE(left.isEmpty()) << left.join(u',').toStdString();
}

} // namespace
} // namespace deruriro::unreached
