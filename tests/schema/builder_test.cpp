/*
 * Runs the container builder against real databases and compares what the engine then holds with
 * the schema definitions it was given. Most tests take a fresh data folder and connection, run a
 * build with a recording status sink, and then query the engine's own catalogue through the
 * helpers at the top, which hide the differences between SQLite and PostgreSQL. The build tests
 * check a first and a repeated run, the tag tests check which date format an index serves, and the
 * failure tests check that a stopped run leaves the earlier state in place. The last group builds
 * nothing itself: it reads the folders that the build has already written, so those must exist
 * before it runs.
 */
#include "core/date_format.h"
#include "core/settings_file.h"
#include "core/settings_start.h"
#include "schema/container_builder.h"
#include "schema/index_programs.h"
#include "schema/schema_parser.h"
#include "support/english_texts.h"
#include "support/test_engines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::schema {
namespace {

using db::Database;
using testing::TestData;
using testing::TestEngine;

// Keeps each status text in the order shown, so a test can check both the wording and the sequence
// of steps. It collects over several runs until a test clears texts.
class RecordingStatus final : public StatusSink {
public:
    void show(const QString& text) override { texts << text; }
    QStringList texts;
};

// Opens SQLite directly, without the engine parameter, for the tests that read folders already on
// disk. A failure is thrown, because a helper that returns a value cannot use the ASSERT macros;
// the exception fails the calling test.
std::unique_ptr<Database> openDatabase(const QString& folder)
{
    auto db = Database::openSqlite({folder});
    if (!db)
        throw std::runtime_error(db.error().message.toStdString());
    return std::move(db).value();
}

// One column of every result row, or with `col` -1 every column joined by '|'.
QStringList column(Database& db, const QString& sql, int col = 0)
{
    auto stmt = db.prepare(sql);
    if (!stmt)
        throw std::runtime_error(stmt.error().detail.toStdString());
    QStringList out;
    for (;;) {
        // next() has three outcomes: an error, which is thrown, false at the end of the rows, and
        // true with a row ready to read. The error has to be tested before the value is looked at.
        auto more = stmt->next();
        if (!more)
            throw std::runtime_error(more.error().detail.toStdString());
        if (!*more)
            return out;
        if (col >= 0) {
            out << stmt->text(col);
            continue;
        }
        QStringList cells;
        for (int i = 0; i < stmt->columnCount(); ++i)
            cells << stmt->text(i);
        out << cells.join(u'|');
    }
}

// A result without rows gives 0, since value(0) of an empty list is an empty string and that
// converts to 0. The same holds for text that is not a number, so use it only with queries that
// return a number.
qint64 count(Database& db, const QString& sql) { return column(db, sql).value(0).toLongLong(); }

bool onServer(Database& db) { return db.engineKind() == db::EngineKind::PostgreSql; }

// The kind of column a field is stored in.
db::FieldType storedKind(db::FieldType t)
{
    // Several declared types share one stored kind, so a definition cannot be compared with the
    // stored columns directly. A Logical field, for example, is expected back as Integer, and a
    // type without a case of its own is expected as Memo.
    switch (t) {
    case db::FieldType::Numeric: return db::FieldType::Numeric;
    case db::FieldType::Integer:
    case db::FieldType::Logical: return db::FieldType::Integer;
    case db::FieldType::General: return db::FieldType::General;
    default: return db::FieldType::Memo;
    }
}

// The tables of the container (internal ones aside) in creation order.
QStringList storedTables(Database& db, const QString& c)
{
    QStringList names;
    const QStringList all = db.tableNames(c).value();
    // The names are put in upper case because the callers compare them with upper-cased definition
    // names. The leading underscore marks the internal tables, such as the view catalogue.
    for (const QString& n : all)
        if (!n.startsWith(u'_'))
            names << n.toUpper();
    return names;
}

// The indexes of the container's tags, upper case, sorted.
QStringList storedTags(Database& db, const QString& c)
{
    // Both queries leave out indexes that the engine makes by itself. PostgreSQL names those of
    // primary keys with the ending _pkey; the underscore is a wildcard in LIKE, hence the escape
    // character. SQLite stores no SQL text for its automatic indexes, so the NULL test drops them.
    QStringList tags = onServer(db)
                           ? column(db, u"SELECT indexname FROM pg_indexes WHERE schemaname = '%1' AND "
                                                       "indexname NOT LIKE '%!_pkey' ESCAPE '!'"_qs
                                            .arg(db.location(c)))
                           : column(db, u"SELECT name FROM \"%1\".sqlite_schema WHERE type = 'index' AND "
                                                       "sql IS NOT NULL"_qs
                                            .arg(c));
    for (QString& t : tags)
        t = t.toUpper();
    // Sorting comes after the change to upper case, so that the order agrees with the expected
    // list, which is sorted in upper case too.
    tags.sort();
    return tags;
}

// Everything the storage holds of the container's structure, to compare two builds.
QStringList structure(Database& db, const QString& c)
{
    // SQLite keeps the full CREATE text of tables and indexes, so one query covers everything, and
    // rowid order also shows a change in the order of creation.
    if (!onServer(db))
        return column(db, u"SELECT type, name, tbl_name, sql FROM \"%1\".sqlite_schema ORDER BY rowid"_qs.arg(c), -1);
    const QString schema = db.location(c);
    // PostgreSQL keeps no CREATE text, so the structure is put together from two lists: every
    // relation with its index definition, then every column with its type, default and
    // nullability. Both are explicitly ordered, because rows without ORDER BY may come in a
    // different order for two equal builds.
    return column(db, u"SELECT c.relkind, c.relname, coalesce(pg_get_indexdef(c.oid), '') FROM pg_class c "
                                     "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = '%1' ORDER BY c.relname"_qs
                          .arg(schema),
                  -1)
           + column(db, u"SELECT table_name, column_name, data_type, coalesce(column_default, ''), "
                                       "is_nullable FROM information_schema.columns WHERE table_schema = '%1' "
                                       "ORDER BY table_name, ordinal_position"_qs
                            .arg(schema),
                    -1);
}

// A container's storage, and the storage it was built in aside, as the engine keeps them.
bool stored(Database& db, const QString& folder, const QString& c)
{
    return db.storageExists(db.storageLocation(folder, c)).value();
}
bool leftAside(Database& db, const QString& folder, const QString& c)
{
    // The staging place is derived from the final storage location, not from the container name,
    // so both helpers have to start from the same folder and name.
    return db.storageExists(db.stagingLocation(db.storageLocation(folder, c))).value();
}

// The file as built holds exactly the description: tables in order, each with its fields in order
// and types, every tag, the view catalogue in order, and no row anywhere.
void expectBuiltAsDefined(Database& db, const db::ContainerDef& def, int tables, int fields, int tags, int views)
{
    // The container must be attached under its definition's name before this is called, because
    // every query below goes through that name. The four counts are passed in separately: the
    // comparisons with def alone would still agree if def itself had lost a table or a field.
    const QString c = def.name;
    QStringList names;
    for (const db::TableDef& t : def.tables)
        names << t.name.toUpper();
    EXPECT_EQ(storedTables(db, c), names);
    EXPECT_EQ(names.size(), tables);

    int fieldCount = 0;
    for (const db::TableDef& t : def.tables) {
        // Each field becomes one string of its lower-case name, a space and the number of its
        // stored kind. Comparing the two lists therefore checks names, kinds and order in one
        // step.
        QStringList expected;
        for (const db::FieldDef& f : t.fields)
            expected << f.name.toLower() + u' ' + QString::number(int(storedKind(f.type)));
        QStringList stored;
        const std::vector<db::StoredColumn> columns = db.storedColumns(c, t.name).value();
        // The row id column is added by the storage and appears in no definition, so it is skipped
        // here; otherwise each table holding one would show a field too many, and the total would
        // be off as well.
        for (const db::StoredColumn& sc : columns)
            if (sc.name != QLatin1String(db::kRowIdColumn))
                stored << sc.name.toLower() + u' ' + QString::number(int(sc.type));
        EXPECT_EQ(stored, expected) << t.name.toStdString();
        fieldCount += int(stored.size());
        EXPECT_EQ(count(db, u"SELECT count(*) FROM %1"_qs.arg(db.qualifiedTable(c, t.name))), 0)
            << t.name.toStdString();
    }
    EXPECT_EQ(fieldCount, fields);

    QStringList expectedTags;
    // An index is named after its table and tag joined by an underscore, so tag stitemsd of table
    // STITEM is expected as STITEM_STITEMSD. The table name keeps equal tag names of different
    // tables apart.
    for (const db::TableDef& t : def.tables)
        for (const db::TagDef& tag : t.tags)
            expectedTags << (t.name + u'_' + tag.name).toUpper();
    std::sort(expectedTags.begin(), expectedTags.end());
    EXPECT_EQ(storedTags(db, c), expectedTags);
    EXPECT_EQ(expectedTags.size(), tags);

    QStringList viewNames;
    for (const db::ViewDef& v : def.views)
        viewNames << v.name;
    // Views are read from the catalogue table, not from the engine's list of views, and position
    // keeps the order of the definition.
    EXPECT_EQ(column(db, u"SELECT name FROM %1 ORDER BY position"_qs
                             .arg(db.qualifiedTable(c, QLatin1String(kViewCatalogue)))),
              viewNames);
    EXPECT_EQ(viewNames.size(), views);
}

// One program with what it must produce, given as fixed numbers and names so that they do not move
// along with the definition. The value of texts has to equal tables + views + 2, for the opening
// and the closing text.
struct ProgramCase {
    const char* container;
    db::Status (*program)(Database&, const QString&, StatusSink&, core::DateFormat);
    const db::ContainerDef& (*definition)();
    int tables, fields, tags, views, texts;
    const char* firstTable;
    const char* lastTable;
    const char* firstView;
    const char* lastView;
};

// The text counts follow from the others: 21 tables + 37 views + 2 = 60 for VK, and 71 + 111 + 2 =
// 184 for RZ. A table or view added to a definition means changing both numbers here, and the same
// figures further down.
const ProgramCase kPrograms[] = {
    {"VK", _indexvk, vkSchema, 21, 285, 22, 37, 60, "SETTIME", "RSTITEM", "RSTDAY_V", "OUTSIDE_CV"},
    {"RZ", _indexrz, rzSchema, 71, 1091, 92, 111, 184, "SALES", "JQ_PUBMSG", "SAITEM_V", "SALES_V"},
};

// GoogleTest finds this overload by argument lookup and prints the container's name for a failing
// parameter; without it the output would be the raw bytes of the struct.
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.container; }

