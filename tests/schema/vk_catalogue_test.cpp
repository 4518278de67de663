/*
 * Compares the parsed VK schema with lists written out by hand; no database is opened. The small
 * lookups fetch a table, view or field by name from vkSchema(), and each test sets one side of it
 * against its own list: tables and counts, views and their rights to send, filters and keys,
 * columns, tags, field types. The tests share nothing but that schema and can run in any order. A
 * change to the schema has to be repeated in each list that mentions the part changed.
 */
#include "schema/schema_parser.h"
#include "catalogue_helpers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace deruriro::schema {
namespace {

using db::FieldType;
using db::KeyConversion;
using testing::columnNames;
using testing::fieldNames;
using testing::keyNames;
using testing::orderText;

const db::TableDef& table(const QString& name) { return testing::tableOf(vkSchema(), name); }

const db::ViewDef& view(const QString& name) { return testing::viewOf(vkSchema(), name); }

// Returns a reference into the schema and throws when the name is unknown, so a misspelled field
// ends the test with its name in the message.
const db::FieldDef& field(const QString& tableName, const QString& fieldName)
{
    for (const db::FieldDef& f : table(tableName).fields)
        if (f.name == fieldName)
            return f;
    throw std::logic_error("no field " + fieldName.toStdString());
}

TEST(VkCatalogue, TablesInBuilderOrderWithTheFieldCountsOfTheirParts)
{
    // fields and tags are the counts expected of the table at the same position in the schema, so
    // the order of the entries is tested as well.
    struct Case { const char* table; int fields; int tags; };
    const Case cases[] = {
        {"SETTIME", 7, 1},  {"STITEM", 12, 3},  {"SEQNO1", 8, 0},    {"DAYIN", 4, 1},
        {"DAYITEM", 39, 2}, {"DITRAN", 5, 1},   {"DIITEM", 7, 0},    {"USERMARK", 32, 0},
        {"USERITEM", 18, 0}, {"TPCARD", 6, 1},  {"TPCITEM", 12, 1},  {"SREST", 25, 1},
        {"SRITEM", 13, 1},  {"OUTSIDE", 18, 1}, {"OUTSITEM", 13, 1}, {"BRCARD", 2, 1},
        {"BRCITEM", 15, 1}, {"OVERWORK", 25, 1}, {"OVERITEM", 13, 2}, {"RSTDAY", 5, 1},
        {"RSTITEM", 6, 2},
    };
    const db::ContainerDef& vk = vkSchema();
    EXPECT_EQ(vk.name, u"VK");
    // The loop below uses the index of cases on vk.tables, so unequal lengths must stop the test
    // here and not be read past the end.
    ASSERT_EQ(vk.tables.size(), std::size(cases));
    int fields = 0;
    int tags = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const db::TableDef& t = vk.tables[i];
        EXPECT_EQ(t.name, QString::fromLatin1(cases[i].table)) << "position " << i;
        EXPECT_EQ(int(t.fields.size()), cases[i].fields) << cases[i].table;
        EXPECT_EQ(int(t.tags.size()), cases[i].tags) << cases[i].table;
        fields += int(t.fields.size());
        tags += int(t.tags.size());
    }
    // The sums of the two columns above, so a changed count in the list has to be carried into
    // these totals too.
    EXPECT_EQ(fields, 285);
    EXPECT_EQ(tags, 22);
}

