#include "schema/container_builder.h"
#include "schema/index_programs.h"
#include "schema/rebuild.h"
#include "schema/schema_parser.h"
#include "support/english_texts.h"
#include "support/test_engines.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace deruriro::schema {
namespace {

using db::Database;
using db::Value;
using testing::TestData;
using testing::TestEngine;

class RecordingStatus final : public StatusSink {
public:
    void show(const QString& text) override { texts << text; }
    QStringList texts;
};

db::ContainerDef parse(const char* text)
{
    ParseResult r = parseSchema(QString::fromUtf8(text));
    if (!r.ok())
        throw std::logic_error(r.errorText().toStdString());
    return r.container;
}

// The old structure: ITEMS still has `gone`, its `name` is wide, and there is no table EXTRA.
const char* kOld = R"(
container FX
table ITEMS
  code  C(6)
  name  C(10)
  qty   N(5,1)
  gone  C(4)
  tag itemsn: code
table NOTES
  noteno C(4)
  body   M
view ITEMS_V on ITEMS
  order code
  key code
  sends
)";

// The new one: `gone` dropped, `name` narrowed, `added` new, EXTRA new.
const char* kNew = R"(
container FX
table ITEMS
  code  C(6)
  name  C(4)
  qty   N(5,1)
  added D
  tag itemsn: code
table NOTES
  noteno C(4)
  body   M
table EXTRA
  x     C(2)
view ITEMS_V on ITEMS
  order code
  key code
  sends
)";

QStringList column(Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    if (!stmt)
        throw std::runtime_error(stmt.error().detail.toStdString());
    QStringList out;
    for (;;) {
        auto more = stmt->next();
        if (!*more)
            return out;
        QStringList cells;
        for (int i = 0; i < stmt->columnCount(); ++i)
            cells << stmt->text(i);
        out << cells.join(u'|');
    }
}

class Rebuild : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        db_ = data_.connect();
        ASSERT_TRUE(buildContainer(*db_, oldDef_, data(), status_, core::DateFormat::TaiwanYear).ok());
        insertItems({{"A1", "中文字", 1.5, "x"}, {"B2", "中A文", 2, "y"}, {"C3", "ab", 999.9, "z"}});
        auto tx = db_->begin();
        auto notes = db_->prepareInsert(u"FX"_qs, u"NOTES"_qs);
        const Value note[] = {Value::character(u"N1"_qs), Value::memo(u"備註"_qs)};
        ASSERT_TRUE(notes->insert(*tx, note).ok());
        ASSERT_TRUE(tx->commit().ok());
        status_.texts.clear();
    }

    struct Item {
        const char* code;
        const char* name;
        double qty;
        const char* gone;
    };
    void insertItems(std::initializer_list<Item> items)
    {
        auto tx = db_->begin();
        auto insert = db_->prepareInsert(u"FX"_qs, u"ITEMS"_qs);
        for (const Item& i : items) {
            const Value row[] = {Value::character(QString::fromUtf8(i.code)), Value::character(QString::fromUtf8(i.name)),
                                 Value::numeric(i.qty), Value::character(QString::fromUtf8(i.gone))};
            ASSERT_TRUE(insert->insert(*tx, row).ok());
        }
        ASSERT_TRUE(tx->commit().ok());
    }

    QString data() const { return data_.folder(); }
    QString bak() const { return folder_.file(u"bak"_qs); }
    // What the data folder holds besides the containers' storage: nothing, or the server setting.
    QStringList dataFiles() const
    {
        return data_.postgres() ? QStringList{u"server.json"_qs} : QStringList{u"FX.db"_qs};
    }
    RebuildRequest request() const { return {data(), bak(), {}, {}, core::DateFormat::TaiwanYear}; }

    // Rows of a file read through a connection of its own.
    QStringList stored(const QString& path, const db::ContainerDef& def, const QString& sql)
    {
        auto other = Database::openSqlite({QFileInfo(path).path()}).value();
        EXPECT_TRUE(other->attach(def, path).ok());
        return column(*other, sql);
    }

    TestData data_{GetParam()};
    testing::TempFolder folder_;
    std::unique_ptr<Database> db_;
    RecordingStatus status_;
    const db::ContainerDef oldDef_ = parse(kOld);
    const db::ContainerDef newDef_ = parse(kNew);
};