class BuildProgram : public ::testing::TestWithParam<std::tuple<TestEngine, ProgramCase>> {
protected:
    const ProgramCase& program() const { return std::get<1>(GetParam()); }
    // The order of these members matters. They are initialised from top to bottom, and folder and
    // db both need data; they are destroyed in reverse, so the connection goes before the test
    // data it came from.
    TestData data{std::get<0>(GetParam())};
    const QString& folder = data.folder();
    std::unique_ptr<Database> db = data.connect();
};

TEST_P(BuildProgram, CreatesEveryTableTagAndViewInOrderWithItsStatusTexts)
{
    const ProgramCase& p = program();
    RecordingStatus status;
    ASSERT_TRUE(p.program(*db, folder, status, core::DateFormat::TaiwanYear).ok());

    const db::ContainerDef& def = p.definition();
    // The expected texts are built from the definition in the order of the work: the database, all
    // tables, all views, the end. Comparing whole lists also catches a step that is reported twice
    // or out of turn.
    QStringList expected{u"Creating database..."_qs};
    for (const db::TableDef& t : def.tables)
        expected << u"Creating table %1..."_qs.arg(t.name);
    for (const db::ViewDef& v : def.views)
        expected << u"Creating view %1..."_qs.arg(v.name);
    expected << u"Finished."_qs;
    EXPECT_EQ(status.texts, expected);
    EXPECT_EQ(status.texts.size(), p.texts);
    // Index 0 is the database text, so the tables take 1 to p.tables and the views start right
    // after. For VK the last table is at 21, the first view at 22, the last view at 58 and the
    // closing text at 59.
    EXPECT_EQ(status.texts[1], u"Creating table %1..."_qs.arg(QLatin1String(p.firstTable)));
    EXPECT_EQ(status.texts[p.tables], u"Creating table %1..."_qs.arg(QLatin1String(p.lastTable)));
    EXPECT_EQ(status.texts[p.tables + 1], u"Creating view %1..."_qs.arg(QLatin1String(p.firstView)));
    EXPECT_EQ(status.texts[p.texts - 2], u"Creating view %1..."_qs.arg(QLatin1String(p.lastView)));

    expectBuiltAsDefined(*db, def, p.tables, p.fields, p.tags, p.views);
    // Left attached with its description, and nothing built aside left.
    ASSERT_NE(db->container(QLatin1String(p.container)), nullptr);
    EXPECT_EQ(db->container(QLatin1String(p.container))->tables.size(), size_t(p.tables));
    EXPECT_FALSE(leftAside(*db, folder, QLatin1String(p.container)));
    // Only SQLite keeps a container as a file in the folder. The list must hold exactly that one
    // file, so a leftover beside it fails the test too.
    if (!data.postgres()) {
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QLatin1String(p.container) + u".db"_qs});
    }
}