TEST(VkCatalogue, ViewsInBuilderOrderAndOnlyMaintenanceViewsSend)
{
    // The order is part of the test and does not put parents first: BRCITEM_V stands before
    // BRCARD_V, although its filter reads that view.
    const QStringList expected = {
        "RSTDAY_V", "RSTDAY_SV", "RSTITEM_V", "SETTIME_V", "SETTIME_SV", "DAYIN_V", "DAYITEM_V",
        "DAYIN_SV", "DITRAN_V", "DITRAN_SV", "DIITEM_V", "SREST_V", "SREST_SV", "SRITEM_V",
        "SREST_SS", "USERITEM_V", "USERMARK_V", "TPCARD_V", "TPCITEM_V", "TPCARD_SV", "OUTSIDE_V",
        "OUTSIDE_SV", "OUTSITEM_V", "BRCARD_SV", "BRCITEM_V", "BRCARD_V", "OVERWORK_V",
        "OVERITEM_V", "OVERWORK_SV", "OVERITEM_SS", "OUTSITEM_SS", "DAYITEM_UV", "SRITEM_LV",
        "STITEM_V", "USERMARK_SV", "OVERWORK_SS", "OUTSIDE_CV",
    };
    QStringList names;
    for (const db::ViewDef& v : vkSchema().views) {
        names << v.name;
        // SETTIME_SV, SRITEM_LV and OUTSIDE_CV do not end in _V, because the letter before their V
        // is no underscore; DAYITEM_UV is a maintenance view and needs the second check for the
        // same reason.
        const bool maintenance = v.name.endsWith(u"_V") || v.name.endsWith(u"_UV");
        EXPECT_EQ(v.sendsChanges, maintenance) << v.name.toStdString();
        // A view's columns are updatable all together or not at all.
        for (const auto& c : v.columns)
            EXPECT_EQ(c.updatable, v.sendsChanges) << v.name.toStdString() << "." << c.name.toStdString();
        // A view that sends changes needs a key to find the stored row; one that sends none
        // declares no key.
        if (v.sendsChanges)
            EXPECT_FALSE(keyNames(v).isEmpty()) << v.name.toStdString();
        else
            EXPECT_TRUE(keyNames(v).isEmpty()) << v.name.toStdString();
    }
    EXPECT_EQ(names, expected);
}

TEST(VkCatalogue, ViewsCarryTheirFilterOrderAndKey)
{
    struct Case { const char* view; const char* base; const char* filter; const char* order; QStringList key; };
    // A name after ? is a value supplied on opening: a session key such as pKeyvalue, or a field
    // of the current row of another view. STITEM_V is keyed by pkno where DAYITEM_V uses line_no,
    // which is what lets its lines be renumbered. An empty order means that no sort is declared.
    const Case cases[] = {
        {"DAYITEM_V", "DAYITEM", "tradeno = ?DAYIN_V.tradeno", "line_no", {"tradeno", "line_no"}},
        {"DAYITEM_UV", "DAYITEM", "tradeno = ?pKeyvalue and salesno = ?pkeyvalue2", "tradeno, line_no",
         {"tradeno", "line_no"}},
        {"RSTDAY_SV", "RSTDAY", "rstno >= ?pKeyvalue", "rstno desc", {}},
        {"SETTIME_SV", "SETTIME", "tradeno >= ?pKeyvalue", "tradeno desc", {}},
        {"OVERWORK_V", "OVERWORK", "", "", {"srno"}},                          // entry order
        {"DITRAN_SV", "DITRAN", "dino >= ?pKeyvalue", "", {}},                  // entry order
        {"STITEM_V", "STITEM", "tradeno = ?SETTIME_V.tradeno", "tradeno, line_no", {"tradeno", "pkno"}},
        {"OUTSITEM_V", "OUTSITEM", "outsno = ?OUTSIDE_V.outsno", "outsno", {"outsno", "line_no"}},
        {"TPCITEM_V", "TPCITEM", "tpcno = ?TPCARD_V.tpcno", "tpcno", {"tpcno", "line_no"}},
        {"BRCITEM_V", "BRCITEM", "brcno = ?BRCARD_V.brcno", "brcno, line_no", {"brcno", "line_no"}},
        {"USERITEM_V", "USERITEM", "logno = ?USERMARK_V.logno", "logno, funno", {"logno", "funno"}},
        {"RSTITEM_V", "RSTITEM", "rstno = ?RSTDAY_V.rstno", "line_no", {"rstno", "line_no"}},
        {"SREST_SS", "SREST", "", "srno", {}},                                  // every row
        {"OVERITEM_SS", "OVERITEM", "", "srno, salesno, tradedate", {}},
        {"OVERWORK_SS", "OVERWORK", "_rid <= -1", "", {}},                     // never a row
        {"OUTSIDE_CV", "OUTSIDE", "", "outsno", {}},
    };
    for (const Case& c : cases) {
        const db::ViewDef& v = view(c.view);
        EXPECT_EQ(v.baseTable, QString::fromLatin1(c.base)) << c.view;
        EXPECT_EQ(v.filter, QString::fromLatin1(c.filter)) << c.view;
        // orderText gives the sort as one text, with desc after a descending field, and an empty
        // text for a view without a sort.
        EXPECT_EQ(orderText(v), QString::fromLatin1(c.order)) << c.view;
        EXPECT_EQ(keyNames(v), c.key) << c.view;
    }
}