TEST_P(Rebuild, BringsEveryRowBackByFieldName)
{
    std::vector<std::pair<int, int>> progress;
    auto report = rebuildContainer(*db_, newDef_, request(), status_,
                                   [&](int done, int total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(report.ok()) << report.error().message.toStdString();

    // Entry order kept; `name` cut to four bytes without splitting a character; `added` empty.
    EXPECT_EQ(column(*db_, u"SELECT code, name, qty, added FROM FX.ITEMS ORDER BY _rid"_qs),
              (QStringList{u"A1|中文|1.5|"_qs, u"B2|中A|2.0|"_qs, u"C3|ab|999.9|"_qs}));
    EXPECT_EQ(column(*db_, u"SELECT noteno, body FROM FX.NOTES"_qs), QStringList{u"N1|備註"_qs});
    QStringList fields;
    const std::vector<db::StoredColumn> columns = db_->storedColumns(u"FX"_qs, u"ITEMS"_qs).value();
    for (const db::StoredColumn& c : columns)
        fields << c.name.toLower();
    EXPECT_EQ(fields, (QStringList{u"_rid"_qs, u"code"_qs, u"name"_qs, u"qty"_qs, u"added"_qs}));

    ASSERT_EQ(report->tables.size(), 3u);
    const TableReload& items = report->tables[0];
    EXPECT_TRUE(items.sourceFound);
    EXPECT_EQ(items.rows, 3);
    EXPECT_EQ(items.missingFields, QStringList{u"added"_qs});
    EXPECT_EQ(items.droppedFields, QStringList{u"gone"_qs});
    EXPECT_FALSE(report->tables[2].sourceFound); // EXTRA is new
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(status_.texts.front(), u"Creating database..."_qs);
    EXPECT_EQ(status_.texts.back(), u"Finished."_qs);

    // The description in force is the new one; the old file stays in the backup folder.
    EXPECT_NE(db_->table(u"FX"_qs, u"EXTRA"_qs), nullptr);
    EXPECT_EQ(stored(containerPath(bak(), u"FX"_qs), oldDef_, u"SELECT code, gone FROM FX.ITEMS ORDER BY _rid"_qs),
              (QStringList{u"A1|x"_qs, u"B2|y"_qs, u"C3|z"_qs}));
    EXPECT_EQ(QDir(data()).entryList(QDir::Files), dataFiles());
}

TEST_P(Rebuild, TablesNotListedComeBackEmpty)
{
    RebuildRequest r = request();
    r.tables = QStringList{u"items"_qs};
    auto report = rebuildContainer(*db_, newDef_, r, status_);
    ASSERT_TRUE(report.ok());
    ASSERT_EQ(report->tables.size(), 1u);
    EXPECT_EQ(column(*db_, u"SELECT count(*) FROM FX.ITEMS"_qs), QStringList{u"3"_qs});
    EXPECT_EQ(column(*db_, u"SELECT count(*) FROM FX.NOTES"_qs), QStringList{u"0"_qs});
}

TEST_P(Rebuild, TakesTheRowsFromAnotherFolderWhenAsked)
{
    testing::TempFolder sample;
    {
        auto other = Database::openSqlite({sample.path()}).value();
        RecordingStatus quiet;
        ASSERT_TRUE(buildContainer(*other, newDef_, sample.path(), quiet, core::DateFormat::TaiwanYear).ok());
        ASSERT_TRUE(other->prepare(u"INSERT INTO FX.ITEMS (code) VALUES ('S1')"_qs)->run().ok());
    }
    RebuildRequest r = request();
    r.sourceFolder = sample.path();
    ASSERT_TRUE(rebuildContainer(*db_, newDef_, r, status_).ok());
    EXPECT_EQ(column(*db_, u"SELECT code FROM FX.ITEMS"_qs), QStringList{u"S1"_qs});
    // The live rows were still copied away first.
    EXPECT_EQ(stored(containerPath(bak(), u"FX"_qs), oldDef_, u"SELECT count(*) FROM FX.ITEMS"_qs),
              QStringList{u"3"_qs});
}

// A source folder without the container's file would leave it empty: the rebuild fails and the
// old container stays as it was; with no old container there is nothing to keep and it is built
// empty.
TEST_P(Rebuild, ASourceFolderWithoutTheContainerFailsAndKeepsTheOldOne)
{
    const testing::EnglishTexts english;
    RebuildRequest r = request();
    r.sourceFolder = folder_.file(u"nowhere"_qs);
    auto report = rebuildContainer(*db_, newDef_, r, status_);
    ASSERT_FALSE(report.ok());
    EXPECT_TRUE(report.error().message.contains(u"does not exist")) << report.error().message.toStdString();
    EXPECT_EQ(column(*db_, u"SELECT code, gone FROM FX.ITEMS ORDER BY _rid"_qs),
              (QStringList{u"A1|x"_qs, u"B2|y"_qs, u"C3|z"_qs}));
    EXPECT_EQ(db_->table(u"FX"_qs, u"EXTRA"_qs), nullptr);
    EXPECT_TRUE(status_.texts.isEmpty());
    EXPECT_EQ(QDir(data()).entryList(QDir::Files), dataFiles());

    db::ContainerDef fresh = newDef_;
    fresh.name = u"FY"_qs;
    fresh.views.clear();
    auto built = rebuildContainer(*db_, fresh, r, status_);
    ASSERT_TRUE(built.ok()) << built.error().message.toStdString() << built.error().detail.toStdString();
    EXPECT_FALSE(built->sourceFound);
    EXPECT_EQ(column(*db_, u"SELECT count(*) FROM FY.ITEMS"_qs), QStringList{u"0"_qs});
}

// A value the new structure cannot hold stops the run before anything is replaced: the old file,
// its structure and its rows stay in place and attached.
TEST_P(Rebuild, AFailureLosesNothing)
{
    const testing::EnglishTexts english;
    db::ContainerDef narrower = newDef_;
    narrower.tables[0].fields[2].width = 3; // qty N(3,1): 999.9 no longer fits
    auto report = rebuildContainer(*db_, narrower, request(), status_);
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.error().kind, db::ErrorKind::BadValue);
    EXPECT_TRUE(report.error().message.contains(u"row 3 of table ITEMS"));
    EXPECT_TRUE(report.error().message.contains(u"qty")) << report.error().message.toStdString();

    ASSERT_NE(db_->table(u"FX"_qs, u"ITEMS"_qs), nullptr);
    EXPECT_EQ(db_->table(u"FX"_qs, u"EXTRA"_qs), nullptr);
    EXPECT_EQ(column(*db_, u"SELECT code, name, gone FROM FX.ITEMS ORDER BY _rid"_qs),
              (QStringList{u"A1|中文字|x"_qs, u"B2|中A文|y"_qs, u"C3|ab|z"_qs}));
    EXPECT_EQ(QDir(data()).entryList(QDir::Files), dataFiles());
    EXPECT_TRUE(QFileInfo::exists(containerPath(bak(), u"FX"_qs)));
}

// NOTES keeps every field's definition: on one SQLite connection it is copied as stored, so its row
// ids and its highest id given out stay, and a value written past the data layer stays as it was.
TEST_P(Rebuild, AnUnchangedTableComesBackAsStored)
{
    if (data_.postgres())
        GTEST_SKIP() << "a server reads the source row by row";
    for (const char* sql : {"INSERT INTO FX.NOTES (noteno, body) VALUES ('N2', '')",
                            "INSERT INTO FX.NOTES (noteno, body) VALUES ('N3  ', 'x')", "DELETE FROM FX.NOTES WHERE noteno = 'N2'"})
        ASSERT_TRUE(db_->prepare(QString::fromUtf8(sql))->run().ok()) << sql;
    auto report = rebuildContainer(*db_, newDef_, request(), status_);
    ASSERT_TRUE(report.ok()) << report.error().message.toStdString();
    EXPECT_EQ(report->tables[1].rows, 2);
    EXPECT_EQ(column(*db_, u"SELECT _rid, noteno, body FROM FX.NOTES ORDER BY _rid"_qs),
              (QStringList{u"1|N1|備註"_qs, u"3|N3  |x"_qs}));
    EXPECT_EQ(db_->rowIdHighWater(u"FX"_qs, u"NOTES"_qs).value(), 3);
    // ITEMS changed: brought to its new fields row by row, ids in entry order.
    EXPECT_EQ(column(*db_, u"SELECT _rid, name FROM FX.ITEMS ORDER BY _rid"_qs),
              (QStringList{u"1|中文"_qs, u"2|中A"_qs, u"3|ab"_qs}));
}

TEST_P(Rebuild, RefusesATableTheContainerDoesNotHave)
{
    const testing::EnglishTexts english;
    RebuildRequest r = request();
    r.tables = QStringList{u"ITEMZ"_qs};
    auto report = rebuildContainer(*db_, newDef_, r, status_);
    ASSERT_FALSE(report.ok());
    EXPECT_TRUE(report.error().message.contains(u"ITEMZ"));
    EXPECT_TRUE(status_.texts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(containerPath(bak(), u"FX"_qs)));
}

DERURIRO_ON_EVERY_ENGINE(Rebuild);

// The attendance database as built: a document with Chinese text, its lines and the counter row
// come back unchanged, and the date-display tags move to the date format the rebuild is given.
class RebuildAttendance : public ::testing::TestWithParam<TestEngine> {};

TEST_P(RebuildAttendance, KeepsDocumentsAndCounters)
{
    TestData data(GetParam());
    testing::TempFolder folder;
    auto db = data.connect();
    RecordingStatus status;
    ASSERT_TRUE(_indexvk(*db, data.folder(), status, core::DateFormat::TaiwanYear).ok());
    for (const char* sql : {"INSERT INTO VK.SETTIME (tradeno, datadate, rem) VALUES ('S00001', '20240105', '一月班表')",
                            "INSERT INTO VK.STITEM (tradeno, line_no, pkno, salesno, datadate) VALUES ('S00001', 1, 1, 'E1', '20240105')",
                            "INSERT INTO VK.STITEM (tradeno, line_no, pkno, salesno) VALUES ('S00001', 2, 2, 'E2')",
                            "INSERT INTO VK.SEQNO1 (setseqno) VALUES ('S00001')"})
        ASSERT_TRUE(db->prepare(QString::fromUtf8(sql))->run().ok()) << sql;
    status.texts.clear();
    auto report = rebuildContainer(*db, vkSchema(), {data.folder(), folder.file(u"bak"_qs), {}, {}, core::DateFormat::YearMonthDay}, status);
    ASSERT_TRUE(report.ok()) << report.error().message.toStdString();
    EXPECT_EQ(status.texts.size(), 60);
    EXPECT_EQ(column(*db, u"SELECT tradeno, datadate, rem FROM VK.SETTIME"_qs),
              QStringList{u"S00001|20240105|一月班表"_qs});
    EXPECT_EQ(column(*db, u"SELECT salesno FROM VK.STITEM ORDER BY line_no"_qs), (QStringList{u"E1"_qs, u"E2"_qs}));
    EXPECT_EQ(column(*db, u"SELECT setseqno FROM VK.SEQNO1"_qs), QStringList{u"S00001"_qs});

    const QString seek = u"SELECT salesno FROM VK.STITEM WHERE salesno = 'E1' AND %1 = '2024/01/05'"_qs
                             .arg(dateDisplaySql(*db, u"\"datadate\""_qs, core::DateFormat::YearMonthDay));
    EXPECT_EQ(column(*db, seek), QStringList{u"E1"_qs});
    if (!data.postgres()) { // the server's plans are the builder test's
        EXPECT_TRUE(column(*db, u"EXPLAIN QUERY PLAN "_qs + seek).join(u' ').contains(u"STITEM_stitemsd (salesno=? AND <expr>=?)"));
    }
}

DERURIRO_ON_EVERY_ENGINE(RebuildAttendance);

} // namespace
} // namespace deruriro::schema