// A second run over a container holding rows asks nothing, leaves the same catalogue, and every
// table (the counter tables included) empty.
TEST_P(BuildProgram, SecondRunReplacesTheContainerWithAnIdenticalOne)
{
    const ProgramCase& p = program();
    RecordingStatus status;
    ASSERT_TRUE(p.program(*db, folder, status, core::DateFormat::TaiwanYear).ok());
    const QString c = QLatin1String(p.container);
    const QString views = u"SELECT * FROM %1 ORDER BY position"_qs.arg(db->qualifiedTable(c, u"_VIEWS"_qs));
    // The snapshots are taken before the rows go in and are compared after the second run. The
    // view catalogue is read with all its columns, so a changed view description shows even when
    // its name stays the same.
    const QStringList firstSchema = structure(*db, c);
    const QStringList firstViews = column(*db, views, -1);

    // The counter table has a different name in each container. It is tested along with the first
    // table of the definition, so that one counter table and one ordinary table are covered.
    const QString counter = c == u"VK" ? u"SEQNO1"_qs : u"SEQNO"_qs;
    const QString table = p.definition().tables.front().name;
    // DEFAULT VALUES puts in a row without naming a column, so the same statement fits both tables
    // of both containers. With one row in each beforehand, the zero counts at the end show that
    // the second run did not keep the old contents.
    for (const QString& t : {counter, table})
        ASSERT_TRUE(db->prepare(u"INSERT INTO %1 DEFAULT VALUES"_qs.arg(db->qualifiedTable(c, t)))->run().ok());

    // Without this the second run would add to the first, and VK would show 120 texts instead of
    // 60.
    status.texts.clear();
    ASSERT_TRUE(p.program(*db, folder, status, core::DateFormat::TaiwanYear).ok());
    EXPECT_EQ(status.texts.size(), p.texts);
    EXPECT_EQ(structure(*db, c), firstSchema);
    EXPECT_EQ(column(*db, views, -1), firstViews);
    for (const QString& t : {counter, table})
        EXPECT_EQ(count(*db, u"SELECT count(*) FROM %1"_qs.arg(db->qualifiedTable(c, t))), 0) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, BuildProgram,
                         ::testing::Combine(::testing::ValuesIn(testing::testEngines()), ::testing::ValuesIn(kPrograms)),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants each one unique. Container and engine together give
                             // that, for example VK_SQLite.
                             return std::string(std::get<1>(info.param).container)
                                    + (std::get<0>(info.param) == TestEngine::Sqlite ? "_SQLite" : "_PostgreSQL");
                         });