TEST(VkCatalogue, ListedColumnsAndDeclaredTypes)
{
    EXPECT_EQ(columnNames(view("SETTIME_SV")), QStringList({"tradeno", "datadate", "checker", "chkmark", "chkdate"}));
    EXPECT_EQ(columnNames(view("OVERWORK_SV")),
              QStringList({"srno", "datadate", "salesno", "deptno", "srtday", "srbdate", "sredate", "sruhy",
                           "srrem", "longmark", "tradeno"}));
    // The same number as the field count of OUTSITEM in the table test; a field added there may
    // have to be counted here too.
    EXPECT_EQ(view("OUTSITEM_SS").columns.size(), 13u);
    EXPECT_EQ(view("DAYITEM_V").columns.size(), 39u); // every field when none are listed

    // Exactly two columns declare a type of their own.
    int declared = 0;
    // has_value() adds 1 for each column with a type of its own, over all views.
    for (const db::ViewDef& v : vkSchema().views)
        for (const auto& c : v.columns)
            declared += c.declaredType.has_value();
    EXPECT_EQ(declared, 2);
    // Taken by position as the last column; the name check below fails if another column is added
    // after it.
    const auto& worktype = view("RSTITEM_V").columns.back();
    ASSERT_EQ(worktype.name, u"worktype");
    // Must stop the test on an empty optional, which the next lines dereference.
    ASSERT_TRUE(worktype.declaredType);
    EXPECT_EQ(worktype.declaredType->type, FieldType::Character);
    // The stored field is 10 wide and the view declares 4, so a stored ABCDEFG is shown as ABCD.
    EXPECT_EQ(worktype.declaredType->width, 4);
    EXPECT_EQ(field("RSTITEM", "worktype").width, 10);
    // Index 4 is the fifth column; the assertion on the name guards against a changed column
    // order.
    const auto& tpcrem = view("TPCARD_SV").columns[4];
    ASSERT_EQ(tpcrem.name, u"tpcrem");
    ASSERT_TRUE(tpcrem.declaredType);
    EXPECT_EQ(tpcrem.declaredType->type, FieldType::Memo);
}

TEST(VkCatalogue, LeaveLineViewJoinsTenHeaderFields)
{
    const db::ViewDef& v = view("SRITEM_LV");
    EXPECT_EQ(v.baseTable, u"SRITEM");
    // A left join keeps a leave line whose header does not exist; an inner join would drop it.
    EXPECT_TRUE(v.from.contains(u"LEFT JOIN SREST"));
    EXPECT_TRUE(v.order.empty());
    // The 13 fields of SRITEM fill positions 0 to 12 and the 10 header fields 13 to 22. The size
    // is asserted first because those positions are read below.
    ASSERT_EQ(v.columns.size(), 23u);
    EXPECT_EQ(v.columns[0].name, u"srno");
    // The line's own fields have a bare base name, while the joined ones carry the table, as in
    // SREST.datadate.
    EXPECT_EQ(v.columns[0].baseField, u"srno");
    EXPECT_EQ(v.columns[13].name, u"datadate");
    EXPECT_EQ(v.columns[13].baseField, u"SREST.datadate");
    EXPECT_EQ(v.columns[22].baseField, u"SREST.chkdate");
}

