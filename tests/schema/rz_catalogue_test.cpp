// The compiled-in personnel catalogue against the layout the payroll application shares: table and
// view order, field counts, the widths that differ between look-alike tables, tags and view queries.
#include "schema/schema_parser.h"
#include "catalogue_helpers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

namespace deruriro::schema {
namespace {

using db::FieldType;
using db::KeyConversion;
using testing::columnNames;
using testing::fieldNames;
using testing::keyNames;
using testing::orderText;

// Looks a table up by name in the RZ catalogue. The result is a reference, so the pointers that
// findField takes into its field list outlast the expression that called this.
const db::TableDef& table(const QString& name) { return testing::tableOf(rzSchema(), name); }

// The same lookup for a view, used where a test names one view instead of walking the whole list.
const db::ViewDef& view(const QString& name) { return testing::viewOf(rzSchema(), name); }

// Linear search by exact, case-sensitive name. The caller gets a pointer into the table's own
// field list, or null when no field has that name, so the result has to be tested before use.
const db::FieldDef* findField(const db::TableDef& t, const QString& name)
{
    // Iterates by reference because the address of the element is returned; with a copy per turn
    // the pointer would dangle as soon as the loop ended.
    for (const db::FieldDef& f : t.fields)
        if (f.name == name)
            return &f;
    // Null is an ordinary answer here: typeOf turns it into a text, and the applicant test uses it
    // to skip names that SALES lacks.
    return nullptr;
}

// "C(10)", "N(5,1)", "N(9)", "D" ...: the notation the layout is written in.
QString typeText(const db::FieldDef& f)
{
    // The switch has no default, so a field type added to the enum needs its own case here. Until
    // it has one, its fields come out as an empty text and match none of the expected notations.
    switch (f.type) {
    case FieldType::Character:
        return u"C(%1)"_qs.arg(f.width);
    case FieldType::Numeric:
        // Zero decimals selects the short form: width 9 with 0 decimals gives "N(9)", width 5 with
        // 1 decimal gives "N(5,1)". The layout must therefore be written as N(9) in the cases
        // below, since "N(9,0)" would never match.
        return f.decimals ? u"N(%1,%2)"_qs.arg(f.width).arg(f.decimals)
                          : u"N(%1)"_qs.arg(f.width);
    case FieldType::Integer:
        // From here on the letter stands alone, Character and Numeric being the types that show a
        // width. A width stored on one of these fields would not be noticed by a comparison of
        // type texts.
        return u"I"_qs;
    case FieldType::Logical:
        return u"L"_qs;
    case FieldType::Date:
        return u"D"_qs;
    case FieldType::DateTime:
        return u"T"_qs;
    case FieldType::Memo:
        return u"M"_qs;
    case FieldType::General:
        return u"G"_qs;
    }
    // Reached for an enum value outside the cases above; the function still has to return
    // something on that path.
    return {};
}

// Type of a field as text, for tables of expected values. An unknown field yields "missing"
// instead of a null dereference, so a renamed field fails its own comparison with a readable
// message and the remaining cases still run.
QString typeOf(const QString& tableName, const QString& fieldName)
{
    const db::FieldDef* f = findField(table(tableName), fieldName);
    return f ? typeText(*f) : u"missing"_qs;
}

// Pins the shape of the catalogue: which tables there are, in which order, and how many fields and
// tags each has. Names and types of single fields are left to the tests that follow.
TEST(RzCatalogue, TablesInBuilderOrderWithTheFieldCountsOfTheirParts)
{
    // One row per table. Its place in the array is part of the expectation, because row i is
    // compared with the table at index i.
    struct Case { const char* table; int fields; int tags; };
    const Case cases[] = {
        {"SALES", 140, 1},   {"SAITEM", 5, 2},    {"BANK", 5, 1},      {"BITEM", 2, 2},
        {"ADDR", 6, 0},      {"TAX", 15, 1},      {"LABOR", 14, 2},    {"HEALTH", 16, 2},
        {"WKDITEM", 50, 2},  {"STERM", 39, 1},    {"WKPAY", 5, 1},     {"WKPITEM", 23, 1},
        {"PAY", 45, 2},      {"PAYITEMA", 19, 2}, {"PAYITEMB", 15, 2}, {"SEQNO", 17, 0},
        {"PHRASE", 2, 0},    {"SALESMV", 16, 3},  {"PAYMV", 18, 3},    {"SALEFT", 8, 2},
        {"SABKITEM", 9, 2},  {"PAYEX", 42, 1},    {"WORKTYPE", 3, 1},  {"QTY", 3, 1},
        {"QTITEM", 10, 2},   {"INTVIEW", 64, 1},  {"INTCOM", 10, 1},   {"INTRAN", 7, 1},
        {"INTFAM", 9, 1},    {"WKDAY", 49, 2},    {"SALBW", 5, 1},     {"SALBK", 5, 1},
        {"TAXLT", 8, 1},     {"TAXITEM", 9, 2},   {"HOLIDAY", 5, 1},   {"SACOM", 10, 1},
        {"SAFAM", 14, 1},    {"SATRAN", 8, 2},    {"CHECKER", 36, 1},  {"NCHK", 8, 1},
        {"WCHK", 8, 1},      {"SCHK", 11, 1},     {"ACHK", 11, 1},     {"RCHK", 5, 1},
        {"CHKITEM", 3, 1},   {"HOLITEM", 5, 1},   {"TAXWK", 10, 2},    {"JOBGRADE", 2, 1},
        {"TYM", 7, 1},       {"TRKD", 2, 1},      {"TRPLAN", 17, 1},   {"TRPLANS", 12, 2},
        {"DEPT", 6, 1},      {"DEPTORG", 4, 1},   {"DORGITEM", 5, 1},  {"HLT", 9, 1},
        {"HLTITEM", 9, 1},   {"WITEM", 37, 2},    {"AUTOFMT", 75, 1},  {"SABWITEM", 7, 2},
        {"SITEM", 4, 1},     {"SADOC", 6, 1},     {"INTDOC", 6, 1},    {"TRCK", 9, 1},
        {"TRCKITEM", 10, 1}, {"TRCKKIND", 2, 2},  {"TRCKCONT", 2, 2},  {"JOBGP", 8, 1},
        {"JOBGITEM", 9, 1},  {"SASIG", 9, 1},     {"JQ_PUBMSG", 7, 1},
    };
    const db::ContainerDef& rz = rzSchema();
    EXPECT_EQ(rz.name, u"RZ");
    // Must be an assertion that stops the test: the loop indexes rz.tables by the row number, and
    // with fewer tables than rows it would read past the end.
    ASSERT_EQ(rz.tables.size(), std::size(cases));
    // The totals are added up from the catalogue, not from the rows above, so they are a second
    // figure to compare with.
    int fields = 0;
    int tags = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const db::TableDef& t = rz.tables[i];
        // Positions in the message count from 1. Two swapped tables are reported at both of their
        // positions, as this check lets the loop go on.
        EXPECT_EQ(t.name, QString::fromLatin1(cases[i].table)) << "position " << i + 1;
        EXPECT_EQ(int(t.fields.size()), cases[i].fields) << cases[i].table;
        EXPECT_EQ(int(t.tags.size()), cases[i].tags) << cases[i].table;
        fields += int(t.fields.size());
        tags += int(t.tags.size());
    }
    // A table that gains a field needs two edits here, its own row and this total: SAITEM going
    // from 5 to 6 makes it 1092. Changing a row alone to silence a failure is thus not enough.
    EXPECT_EQ(fields, 1091);
    EXPECT_EQ(tags, 92);
}

// Look-alike fields whose width or type differs between tables: a copy of one table's line into
// another would be the easy slip.
TEST(RzCatalogue, FieldsKeepTheirOwnTableTypeAndWidth)
{
    // The expected type is written in the notation typeText produces and compared as plain text,
    // so type, width and decimals are checked in one go.
    struct Case { const char* table; const char* field; const char* type; };
    const Case cases[] = {
        {"SALES", "worktype", "C(1)"},     {"WITEM", "worktype", "C(4)"},
        {"WKDITEM", "worktype", "C(10)"},  {"SALES", "schoolname", "C(40)"},
        {"INTVIEW", "schoolname", "C(30)"}, {"SADOC", "line_no", "N(4)"},
        {"INTDOC", "line_no", "N(10)"},    {"DORGITEM", "line_no", "N(5,1)"},
        {"TAX", "line_no", "C(4)"},        {"LABOR", "line_no", "C(4)"},
        {"HEALTH", "line_no", "C(4)"},     {"TRCK", "tradeno", "C(14)"},
        {"TRCKITEM", "tradeno", "C(14)"},  {"SALES", "leftmark", "I"},
        {"WITEM", "setchktime", "I"},      {"WITEM", "ovrreschk", "I"},
        {"WITEM", "lateno", "N(2)"},       {"WITEM", "ablate", "N(4)"},
        {"JQ_PUBMSG", "pkno", "I"},        {"SAFAM", "famdis", "N(20)"},
        {"SASIG", "line_8", "C(250)"},     {"STERM", "setupi", "C(254)"},
        {"PAY", "rem", "M"},               {"PAYITEMA", "rem", "C(20)"},
        {"QTITEM", "saleprice", "N(14,4)"}, {"SABKITEM", "saleprice", "N(9)"},
        {"WKPITEM", "remark", "C(60)"},    {"SABWITEM", "remark", "C(40)"},
        {"PAYMV", "ostype", "C(6)"},       {"PAYMV", "nstype", "N(1)"},
        {"SALES", "gphoto", "G"},          {"SALES", "spday", "N(10,5)"},
        {"SALES", "otrate", "N(6,3)"},     {"SITEM", "itemtype", "C(1)"},
        {"TAXWK", "twkadd", "C(52)"},      {"ADDR", "scoop", "C(100)"},
    };
    // For DORGITEM.line_no the field is found with width 5 and 1 decimal, typeText gives "N(5,1)",
    // and that equals the listed text. TAX.line_no has the same name but must come out as "C(4)".
    for (const Case& c : cases)
        EXPECT_EQ(typeOf(c.table, c.field), QString::fromLatin1(c.type)) << c.table << "." << c.field;
}

// Field order matters to anything that addresses columns by position. These are the places where
// an order taken from a similar table would be wrong although every name is present.
TEST(RzCatalogue, FieldOrderWhereTablesDepartFromTheirLookAlikes)
{
    // SALEFT has the name before the number, SALESMV just below has the number before the name;
    // the first two fields agree.
    EXPECT_EQ(fieldNames(table("SALEFT")).mid(0, 4),
              (QStringList{"tradeno", "tradedate", "salesname", "salesno"}));
    EXPECT_EQ(fieldNames(table("SALESMV")).mid(0, 4),
              (QStringList{"tradeno", "tradedate", "salesno", "salesname"}));
    EXPECT_EQ(fieldNames(table("RCHK")), (QStringList{"line_no", "chktext", "tradeno", "salesno", "datadate"}));
    // HEALTH and LABOR both have a line_no field, yet it opens just one of them.
    EXPECT_EQ(fieldNames(table("HEALTH")).first(), u"datadate");
    EXPECT_EQ(fieldNames(table("LABOR")).first(), u"line_no");
    EXPECT_EQ(fieldNames(table("SALES")).last(), u"leftmark");
    // Checks that eday directly follows dother2 without fixing where the pair stands. indexOf
    // gives -1 for an absent name, and the right side is never below 0, so a missing eday fails
    // instead of passing by accident.
    EXPECT_EQ(fieldNames(table("WKDITEM")).indexOf(u"eday"_qs),
              fieldNames(table("WKDITEM")).indexOf(u"dother2"_qs) + 1);

    // The two payroll line tables share their first eight fields and then go apart.
    const QStringList a = fieldNames(table("PAYITEMA"));
    const QStringList b = fieldNames(table("PAYITEMB"));
    // Index 7 is the last one in common. At index 9, for example, PAYITEMA has amount where
    // PAYITEMB has amountb, and its own amount comes at index 10.
    EXPECT_EQ(a.mid(0, 8), b.mid(0, 8));
    // Eleven names after the common eight make the 19 fields counted for PAYITEMA in the first
    // test; the seven of PAYITEMB make its 15.
    EXPECT_EQ(a.mid(8), (QStringList{"amounta", "amount", "tax", "tamount", "remark", "rem", "rem1",
                                     "btradeqty", "bsaleprice", "bunit", "pmonth"}));
    EXPECT_EQ(b.mid(8), (QStringList{"remark", "amountb", "amount", "tax", "tamount", "rem", "pmonth"}));
}

// The applicant tables are taken over into an employee field by field by name, so each name they
// share with the employee tables must carry the same type.
TEST(RzCatalogue, ApplicantTablesMatchTheEmployeeTablesTheyAreTakenInto)
{
    // INTVIEW is matched against SALES by name, so the position of a field plays no part in this
    // half of the test.
    const db::TableDef& sales = table("SALES");
    int shared = 0;
    for (const db::FieldDef& f : table("INTVIEW").fields) {
        const db::FieldDef* s = findField(sales, f.name);
        // Names that exist only on the applicant side have no counterpart to agree with. With 64
        // fields in INTVIEW and 51 shared, 13 of them leave the loop here.
        if (!s)
            continue;
        ++shared;
        // The one permitted difference: C(30) for the applicant against C(40) for the employee.
        // The applicant's side has to stay the narrower, so that its text fits when it is taken
        // over.
        if (f.name == u"schoolname") {
            EXPECT_LT(f.width, s->width);
        } else {
            EXPECT_EQ(typeText(f), typeText(*s)) << f.name.toStdString();
        }
    }
    // Without this count a field renamed on one side would quietly drop out at the null test above
    // and its type would no longer be compared.
    EXPECT_EQ(shared, 51);

    // employeeFields is how many leading fields the pair is compared over. It equals the applicant
    // table's full size, while the employee table may go on: SAFAM has 14 fields against 9, SATRAN
    // 8 against 7.
    struct Case { const char* applicant; const char* employee; int employeeFields; };
    const Case lines[] = {{"INTCOM", "SACOM", 10}, {"INTFAM", "SAFAM", 9}, {"INTRAN", "SATRAN", 7},
                          {"INTDOC", "SADOC", 6}};
    for (const Case& c : lines) {
        const db::TableDef& app = table(c.applicant);
        const db::TableDef& emp = table(c.employee);
        // Stops the test before the loop below indexes app.fields up to this count.
        ASSERT_EQ(int(app.fields.size()), c.employeeFields) << c.applicant;
        // The first field ties a line to its owner, and its name differs by design: tradeno for an
        // applicant, salesno for an employee. That is why the name comparison starts at index 1.
        EXPECT_EQ(app.fields[0].name, u"tradeno");
        EXPECT_EQ(emp.fields[0].name, u"salesno");
        for (int i = 1; i < c.employeeFields; ++i) {
            // Compared by position here, unlike the INTVIEW half, so a reordered line table fails
            // too.
            EXPECT_EQ(app.fields[i].name, emp.fields[i].name) << c.applicant << " field " << i;
            // INTDOC numbers its lines wider than SADOC.
            if (app.fields[i].name != u"line_no" || QLatin1String(c.applicant) != QLatin1String("INTDOC")) {
                // The exception needs both the field name and the table, so line_no in INTCOM is
                // still compared with SACOM's. Wrapping the C strings in QLatin1String makes the
                // test compare their characters; a bare != would compare addresses.
                EXPECT_EQ(typeText(app.fields[i]), typeText(emp.fields[i])) << c.applicant << " field " << i;
            }
        }
    }
}

TEST(RzCatalogue, TagsKeepTheirNamesAndKeyConversions)
{
    // Width and decimals count for NumberText parts alone. The 10, 0 written in Trimmed and
    // DateDisplay rows just fills the struct.
    struct Part { const char* field; KeyConversion conversion; int width; int decimals; };
    struct Case { const char* table; const char* tag; std::vector<Part> parts; };
    // Tag names are unique within a table, not across the catalogue: jbgpn occurs in JOBGP and
    // JOBGITEM, line_non in TRCKKIND and TRCKCONT. Each row therefore names its table as well.
    const Case cases[] = {
        {"WKDITEM", "wkditemsd", {{"salesno", KeyConversion::Trimmed, 10, 0},
                                  {"tradedate", KeyConversion::DateDisplay, 10, 0}}},
        {"SALESMV", "salesmvd", {{"salesno", KeyConversion::Trimmed, 10, 0},
                                 {"tradedate", KeyConversion::DateDisplay, 10, 0}}},
        {"HLTITEM", "hltitemn", {{"tradeno", KeyConversion::Trimmed, 10, 0},
                                 {"line_no", KeyConversion::NumberText, 10, 0}}},
        {"PAYITEMA", "payitemas", {{"tradeno", KeyConversion::Trimmed, 10, 0},
                                   {"sitemno", KeyConversion::Trimmed, 10, 0},
                                   {"remark", KeyConversion::Trimmed, 10, 0}}},
        {"SABKITEM", "sabkitems", {{"bwno", KeyConversion::Trimmed, 10, 0},
                                   {"salesno", KeyConversion::Trimmed, 10, 0}}},
        {"LABOR", "laborm", {{"laboinsu", KeyConversion::NumberText, 10, 0}}},
        {"NCHK", "nchkn", {{"line_no", KeyConversion::NumberText, 10, 0}}},
        {"JOBGP", "jbgpn", {{"jbgpno", KeyConversion::Trimmed, 10, 0}}},
        {"JOBGITEM", "jbgpn", {{"jbgpno", KeyConversion::Trimmed, 10, 0}}},
        {"TRCKKIND", "line_non", {{"line_no", KeyConversion::NumberText, 10, 0}}},
        {"TRCKCONT", "line_non", {{"line_no", KeyConversion::NumberText, 10, 0}}},
        {"SASIG", "sign", {{"signo", KeyConversion::Trimmed, 10, 0}}},
        {"INTFAM", "intfam", {{"tradeno", KeyConversion::Trimmed, 10, 0}}},
        {"DORGITEM", "dorgitemn", {{"deptno", KeyConversion::Trimmed, 10, 0}}},
    };
    for (const Case& c : cases) {
        const db::TableDef& t = table(QString::fromLatin1(c.table));
        // Stays null when the table has no tag of that name, which the assertion after the loop
        // reports before anything is read through it.
        const db::TagDef* tag = nullptr;
        for (const db::TagDef& candidate : t.tags)
            if (candidate.name == QLatin1String(c.tag))
                tag = &candidate;
        ASSERT_NE(tag, nullptr) << c.table << " " << c.tag;
        // Equal sizes are required before the parts are walked side by side, since the loop
        // indexes both lists with the same i.
        ASSERT_EQ(tag->parts.size(), c.parts.size()) << c.tag;
        for (size_t i = 0; i < c.parts.size(); ++i) {
            const db::TagPart& p = tag->parts[i];
            EXPECT_EQ(p.field, QString::fromLatin1(c.parts[i].field)) << c.tag << " part " << i;
            EXPECT_EQ(p.conversion, c.parts[i].conversion) << c.tag << " part " << i;
            // NumberText turns a number into key text, where width and decimals shape the result,
            // so they are compared for this conversion.
            if (p.conversion == KeyConversion::NumberText) {
                EXPECT_EQ(p.width, c.parts[i].width) << c.tag;
                EXPECT_EQ(p.decimals, c.parts[i].decimals) << c.tag;
            }
        }
    }
    // The three tables whose rows in the first test give 0 tags.
    for (const char* untagged : {"SEQNO", "PHRASE", "ADDR"})
        EXPECT_TRUE(table(QString::fromLatin1(untagged)).tags.empty()) << untagged;
}

// Checks the order of the views and the rule that a view's suffix decides whether it sends
// changes: _V, _TV and _TV1 do and need a key, _SV does not and has none.
TEST(RzCatalogue, ViewsInBuilderOrderWithSalesViewLast)
{
    const QStringList expected = {
        "SAITEM_V", "DEPT_V", "BITEM_V", "BANK_V", "SITEM_V", "WITEM_V", "ADDR_SV", "SALES_SV",
        "HEALTH_V", "TAX_V", "LABOR_V", "STERM_SV", "WKDAY_V", "WKDITEM_V", "WKDAY_SV", "WKPAY_V",
        "WKPITEM_V", "WKPITEM_SV", "SITEM_SV", "PAY_V", "PAYITEMA_V", "PAYITEMB_V", "PAY_SV",
        "DEPT_SV", "PHRASE_V", "PHRASE_SV", "SALESMV_SV", "PAYMV_SV", "SALEFT_SV", "SALBW_V",
        "SABWITEM_V", "SABWITEM_SV", "BITEM_SV", "SALBK_V", "SABKITEM_V", "SABKITEM_SV",
        "SITEMA_SV", "SITEMB_SV", "PAYEX_SV", "QTY_V", "QTITEM_V", "WORKTYPE_V", "WORKTYPE_SV",
        "QTITEM_SV", "PAYITEMA_TV", "PAYITEMB_TV", "PAYITEMA_TV1", "PAYITEMB_TV1", "PAY_TV",
        "PAY_TV1", "INTVIEW_V", "INTCOM_V", "INTFAM_V", "INTRAN_V", "INTVIEW_SV", "TAXLT_V",
        "TAXITEM_V", "TAXLT_SV", "HOLIDAY_V", "SACOM_V", "SAFAM_V", "SATRAN_V", "CHECKER_V",
        "NCHK_V", "WCHK_V", "SCHK_V", "CHKITEM_V", "CHKITEM_SV", "ACHK_V", "RCHK_V", "CHECKER_SV",
        "HOLITEM_V", "HOLIDAY_SV", "TAXWK_V", "TAXWK_SV", "WKPAY_SV", "JOBGRADE_V", "TYM_V",
        "TRKD_V", "TRPLAN_V", "TRPLAN_SV", "DEPTORG_V", "DEPTORG_SV", "DORGITEM_V", "HLT_V",
        "HLT_SV", "HLTITEM_V", "HLT_TV", "HLTITEM_TV", "WITEM_SV", "HLT_TV1", "HLTITEM_TV1",
        "JOBGRADE_SV", "AUTOFMT_SV", "INTDOC_V", "SADOC_V", "TRKD_SV", "TRPLANS_V", "TRCK_V",
        "TRCKITEM_V", "TRCK_SV", "TRCKKIND_V", "TRCKCONT_V", "TRCKCONT_SV", "TRCKKIND_SV",
        "JOBGP_V", "JOBGP_SV", "JOBGITEM_V", "SASIG_SV", "PUBMSG_V", "SALES_V",
    };
    QStringList names;
    int sending = 0;
    for (const db::ViewDef& v : rzSchema().views) {
        names << v.name;
        // Each suffix needs its own test. PAY_TV does not end in "_V", because a T stands before
        // the V, and for the same reason SALES_SV matches none of the three.
        const bool maintenance = v.name.endsWith(u"_V") || v.name.endsWith(u"_TV") || v.name.endsWith(u"_TV1");
        EXPECT_EQ(v.sendsChanges, maintenance) << v.name.toStdString();
        EXPECT_TRUE(v.from.isEmpty()) << v.name.toStdString();
        if (v.sendsChanges) {
            ++sending;
            // A view that sends changes needs key fields to find the row to change, so an empty
            // key here would leave its updates without a target.
            EXPECT_FALSE(keyNames(v).isEmpty()) << v.name.toStdString();
        } else {
            EXPECT_TRUE(keyNames(v).isEmpty()) << v.name.toStdString();
        }
        for (const auto& c : v.columns) {
            // Updatability is uniform within a view: either every column can be written back or
            // none can, in line with the view's own flag.
            EXPECT_EQ(c.updatable, v.sendsChanges) << v.name.toStdString() << "." << c.name.toStdString();
            EXPECT_FALSE(c.declaredType.has_value()) << v.name.toStdString() << "." << c.name.toStdString();
        }
    }
    // List equality covers order, omissions and duplicates at once, so a new view must be entered
    // at its exact place.
    EXPECT_EQ(names, expected);
    // Of the 111 views listed above, 72 carry a maintenance suffix and the other 39 end in _SV.
    EXPECT_EQ(sending, 72);
}

TEST(RzCatalogue, ViewsSelectAllTheirTableFieldsButThreePickLists)
{
    // A view that selects a subset of its table's fields must be named here and have its columns
    // spelled out below; otherwise the loop expects the full field list.
    const QStringList listed = {"SALES_SV", "STERM_SV", "SASIG_SV"};
    for (const db::ViewDef& v : rzSchema().views) {
        if (!listed.contains(v.name)) {
            // Goes through baseTable because a view's name does not give its table: PUBMSG_V reads
            // JQ_PUBMSG and SITEMA_SV reads SITEM. The columns must also come in the table's field
            // order.
            EXPECT_EQ(columnNames(v), fieldNames(table(v.baseTable))) << v.name.toStdString();
        }
    }
    EXPECT_EQ(columnNames(view("SALES_SV")), (QStringList{"salesno", "salesname", "startdate", "idno"}));
    EXPECT_EQ(columnNames(view("STERM_SV")), (QStringList{"sitemno", "itemname"}));
    EXPECT_EQ(columnNames(view("SASIG_SV")), (QStringList{"signo", "line_1"}));
    // The same 140 as in the SALES row of the first test; a field added to SALES changes both
    // figures.
    EXPECT_EQ(view("SALES_V").columns.size(), 140u);
}

TEST(RzCatalogue, ViewsCarryTheirFilterOrderAndKey)
{
    // An empty filter or order means the view has none, and an empty key list belongs to the pick
    // lists, which send no changes.
    struct Case { const char* view; const char* base; const char* filter; const char* order; QStringList key; };
    // In a filter, ?SALES_V.salesno refers to a field of another view, while ?pKeyvalue is a plain
    // parameter.
    const Case cases[] = {
        // line views follow the current row of a header view built before or after them
        {"SAITEM_V", "SAITEM", "salesno = ?SALES_V.salesno", "salesno", {"salesno", "sitemno"}},
        {"SACOM_V", "SACOM", "salesno = ?SALES_V.salesno", "salesno, line_no", {"salesno", "line_no"}},
        {"DORGITEM_V", "DORGITEM", "orgno = ?DEPTORG_V.orgno", "line_no", {"orgno", "line_no"}},
        {"INTCOM_V", "INTCOM", "tradeno = ?INTVIEW_V.tradeno", "tradeno", {"tradeno", "line_no"}},
        {"INTDOC_V", "INTDOC", "tradeno = ?INTVIEW_V.tradeno", "tradeno, line_no", {"tradeno", "line_no"}},
        {"HOLITEM_V", "HOLITEM", "hmonth = ?HOLIDAY_V.hmonth", "line_no", {"hmonth", "line_no"}},
        {"WKPITEM_V", "WKPITEM", "tradeno = ?WKPAY_V.tradeno", "salesno, sitemno",
         {"tradeno", "salesno", "sitemno", "remark"}},
        {"WKDITEM_V", "WKDITEM", "tradeno = ?WKDAY_V.tradeno", "tradeno, salesno",
         {"tradeno", "salesno", "tradedate"}},
        // keyed by something other than the line number
        {"SATRAN_V", "SATRAN", "salesno = ?SALES_V.salesno", "salesno, line_no", {"salesno", "trplano"}},
        {"TRPLANS_V", "TRPLANS", "trplano = ?TRPLAN_V.trplano", "trplano, line_no", {"trplano", "salesno"}},
        {"TAXITEM_V", "TAXITEM", "tradeno = ?TAXLT_V.tradeno", "tradeno, salesno", {"tradeno", "salesno"}},
        {"SABKITEM_V", "SABKITEM", "tradeno = ?SALBK_V.tradeno", "tradeno, salesno",
         {"tradeno", "bwno", "salesno", "remark"}},
        {"NCHK_V", "NCHK", "tradeno = ?CHECKER_V.tradeno", "tradeno, line_no", {"line_no", "tradeno"}},
        {"PHRASE_V", "PHRASE", "", "phraseno", {"phrasename"}},
        {"PUBMSG_V", "JQ_PUBMSG", "", "pubdate", {"pkno"}},
        {"WITEM_V", "WITEM", "", "worktype", {"workno", "worktype"}},
        {"TYM_V", "TYM", "", "line_no, ymno", {"line_no", "ymno"}},
        {"CHKITEM_V", "CHKITEM", "", "line_no", {"line_no"}},
        // whole-table views
        {"PAY_V", "PAY", "", "tradeno, salesno", {"tradeno"}},
        {"PAY_TV1", "PAY", "", "tradeno", {"tradeno"}},
        {"PAYITEMB_TV", "PAYITEMB", "", "tradeno, sitemno", {"tradeno", "sitemno", "remark"}},
        {"HLTITEM_TV1", "HLTITEM", "", "tradeno, line_no", {"tradeno", "line_no"}},
        {"SALES_V", "SALES", "", "salesno", {"salesno"}},
        // pick lists
        {"SALES_SV", "SALES", "salesno >= ?pKeyvalue and leftmark <> 1", "salesno", {}},
        {"SITEMA_SV", "SITEM", "sitemno >= ?pKeyvalue and (itemtype = '+' or itemtype = '＋')", "sitemno", {}},
        {"SITEMB_SV", "SITEM", "sitemno >= ?pKeyvalue and (itemtype = '-' or itemtype = '－')", "sitemno", {}},
        {"WITEM_SV", "WITEM", "worktype >= cut_to_width(?pKeyvalue, 4)", "worktype", {}},
        {"AUTOFMT_SV", "AUTOFMT", "repno >= cut_to_width(?pKeyvalue, 4)", "repno", {}},
        {"QTITEM_SV", "QTITEM", "tradeno >= ?pKeyvalue", "tradeno, salesno, qitemno", {}},
        {"TRCKCONT_SV", "TRCKCONT", "trciname >= ?pKeyvalue", "line_no", {}},
        {"TRCKKIND_SV", "TRCKKIND", "trckname >= ?pKeyvalue", "line_no", {}},
        {"CHECKER_SV", "CHECKER", "begins_with(tradeno, ?pKeyvalue)", "tradeno", {}},
        {"SALEFT_SV", "SALEFT", "tradeno >= ?pKeyvalue", "", {}},
        {"PHRASE_SV", "PHRASE", "", "phraseno", {}},
    };
    for (const Case& c : cases) {
        const db::ViewDef& v = view(QString::fromLatin1(c.view));
        EXPECT_EQ(v.baseTable, QString::fromLatin1(c.base)) << c.view;
        // Read as UTF-8, unlike the neighbouring texts, because two filters contain the full-width
        // signs ＋ and －. Latin-1 would turn each into three characters. The comparison is literal,
        // so spacing inside a filter counts.
        EXPECT_EQ(v.filter, QString::fromUtf8(c.filter)) << c.view;
        // Order fields are joined with a comma and a space, as in "salesno, line_no". An empty
        // expectation also matches a null QString, since the two compare equal.
        EXPECT_EQ(orderText(v), QString::fromLatin1(c.order)) << c.view;
        // The sequence of key fields is checked too: NCHK_V has line_no before tradeno, the
        // reverse of its sort order.
        EXPECT_EQ(keyNames(v), c.key) << c.view;
    }
}

} // namespace
} // namespace deruriro::schema