// One data folder on the engine of the parameter.
class OnEngine : public ::testing::TestWithParam<TestEngine> {
protected:
    TestData data{GetParam()};
    const QString& folder = data.folder();
    std::unique_ptr<Database> db = data.connect();
};

TEST_P(OnEngine, TheIndexProgramBuildsBothDatabasesAttendanceFirst)
{
    RecordingStatus status;
    ASSERT_TRUE(_index(*db, folder, status, core::DateFormat::TaiwanYear).ok());
    // The first program's 60 texts fill indexes 0 to 59, so the second program starts at 60, and
    // its first table is at 61. This is how the order of the two builds is checked.
    ASSERT_EQ(status.texts.size(), 60 + 184);
    EXPECT_EQ(status.texts[59], u"Finished."_qs);
    EXPECT_EQ(status.texts[60], u"Creating database..."_qs);
    EXPECT_EQ(status.texts[61], u"Creating table SALES..."_qs);
    EXPECT_NE(db->container(u"VK"_qs), nullptr);
    EXPECT_NE(db->container(u"RZ"_qs), nullptr);
}

// ---- date-display tags

TEST_P(OnEngine, TheDateDisplaySqlShowsEveryDateAsTheDateFormatDoes)
{
    // The Taiwan calendar counts 1912 as its first year, so two of the dates lie on either side of
    // its start. The others cover the ends of the four-digit range and an invalid date, which
    // stands for an empty field.
    const QDate dates[] = {QDate(2024, 1, 5), QDate(1912, 1, 1), QDate(1911, 12, 31), QDate(1900, 2, 3),
                           QDate(1, 1, 1),    QDate(9999, 12, 31), QDate()};
    for (core::DateFormat format : {core::DateFormat::TaiwanYear, core::DateFormat::MonthDayYear,
                                    core::DateFormat::YearMonthDay, core::DateFormat::DayMonthYear}) {
        // The cast gives the parameter a type, which PostgreSQL needs when nothing else in the
        // expression settles it. The number in ?1 lets the expression use the same value more than
        // once.
        auto stmt = db->prepare(u"SELECT %1"_qs.arg(dateDisplaySql(*db, u"CAST(?1 AS TEXT)"_qs, format)));
        ASSERT_TRUE(stmt.ok());
        for (const QDate& d : dates) {
            // The text has to have eight digits, so year 1 becomes 00010101. An invalid date is
            // bound as a null string, and its display must then match what formatDate gives for an
            // invalid date.
            stmt->bindText(1, d.isValid() ? d.toString(u"yyyyMMdd"_qs).rightJustified(8, u'0') : QString());
            ASSERT_TRUE(*stmt->next());
            EXPECT_EQ(stmt->text(0), core::formatDate(d, format)) << d.toString(Qt::ISODate).toStdString();
            stmt->reset();
        }
    }
}