TEST(VkCatalogue, TagKeysAndTheirConversions)
{
    // width and decimals count only for NumberText; in the other parts they are filled in but not
    // compared.
    struct Part { const char* field; KeyConversion conversion; int width; int decimals; };
    struct Case { const char* table; const char* tag; std::vector<Part> parts; };
    // The width of a number part follows the field: line_no is 5 wide in STITEM and 6 in DAYITEM.
    // The order of the parts matters too, as they are compared by position.
    const Case cases[] = {
        {"STITEM", "stitemn", {{"tradeno", KeyConversion::Trimmed, 10, 0}, {"line_no", KeyConversion::NumberText, 5, 1}}},
        {"STITEM", "stitemsd", {{"salesno", KeyConversion::Trimmed, 10, 0}, {"datadate", KeyConversion::DateDisplay, 10, 0}}},
        {"DAYITEM", "dayitemn", {{"tradeno", KeyConversion::Trimmed, 10, 0}, {"line_no", KeyConversion::NumberText, 6, 1}}},
        {"DAYITEM", "dayitemds", {{"datadate", KeyConversion::DateYmd, 10, 0}, {"salesno", KeyConversion::Trimmed, 10, 0}}},
        {"OUTSITEM", "outsn", {{"outsno", KeyConversion::Trimmed, 10, 0}, {"line_no", KeyConversion::NumberText, 5, 1}}},
        {"OUTSIDE", "outsn", {{"outsno", KeyConversion::Trimmed, 10, 0}}},
        {"OVERITEM", "overitemsd", {{"srno", KeyConversion::Trimmed, 10, 0}, {"salesno", KeyConversion::Trimmed, 10, 0},
                                    {"tradedate", KeyConversion::DateYmd, 10, 0}}},
        {"RSTITEM", "rstitemdw", {{"holdate", KeyConversion::DateDisplay, 10, 0}, {"worktype", KeyConversion::Trimmed, 10, 0}}},
        {"TPCITEM", "tpcno", {{"tpcno", KeyConversion::Trimmed, 10, 0}}},
    };
    for (const Case& c : cases) {
        const db::TagDef* tag = nullptr;
        // Searched within the table, since a tag name is not unique: outsn exists in both OUTSIDE
        // and OUTSITEM.
        for (const db::TagDef& t : table(c.table).tags)
            if (t.name == QLatin1String(c.tag))
                tag = &t;
        ASSERT_NE(tag, nullptr) << c.table << "." << c.tag;
        // Equal sizes are required before the parts are compared index by index.
        ASSERT_EQ(tag->parts.size(), c.parts.size()) << c.tag;
        for (size_t i = 0; i < c.parts.size(); ++i) {
            EXPECT_EQ(tag->parts[i].field, QLatin1String(c.parts[i].field)) << c.tag;
            EXPECT_EQ(tag->parts[i].conversion, c.parts[i].conversion) << c.tag << " part " << i;
            if (c.parts[i].conversion == KeyConversion::NumberText) {
                EXPECT_EQ(tag->parts[i].width, c.parts[i].width) << c.tag;
                EXPECT_EQ(tag->parts[i].decimals, c.parts[i].decimals) << c.tag;
            }
        }
    }
}

TEST(VkCatalogue, FieldTypesThatDifferBetweenLookAlikeTables)
{
    struct Case { const char* table; const char* field; FieldType type; int width; int decimals; };
    // Fields of one name need not share a type: chkmk is Numeric in SREST and OVERITEM but Integer
    // in OUTSIDE and OVERWORK, and line_no is 6 wide in DAYITEM but 5 in STITEM. Integer, Logical
    // and Memo fields are expected with width 0.
    const Case cases[] = {
        {"DAYITEM", "line_no", FieldType::Numeric, 6, 1},   {"STITEM", "line_no", FieldType::Numeric, 5, 1},
        {"BRCITEM", "line_no", FieldType::Numeric, 6, 1},   {"DAYITEM", "addno", FieldType::Numeric, 7, 2},
        {"DAYITEM", "pnote20", FieldType::Numeric, 14, 4},  {"DAYITEM", "lateno", FieldType::Numeric, 4, 0},
        {"SREST", "chkmk", FieldType::Numeric, 1, 0},       {"OUTSIDE", "chkmk", FieldType::Integer, 0, 0},
        {"OVERWORK", "chkmk", FieldType::Integer, 0, 0},    {"OVERITEM", "chkmk", FieldType::Numeric, 1, 0},
        {"OUTSITEM", "srnote", FieldType::Character, 60, 0}, {"SRITEM", "srnote", FieldType::Character, 30, 0},
        {"TPCITEM", "salesname", FieldType::Character, 10, 0}, {"BRCITEM", "salesname", FieldType::Character, 20, 0},
        {"USERITEM", "ok9", FieldType::Logical, 0, 0},      {"SETTIME", "rem", FieldType::Memo, 0, 0},
        {"SREST", "srtday", FieldType::Numeric, 10, 5},     {"USERMARK", "logno", FieldType::Character, 20, 0},
    };
    for (const Case& c : cases) {
        const db::FieldDef& f = field(c.table, c.field);
        EXPECT_EQ(f.type, c.type) << c.table << "." << c.field;
        EXPECT_EQ(f.width, c.width) << c.table << "." << c.field;
        EXPECT_EQ(f.decimals, c.decimals) << c.table << "." << c.field;
    }
    // The password verifier needs room for a salted hash, and the rights rows keep the same width.
    EXPECT_GE(field("USERMARK", "logid").width, 100);
    EXPECT_EQ(field("USERITEM", "logid").width, field("USERMARK", "logid").width);
}

} // namespace
} // namespace deruriro::schema
