/*
 * Feeds catalogue text to parseSchema and checks both halves of what comes back: the container
 * that was built and the list of errors with their line numbers. One sample goes through the
 * accepted syntax, a table of small texts then breaks one rule at a time, and a longer text with
 * several faults shows that parsing carries on after an error. The last case loads the two
 * catalogues built into the program. The cases share no changing state, so they can run in any
 * order.
 */
#include "schema/schema_parser.h"

#include <gtest/gtest.h>

namespace deruriro::schema {
namespace {

using db::FieldType;
using db::KeyConversion;

// The test below finds fields, tags and views by position, so a line added, removed or moved here
// means changing the indexes and counts there. The # after N(6) starts a comment, while the one
// inside quotes in STITEM_V belongs to the filter.
const char* const kSample = R"(# a sample container
container VK

table SETTIME
  tradeno    C(10)
  datadate   D
  line_no    N(5, 1)
  hours      N(6)           # N(w) = no decimals
  memo1      M
  okmk       L
  cnt        I
  stamp      T
  photo      G
  salesno    C(10)
  tag settimen: tradeno
  tag stitemn:  tradeno, line_no as N(5,1)
  tag stitemsd: salesno, datadate as DTOS
  tag dayitemds: datadate as DTOC, salesno
  tag bycnt: cnt

table SREST
  srno       C(10)
  salesname  C(20)

view SETTIME_V on SETTIME
  order tradeno
  key tradeno
  sends

view STITEM_V on SETTIME
  columns tradeno, line_no, datadate
  column datadate as C(8)
  where tradeno = ?SETTIME_V.tradeno and memo1 <> '# not a comment'
  order tradeno desc, line_no
  key tradeno, line_no
  sends

view JOINED_LV on SETTIME
  from SETTIME LEFT JOIN SREST ON SREST.srno = SETTIME.tradeno
  columns SETTIME.*, SREST.salesname
)";

TEST(SchemaParser, ReadsEveryPartOfTheFormat)
{
    const ParseResult r = parseSchema(QString::fromUtf8(kSample));
    // Stops here on a parse error, since everything after it indexes into the parsed container.
    ASSERT_TRUE(r.ok()) << r.errorText().toStdString();
    const db::ContainerDef& c = r.container;
    EXPECT_EQ(c.name, u"VK");
    ASSERT_EQ(c.tables.size(), 2u);

    const db::TableDef& t = c.tables[0];
    struct FieldCase { FieldType type; int width; int decimals; };
    // One entry for each SETTIME field, in the sample's order. Types written without a width are
    // expected to hold 0 and 0, and N(6) to hold width 6 with 0 decimals.
    const FieldCase fields[] = {
        {FieldType::Character, 10, 0}, {FieldType::Date, 0, 0},    {FieldType::Numeric, 5, 1},
        {FieldType::Numeric, 6, 0},    {FieldType::Memo, 0, 0},    {FieldType::Logical, 0, 0},
        {FieldType::Integer, 0, 0},    {FieldType::DateTime, 0, 0}, {FieldType::General, 0, 0},
        {FieldType::Character, 10, 0},
    };
    // The loop indexes both lists by the same number, so their lengths must agree first.
    ASSERT_EQ(t.fields.size(), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(t.fields[i].type, fields[i].type) << t.fields[i].name.toStdString();
        EXPECT_EQ(t.fields[i].width, fields[i].width) << t.fields[i].name.toStdString();
        EXPECT_EQ(t.fields[i].decimals, fields[i].decimals) << t.fields[i].name.toStdString();
    }

    ASSERT_EQ(t.tags.size(), 5u);
    // Second part of stitemn, `line_no as N(5,1)`: the width and decimals come from the tag's own
    // conversion.
    EXPECT_EQ(t.tags[1].parts[1].conversion, KeyConversion::NumberText);
    EXPECT_EQ(t.tags[1].parts[1].width, 5);
    EXPECT_EQ(t.tags[1].parts[1].decimals, 1);
    // DTOS and DTOC must stay distinct conversions: stitemsd has the first on its second part,
    // dayitemds the second on its first part.
    EXPECT_EQ(t.tags[2].parts[1].conversion, KeyConversion::DateYmd);
    EXPECT_EQ(t.tags[3].parts[0].conversion, KeyConversion::DateDisplay);
    EXPECT_EQ(t.tags[4].parts[0].conversion, KeyConversion::NumberText); // a bare number: width 10
    EXPECT_EQ(t.tags[4].parts[0].width, 10);
    EXPECT_EQ(t.tags[4].parts[0].decimals, 0);

    ASSERT_EQ(c.views.size(), 3u);
    const db::ViewDef& header = c.views[0];
    // SETTIME_V has no columns line, so it takes every field of its base table.
    EXPECT_EQ(header.columns.size(), t.fields.size());
    EXPECT_TRUE(header.sendsChanges);
    // `key tradeno` marks just the named column; datadate beside it stays unmarked.
    EXPECT_TRUE(header.columns[0].key);
    EXPECT_FALSE(header.columns[1].key);

    const db::ViewDef& lines = c.views[1];
    ASSERT_EQ(lines.columns.size(), 3u);
    EXPECT_EQ(lines.columns[2].name, u"datadate");
    // The table holds datadate as a date, but the view's `column datadate as C(8)` declares
    // another type. The check comes before the pointer-like reads below, which need a value to be
    // there.
    ASSERT_TRUE(lines.columns[2].declaredType);
    EXPECT_EQ(lines.columns[2].declaredType->type, FieldType::Character);
    EXPECT_EQ(lines.columns[2].declaredType->width, 8);
    // The filter is kept as written, with the parameter unreplaced and the quoted # intact.
    EXPECT_EQ(lines.filter, u"tradeno = ?SETTIME_V.tradeno and memo1 <> '# not a comment'");
    ASSERT_EQ(lines.order.size(), 2u);
    EXPECT_TRUE(lines.order[0].descending);
    EXPECT_FALSE(lines.order[1].descending);

    const db::ViewDef& joined = c.views[2];
    EXPECT_FALSE(joined.sendsChanges);
    // `SETTIME.*` expands to the ten base fields, and SREST.salesname makes eleven.
    EXPECT_EQ(joined.columns.size(), t.fields.size() + 1);
    // The column's own name drops the table prefix, while baseField keeps it, which tells which
    // joined table it comes from.
    EXPECT_EQ(joined.columns.back().name, u"salesname");
    EXPECT_EQ(joined.columns.back().baseField, u"SREST.salesname");
}

TEST(SchemaParser, RefusesFaultsWithTheirLineNumber)
{
    const QString head = "container VK\ntable A\n  a C(10)\n  n N(5,1)\n  d D\n"; // lines 1-5
    // `says` is only a fragment of the expected message, so wording around it may change freely.
    struct Case { const char* name; QString text; int line; const char* says; };
    const Case cases[] = {
        {"no container line", "table A\n  a C(1)\n", 1, "container"},
        {"unknown top keyword", "container VK\n\n# note\nindex A\n", 4, "unknown keyword"},
        {"unknown view keyword", head + "view A_V on A\n  colums *\n", 7, "unknown keyword 'colums'"},
        {"unreadable type", head + "  b Q(3)\n", 6, "type"},
        {"C without width", head + "  b C\n", 6, "width"},
        {"C too wide", head + "  b C(300)\n", 6, "width"},
        {"decimals not below width", head + "  b N(3,3)\n", 6, "N(3,3)"},
        {"date with a width", head + "  b D(8)\n", 6, "no width"},
        {"field without type", head + "  b\n", 6, "unknown keyword"},
        {"field named like the row id", head + "  _rid I\n", 6, "row id"},
        {"duplicate table", head + "table a\n  x C(1)\n", 6, "duplicate table"},
        {"duplicate field", head + "  A C(2)\n", 6, "duplicate field"},
        {"field after a tag", head + "  tag an: a\n  b C(2)\n", 7, "fields come first"},
        {"duplicate tag", head + "  tag an: a\n  tag AN: n\n", 7, "duplicate tag"},
        {"tag names missing field", head + "  tag an: a, zz\n", 6, "zz"},
        {"DTOS on a text field", head + "  tag an: a as DTOS\n", 6, "date field"},
        {"N(w,d) on a date field", head + "  tag an: d as N(5,1)\n", 6, "numeric field"},
        {"unknown key conversion", head + "  tag an: a as UPPER\n", 6, "key conversion"},
        {"table without fields", head + "table B\nview B_V on A\n", 6, "no fields"},
        {"view over later table", head + "view B_V on B\ntable B\n  b C(1)\n", 6, "not defined before"},
        {"duplicate view", head + "view A_V on A\nview a_v on A\n", 7, "duplicate view"},
        {"key names missing field", head + "view A_V on A\n  key zz\n", 7, "key 'zz'"},
        {"key not among columns", head + "view A_V on A\n  columns a\n  key n\n", 8, "not a column"},
        {"sends without key", head + "view A_V on A\n  order a\n  sends\n", 6, "names no key"},
        {"second where", head + "view A_V on A\n  where a = ''\n  where a = ''\n", 8, "second 'where'"},
        {"declared type for missing column", head + "view A_V on A\n  column zz as M\n", 7, "no column 'zz'"},
        {"order on missing field", head + "view A_V on A\n  order a, zz desc\n", 7, "zz"},
        {"column of missing field", head + "view A_V on A\n  columns a, zz\n", 7, "zz"},
        {"column twice", head + "view A_V on A\n  columns a, n, a\n", 7, "twice"},
        {"other table without from", head + "view A_V on A\n  columns a, A.n, SEQ.x\n", 7, "SEQ.x"},
        {"filter names missing field", head + "view A_V on A\n  where zz = ?pKeyvalue\n", 7, "zz"},
        {"filter with unknown parameter", head + "view A_V on A\n  where a = ?pKey\n", 7, "?pKey"},
        {"filter names missing view", head + "view A_V on A\n  where a = ?B_V.a\n", 7, "B_V"},
        {"filter names missing view column",
         head + "view A_V on A\n  columns a\nview L_V on A\n  where a = ?A_V.n\n", 9, "A_V.n"},
        {"filter with a second statement", head + "view A_V on A\n  where a = '' ; DROP TABLE A\n", 7, "';'"},
        {"filter with unclosed quote", head + "view A_V on A\n  where a = 'x\n", 7, "quote"},
        {"from not over the base table", head + "table B\n  b C(1)\nview A_LV on A\n  from B JOIN A ON A.a = B.b\n", 9, "begin"},
        {"join view that sends", head + "table B\n  b C(1)\nview A_LV on A\n  from A JOIN B ON A.a = B.b\n  key a\n  sends\n", 9, "cannot send"},
    };
    for (const Case& c : cases) {
        const ParseResult r = parseSchema(c.text);
        // A text that parses without error ends the whole test here, leaving later cases unrun;
        // the two checks below let the loop go on.
        ASSERT_FALSE(r.ok()) << c.name;
        // Only the first error is compared, so a fault may bring further errors after it without
        // failing its case.
        EXPECT_EQ(r.errors.front().line, c.line) << c.name << ": " << r.errorText().toStdString();
        EXPECT_TRUE(r.errors.front().message.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << r.errorText().toStdString();
    }
}

// Three faults are spread over a table and two views, with a forward reference between views that
// must not count as a fourth.
TEST(SchemaParser, ReportsEveryFaultInLineOrderAndKeepsWhatIsSound)
{
    const QString text = "container VK\n"
                         "table A\n"
                         "  a C(10)\n"
                         "  b X(1)\n"               // 4
                         "view L_V on A\n"
                         "  where a = ?H_V.a\n"     // 6: H_V is defined below, which is allowed
                         "view H_V on A\n"
                         "  key zz\n"               // 8
                         "view B_V on NOPE\n"       // 9
                         "  columns whatever\n";    // the refused view's lines add nothing
    const ParseResult r = parseSchema(text);
    ASSERT_EQ(r.errors.size(), 3u) << r.errorText().toStdString();
    EXPECT_EQ(r.errors[0].line, 4);
    EXPECT_EQ(r.errors[1].line, 8);
    EXPECT_EQ(r.errors[2].line, 9);
    EXPECT_EQ(r.errors[0].text().left(7), u"line 4:");
    ASSERT_EQ(r.container.tables.size(), 1u);
    // Field b is dropped for its unreadable type while a and the table itself stay.
    EXPECT_EQ(r.container.tables[0].fields.size(), 1u);
    // L_V and H_V remain, H_V in spite of its faulty key line; B_V is left out because its base
    // table does not exist.
    EXPECT_EQ(r.container.views.size(), 2u);
}

// Compares names only, so a change to the contents of either catalogue does not show here.
TEST(SchemaParser, CompiledInCataloguesLoad)
{
    EXPECT_EQ(vkSchema().name, u"VK");
    // Equal addresses prove that both calls return the same object.
    EXPECT_EQ(&vkSchema(), &vkSchema()); // parsed once
    EXPECT_EQ(rzSchema().name, u"RZ");
}

} // namespace
} // namespace deruriro::schema