// Whether the search's date-display part is looked up in the tag's index.
bool servedByTheDisplayTag(Database& db, const QString& sql)
{
    // The fourth column of SQLite's query plan holds the description. It writes an indexed
    // expression as <expr>, so this text appears only when both the number and the date display
    // are looked up in the index, not when the display is merely checked on each row found.
    if (!onServer(db))
        return column(db, u"EXPLAIN QUERY PLAN "_qs + sql, 3).join(u' ').contains(u"STITEM_stitemsd (salesno=? AND <expr>=?)");
    // A few rows: without this the server reads the table rather than the index.
    column(db, u"SELECT set_config('enable_seqscan', 'off', false)"_qs);
    const QStringList plan = column(db, u"EXPLAIN "_qs + sql);
    // The false in set_config makes the setting last for the whole session, so it has to be
    // switched back for later queries on this connection.
    column(db, u"SELECT set_config('enable_seqscan', 'on', false)"_qs);
    // The index name alone is not enough, as the server could use the index for salesno and test
    // the date afterwards. CASE in an Index Cond line shows that the display expression itself
    // takes part in the lookup.
    return plan.join(u' ').contains(u"stitem_stitemsd")
           && std::any_of(plan.begin(), plan.end(),
                          [](const QString& line) { return line.contains(u"Index Cond") && line.contains(u"CASE"); });
}

// A search by display text finds the rows in any format; the tag serves the format it was last
// built in, and a rebuild of the tags moves it to the new one.
TEST_P(OnEngine, ADateDisplayTagFollowsTheDateFormatOfTheLastTagBuild)
{
    RecordingStatus status;
    ASSERT_TRUE(_indexvk(*db, folder, status, core::DateFormat::YearMonthDay).ok());
    auto insert = db->prepareInsert(u"VK"_qs, u"STITEM"_qs,
                                    {u"salesno"_qs, u"datadate"_qs});
    ASSERT_TRUE(insert.ok());
    {
        // The block ends the transaction's lifetime before the searches begin.
        auto tx = db->begin();
        for (const QDate& d : {QDate(2024, 1, 5), QDate(2024, 1, 6), QDate(2024, 1, 5)}) {
            const db::Value values[] = {db::Value::character(u"E1"_qs), db::Value::date(d)};
            ASSERT_TRUE(insert->insert(*tx, values).ok());
        }
        ASSERT_TRUE(tx->commit().ok());
    }
    // The column and the wanted date go through the same format, so every search asks for 5
    // January 2024. Two of the three rows have that date, hence the expected count of 2 in each
    // format.
    auto search = [&](core::DateFormat f) {
        return u"SELECT count(*) FROM VK.STITEM WHERE \"salesno\" = 'E1' AND %1 = '%2'"_qs
            .arg(dateDisplaySql(*db, u"\"datadate\""_qs, f), core::formatDate(QDate(2024, 1, 5), f));
    };
    EXPECT_EQ(count(*db, search(core::DateFormat::YearMonthDay)), 2);
    EXPECT_EQ(count(*db, search(core::DateFormat::TaiwanYear)), 2);
    // An expression index is used only when the query contains the same expression. Each format
    // gives a different one, so a search in another format returns the same rows without this
    // lookup.
    EXPECT_TRUE(servedByTheDisplayTag(*db, search(core::DateFormat::YearMonthDay)));

    ASSERT_TRUE(rebuildTags(*db, u"VK"_qs, core::DateFormat::TaiwanYear).ok());
    EXPECT_TRUE(servedByTheDisplayTag(*db, search(core::DateFormat::TaiwanYear)));
    EXPECT_FALSE(servedByTheDisplayTag(*db, search(core::DateFormat::YearMonthDay)));
    EXPECT_EQ(count(*db, search(core::DateFormat::YearMonthDay)), 2);
    EXPECT_EQ(count(*db, search(core::DateFormat::TaiwanYear)), 2);
    // A rebuild has to replace the tags: a number above 22 would mean that old ones stayed, a
    // lower one that some were not made again.
    EXPECT_EQ(storedTags(*db, u"VK"_qs).size(), 22);

    // The re-index screen's form, one table (named in any case) at a time.
    ASSERT_TRUE(rebuildTableTags(*db, u"VK"_qs, u"stitem"_qs, core::DateFormat::YearMonthDay).ok());
    EXPECT_TRUE(servedByTheDisplayTag(*db, search(core::DateFormat::YearMonthDay)));
    // A table name that is not in the container must be reported as a failure, and the count after
    // it shows that no tag was lost on the way.
    EXPECT_FALSE(rebuildTableTags(*db, u"VK"_qs, u"NOSUCH"_qs, core::DateFormat::YearMonthDay).ok());
    EXPECT_EQ(storedTags(*db, u"VK"_qs).size(), 22);
}

