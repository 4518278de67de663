// The point-of-sale definitions: the widths the tiles compare keys by, the server's names of the
// tables, and the host's container built on every engine with its order views.
#include "pos_fixture.h"

namespace deruriro::touch::testing {
namespace {

using posdata::posSchema;
using posdata::serverSchema;

// The expected widths are written out here as literals, not read from the schema, so a change to a
// column that keys or money pass through fails this test even when the rest of the schema still
// agrees with itself.
TEST(PosSchema, KeysAndMoneyHaveTheWidthsTheTilesCompareBy)
{
    // Each row pairs a table and field with the exact text of its definition. The same key stands
    // under several tables, for example prodno as C(20) in both bitem and opitem, so widening it
    // in one place alone is caught.
    const struct {
        const char* table;
        const char* field;
        const char* definition;
    } fixed[] = {
        {"goods", "goodno", "C(20)"},   {"bitem", "prodno", "C(20)"},    {"opitem", "prodno", "C(20)"},
        {"ctm", "ctmno", "C(10)"},      {"outp", "ctmno", "C(10)"},      {"vxmenu", "vxmno", "C(10)"},
        {"opitem", "vxmno", "C(10)"},   {"taste", "tasteno", "C(10)"},   {"vxarea", "areano", "C(10)"},
        {"vxtst", "gtstno", "C(20)"},   {"vxtstgi", "gtstno", "C(20)"},  {"vxtable", "tableno", "C(20)"},
        {"vxtable", "line_no", "N(6,1)"}, {"vxtable", "Tamount", "N(14,4)"}, {"vxtstm", "pkno", "N(10)"},
        {"vxtstm", "addprice", "N(14,4)"}, {"opitem", "saleprice", "N(14,4)"}, {"goods", "listprice", "N(14,4)"},
    };
    for (const auto& f : fixed) {
        // An ASSERT in the loop ends the whole test at the first missing table or field, and this
        // trace is what tells which pair it was.
        SCOPED_TRACE(std::string(f.table) + "." + f.field);
        const db::TableDef* t = posSchema().table(QString::fromLatin1(f.table));
        ASSERT_NE(t, nullptr);
        // The name is matched without regard to case, so a spelling such as Tamount need not agree
        // with the schema letter by letter.
        const auto field = std::find_if(t->fields.begin(), t->fields.end(), [&](const db::FieldDef& d) {
            return d.name.compare(QLatin1String(f.field), Qt::CaseInsensitive) == 0;
        });
        // This has to be an ASSERT, because the next line dereferences the iterator.
        ASSERT_NE(field, t->fields.end());
        EXPECT_EQ(schema::fieldDefinitionText(*field).toStdString(), f.definition);
    }
    // A tag is searched for across all the tables, so the check holds wherever the index is
    // defined, but it doesn't pin down which table carries it.
    for (const char* tag : {"goodn", "goodbc", "ctmn", "bomn"}) {
        const bool found = std::any_of(posSchema().tables.begin(), posSchema().tables.end(), [&](const db::TableDef& t) {
            return std::any_of(t.tags.begin(), t.tags.end(), [&](const db::TagDef& g) { return g.name == tag; });
        });
        EXPECT_TRUE(found) << tag;
    }
}

TEST(PosSchema, EveryTableHasItsServerNameOrStaysLocal)
{
    // An empty server name marks a table that stays local. The prefix is zq_ for some tables and
    // vx_ for others, and jhusermark becomes vx_usermark, so a server name can't be formed by
    // putting one fixed prefix before the local name.
    const struct {
        const char* local;
        const char* server;
    } names[] = {{"goods", "zq_goods"},   {"ctm", "zq_ctm"},         {"bitem", "zq_bitem"},
                 {"toutp", "zq_toutp"},   {"vxtable", "zq_vxtable"}, {"promotion5", "vx_promotion5"},
                 {"vxmmgs", "vx_vxmmgs"}, {"taste", "vx_taste"},     {"jhusermark", "vx_usermark"},
                 {"OPITEM", ""},          {"vxfset", ""}};
    for (const auto& n : names)
        EXPECT_EQ(posdata::serverTableName(QString::fromLatin1(n.local)).toStdString(), n.server) << n.local;

    // Every table of the schema is walked, so a newly added one must either map to a table that
    // the server's schema defines or be entered in the list below.
    QStringList localOnly;
    for (const db::TableDef& t : posSchema().tables)
        if (posdata::serverTableName(t.name).isEmpty())
            localOnly << t.name;
        else
            EXPECT_NE(serverSchema().table(posdata::serverTableName(t.name)), nullptr) << t.name.toStdString();
    // QStringList compares by position, so the names must stand in the order of
    // posSchema().tables.
    EXPECT_EQ(localOnly, (QStringList{"outp", "opitem", "rent", "rentitem", "vxfset"}));
    // Kept on the server only, and the personnel program's holidays beside them.
    EXPECT_EQ(posSchema().table(u"goods2"_qs), nullptr);
    ASSERT_NE(serverSchema().table(u"zq_goods2"_qs), nullptr);
    ASSERT_NE(serverSchema().table(u"rz_holitem"_qs), nullptr);
    EXPECT_TRUE(serverSchema().views.empty());
}

class PosContainerTest : public ::testing::TestWithParam<deruriro::testing::TestEngine> {};

// The host's container builds wherever its data live, its four order views opening on it.
TEST_P(PosContainerTest, TheHostsContainerBuildsWithItsOrderViews)
{
    // The check comes before the test data are made and connected, so a machine without the server
    // reports a skip, not a failed connection.
    if (GetParam() == deruriro::testing::TestEngine::PostgreSql && !deruriro::testing::postgresAvailable())
        GTEST_SKIP() << deruriro::testing::postgresMissing().toStdString();
    // data is declared before db, so the connection is destroyed first and the data it was opened
    // on last.
    deruriro::testing::TestData data(GetParam());
    std::unique_ptr<db::Database> db = data.connect(300);
    Quiet quiet;
    require(schema::buildContainer(*db, posSchema(), data.folder(), quiet, core::DateFormat::TaiwanYear));
    for (const char* view : {"outp_v", "opitem_v", "rent_v", "rentitem_v"})
        EXPECT_NE(db->view(QString::fromLatin1(view)), nullptr) << view;
    auto tables = db->tableNames(QString::fromLatin1(posdata::kPosContainer));
    ASSERT_TRUE(tables.ok());
    // The container may hold more tables than the schema defines, so only a lower bound is
    // checked.
    EXPECT_GE(tables->size(), qsizetype(posSchema().tables.size()));
}

DERURIRO_ON_EVERY_ENGINE(PosContainerTest);

} // namespace
} // namespace deruriro::touch::testing