// ---- failures

struct BrokenCase {
    const char* label;
    // Each case sets exactly one of breakIt and appended. The first changes the finished
    // description in memory; the second goes through the parser as text.
    void (*breakIt)(db::ContainerDef&); // or none
    const char* appended;               // lines added to the attendance definition text, or none
    const char* failedStep;
    std::vector<const char*> says;      // what the message names besides the step
};

// The name clashes come from joining table and tag with an underscore and ignoring case. Tag b_c
// of table A and tag c of table A_b both give A_B_C, and the table stitem_STITEMSD meets the index
// of tag stitemsd of STITEM. The later of the two is the step that fails. In the later-header case
// the step is BAD_LV, although the faulty column is in BAD_V, because the filter of BAD_LV refers
// to that view.
const BrokenCase kBroken[] = {
    {"table", [](db::ContainerDef& c) { c.tables[1].fields.push_back(c.tables[1].fields.front()); }, nullptr,
     "Creating table STITEM...", {"STITEM.tradeno"}},
    {"view", [](db::ContainerDef& c) { c.views[2].order.push_back({u"nosuchfield"_qs, false}); }, nullptr,
     "Creating view RSTITEM_V...", {"nosuchfield"}},
    {"parameter", [](db::ContainerDef& c) { c.views[6].filter = u"dayno = ?NOSUCH_V.tradeno"_qs; }, nullptr,
     "Creating view DAYITEM_V...", {"NOSUCH_V"}},
    // What the parser takes but no screen could open, and names the file would hold twice.
    {"filter_not_sql", nullptr, "view BAD_V on STITEM\n  where tradeno = = 1\n", "Creating view BAD_V...",
     {"view BAD_V", "syntax error"}},
    {"declared_type_the_field_refuses", nullptr, "view BAD_V on STITEM\n  column datadate as C(4)\n",
     "Creating view BAD_V...", {"view BAD_V", "datadate"}},
    {"declared_type_of_a_later_header", nullptr,
     "view BAD_LV on STITEM\n  where tradeno = ?BAD_V.tradeno\nview BAD_V on SETTIME\n  column datadate as C(4)\n",
     "Creating view BAD_LV...", {"view BAD_V", "datadate"}},
    {"table_named_as_a_tag", nullptr, "table stitem_STITEMSD\n  a C(1)\n", "Creating table stitem_STITEMSD...",
     {"tag stitemsd of table STITEM", "table stitem_STITEMSD"}},
    {"two_tags_of_one_name", nullptr, "table A\n  a C(1)\n  tag b_c: a\ntable A_b\n  a C(1)\n  tag c: a\n",
     "Creating table A_b...", {"tag b_c of table A", "tag c of table A_b"}},
    {"table_named_as_the_view_catalogue", nullptr, "table _VIEWS\n  a C(1)\n  b C(1)\n  c C(1)\n",
     "Creating table _VIEWS...", {"the view catalogue", "table _VIEWS"}},
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

class BrokenBuild : public ::testing::TestWithParam<std::tuple<TestEngine, BrokenCase>> {
protected:
    const BrokenCase& broken() const { return std::get<1>(GetParam()); }
    TestData data{std::get<0>(GetParam())};
    const QString& folder = data.folder();
    std::unique_ptr<Database> db = data.connect();
};

db::ContainerDef brokenDefinition(const BrokenCase& c)
{
    if (!c.appended) {
        // This is a copy, so the damage stays in this case and the shared definition remains whole
        // for the other tests.
        db::ContainerDef def = vkSchema();
        c.breakIt(def);
        return def;
    }
    QFile file(u":/schema/definitions/vk.schema"_qs);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no attendance definition");
    // The added lines go after the complete definition, so existing tables and views keep their
    // places. They must parse without error: a refusal here throws, since the case is meant to
    // fail in the builder.
    const ParseResult parsed = parseSchema(QString::fromUtf8(file.readAll()) + QLatin1String(c.appended));
    if (!parsed.ok())
        throw std::runtime_error(parsed.errorText().toStdString());
    return parsed.container;
}

// The run stops at the failing step and says which; the old container and its rows stay, attached
// as before, and nothing of the failed run is left in the folder.
TEST_P(BrokenBuild, StopsAtTheStepAndKeepsTheOldContainer)
{
    RecordingStatus status;
    ASSERT_TRUE(_indexvk(*db, folder, status, core::DateFormat::TaiwanYear).ok());
    // This row identifies the old container. If a failed run had put a new one in its place, the
    // table would be empty.
    ASSERT_TRUE(db->prepare(u"INSERT INTO VK.SETTIME (\"tradeno\") VALUES ('S00001')"_qs)->run().ok());

    const db::ContainerDef definition = brokenDefinition(broken());
    status.texts.clear();
    const db::Status s = buildContainer(*db, definition, folder, status, core::DateFormat::TaiwanYear);
    ASSERT_FALSE(s.ok());
    const QString step = QLatin1String(broken().failedStep);
    EXPECT_TRUE(s.error().message.contains(step));
    {
        // The same run in English says in its words what failed.
        const testing::EnglishTexts english;
        const db::Status again = buildContainer(*db, definition, folder, status, core::DateFormat::TaiwanYear);
        ASSERT_FALSE(again.ok());
        EXPECT_TRUE(again.error().message.contains(step)) << again.error().message.toStdString();
        // What is named may be in the message or in the detail, so either one counts.
        for (const char* said : broken().says)
            EXPECT_TRUE(again.error().message.contains(QLatin1String(said)) || again.error().detail.contains(QLatin1String(said)))
                << said << " in " << again.error().message.toStdString();
    }
    // The status list was not cleared between the two failing runs, so this looks at the end of
    // the second, while the check for the closing text covers both. Nothing may be shown after the
    // step that failed.
    EXPECT_EQ(status.texts.back(), step);
    EXPECT_FALSE(status.texts.contains(u"Finished."_qs));

    ASSERT_NE(db->container(u"VK"_qs), nullptr);
    // For the cases that append a view, the failed description has one view more than the
    // original, so an equal count shows that the old description is still attached.
    EXPECT_EQ(db->container(u"VK"_qs)->views.size(), vkSchema().views.size());
    EXPECT_EQ(column(*db, u"SELECT tradeno FROM VK.SETTIME"_qs), QStringList{u"S00001"_qs});
    EXPECT_FALSE(leftAside(*db, folder, u"VK"_qs));
    if (!data.postgres()) {
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u"VK.db"_qs});
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, BrokenBuild,
                         ::testing::Combine(::testing::ValuesIn(testing::testEngines()), ::testing::ValuesIn(kBroken)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).label)
                                    + (std::get<0>(info.param) == TestEngine::Sqlite ? "_SQLite" : "_PostgreSQL");
                         });

// A screen would open the other database's view of that name, so this one cannot be checked.
TEST_P(OnEngine, TheBuilderRefusesAViewNamedAsOneOfAnotherAttachedDatabase)
{
    const testing::EnglishTexts english;
    db::ContainerDef other;
    other.name = u"AA"_qs;
    // The other container needs no tables; one view under a name that the attendance definition
    // also uses is enough for the clash. It has to be attached before the build starts.
    other.views.push_back(vkSchema().views[3]);
    ASSERT_TRUE(db->attach(other, db->storageLocation(folder, u"AA"_qs)).ok());
    RecordingStatus status;
    const db::Status s = _indexvk(*db, folder, status, core::DateFormat::TaiwanYear);
    ASSERT_FALSE(s.ok());
    const QString name = vkSchema().views[3].name;
    EXPECT_TRUE(s.error().message.contains(u"\"Creating view %1...\": view %1: the database AA"_qs.arg(name)))
        << s.error().message.toStdString();
    // No earlier container existed here, so the refused build must leave nothing: neither an
    // attached description nor storage.
    EXPECT_EQ(db->container(u"VK"_qs), nullptr);
    EXPECT_FALSE(stored(*db, folder, u"VK"_qs));
}

TEST_P(OnEngine, TheBuilderRefusesAFolderThatIsNotThere)
{
    const testing::EnglishTexts english;
    RecordingStatus status;
    const db::Status s = _indexvk(*db, folder + u"/nowhere"_qs, status, core::DateFormat::TaiwanYear);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().message.contains(u"Creating database..."));
    // The run has to stop at the first step, before any table is reported.
    EXPECT_EQ(status.texts, QStringList{u"Creating database..."_qs});
    EXPECT_EQ(db->container(u"VK"_qs), nullptr);
}

DERURIRO_ON_EVERY_ENGINE(OnEngine);

// ---- the program folders written by the build

QString buildFolder() { return QDir(QCoreApplication::applicationDirPath() + u"/../.."_qs).absolutePath(); }

TEST(ProgramFolders, TheTemplatesDataHoldsBothDatabasesAsDefinedAndEmpty)
{
    // The build folder is taken as two levels above the test program, so these tests depend on
    // where the program is placed.
    const QString data = buildFolder() + u"/template/data"_qs;
    ASSERT_TRUE(QFileInfo::exists(data + u"/VK.db"_qs)) << "the program_folders target writes " << data.toStdString();
    auto db = openDatabase(data);
    // Both containers are attached to one connection before either is checked, each with the
    // definition it is then compared with.
    for (const db::ContainerDef* def : {&vkSchema(), &rzSchema()}) {
        ASSERT_TRUE(db->attach(*def, containerPath(data, def->name)).ok());
    }
    expectBuiltAsDefined(*db, vkSchema(), 21, 285, 22, 37);
    expectBuiltAsDefined(*db, rzSchema(), 71, 1091, 92, 111);
}

TEST(ProgramFolders, TheSampleCompanyShipsItsAdministratorWithEveryRight)
{
    const QString data = buildFolder() + u"/SMP/data"_qs;
    auto db = openDatabase(data);
    ASSERT_TRUE(db->attach(vkSchema(), containerPath(data, u"VK"_qs)).ok());
    EXPECT_EQ(column(*db, u"SELECT logno FROM VK.USERMARK"_qs), QStringList{"ADMIN"});
    // The count covers only rows of ADMIN whose usright is exactly ten ones, so a missing row or a
    // single different digit lowers it below 63.
    EXPECT_EQ(count(*db, u"SELECT count(*) FROM VK.USERITEM WHERE logno = 'ADMIN' AND usright = '1111111111'"_qs), 63);
}

TEST(ProgramFolders, TemplateCarriesTheIdentityAndTheMainRoadDefaults)
{
    for (const QString& name : {u"template"_qs, u"SMP"_qs}) {
        const QDir folder(buildFolder() + u'/' + name);
        for (const char* sub : {"data", "prg", "rpt", "upd", "bak", "jpg", "temp"})
            EXPECT_TRUE(folder.exists(QLatin1String(sub))) << name.toStdString() << '/' << sub;
        const core::SettingsReadResult read = core::readSettingsFile(folder.filePath(u"sysinit.ovl"_qs));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        // The first two characters are skipped before the comparison. The name has nine
        // characters, so the length of 11 checked next leaves no room for padding.
        EXPECT_EQ(read.entries.value(u"_xprogram"_qs).toText().mid(2).trimmed(), u"KAVRO_V60"_qs);
        EXPECT_EQ(read.entries.value(u"_xprogram"_qs).toText().size(), 11);
        const QString mark = read.entries.value(u"_xsysmark"_qs).toText();
        // Positions count from 1 while mid counts from 0, so at(31) reads index 30. Past the end
        // it gives an empty string, which fails the comparisons below instead of reading out of
        // range.
        auto at = [&](int position) { return mark.mid(position - 1, 1); };
        for (int mode : {253, 255, 269, 271, 246, 249, 243, 262})
            EXPECT_EQ(at(mode), u"0"_qs) << mode;
        QString prefixes;
        for (int prefix : {254, 256, 270, 272, 247, 248, 244, 263, 260})
            prefixes += at(prefix);
        // Nine positions are read, and a character that is missing, or blank at either end, makes
        // the trimmed text shorter than 9.
        EXPECT_EQ(prefixes.trimmed().size(), 9) << prefixes.toStdString();
        EXPECT_EQ(at(300) + at(335) + at(104), u"001"_qs);
        // front() needs a character to be there, so the settings text must reach at least position
        // 31.
        EXPECT_EQ(core::dateFormatFromSetting(at(31).front()), core::DateFormat::TaiwanYear);
        // The first start on a new folder is a version change; the sample company is a site that
        // has run this version.
        EXPECT_EQ(read.entries.value(u"_xoldverno"_qs).toText(),
                  name == u"template" ? QString() : QString::fromLatin1(core::kProgramVersion));
    }
}

DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::schema
