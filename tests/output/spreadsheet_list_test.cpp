// The spreadsheet list engine, read back from the workbook it saved: the title block, captions,
// groups with subtotals and the total, hidden columns, text that keeps its leading zeros, the
// borders of each line type, the hooks, and what the engine says when a list cannot be written.
#include "support/recording_launcher.h"
#include "support/english_texts.h"
#include "output/spreadsheet_list.h"

#include "core/scripted_messages.h"
#include "platform/db/db_fixture.h"
#include "platform/sheet/xlsx_reader.h"

#include <QFile>

#include <functional>
#include <map>

namespace deruriro::output {
namespace {

using db::Value;
using sheet::testing::ReadCell;
using sheet::testing::ReadSheet;
using sheet::testing::readXlsx;

using RecordingStarter = deruriro::testing::RecordingLauncher;

// A work table in memory: each row maps field names to values.
class TableRecords : public ListRecords {
public:
    explicit TableRecords(std::vector<std::map<QString, Value>> rows) : rows(std::move(rows)) {}
    // An empty table is at its end from the start, since 0 >= 0.
    bool atEnd() const override { return at >= rows.size(); }
    void next() override { ++at; }
    // Nothing is parsed here: the trimmed expression is looked up as a field name in the current
    // row. A condition such as "stop" is therefore a field holding a logical value. An unknown
    // name, or a pointer past the last row, gives a BadValue error with the expression in its
    // text.
    db::Result<Value> evaluate(const QString& expression) const override
    {
        if (at < rows.size())
            if (auto it = rows[at].find(expression.trimmed()); it != rows[at].end())
                return it->second;
        return db::Error{db::ErrorKind::BadValue, "無法計算:" + expression};
    }
    std::vector<std::map<QString, Value>> rows;
    size_t at = 0;
};

// Maps hook names to functions. A hook receives the running list by reference, so it can write
// rows with listdata(), call the standard subtotal or change the list's state.
class FunctionHooks : public ListHooks {
public:
    db::Status run(const QString& name, SpreadsheetList& list) override
    {
        // Noted before the lookup, so a name without a function is recorded too.
        ran << name;
        auto it = hooks.find(name);
        if (it == hooks.end())
            return db::Error{db::ErrorKind::Engine, "找不到程式:" + name};
        return it->second(list);
    }
    std::map<QString, std::function<db::Status(SpreadsheetList&)>> hooks;
    QStringList ran;
};

Value C(const char* s) { return Value::character(QString::fromUtf8(s)); }
Value N(double v) { return Value::numeric(v); }

class ListTest : public ::testing::Test {
protected:
    ListTest()
    {
        // The blanks around the title and after the address are deliberate: the sheet is expected
        // to show both trimmed.
        settings.set(u"_xtitle", core::SettingValue(u"  德如股份有限公司 "_qs));
        settings.set(u"_xaddress", core::SettingValue(u"台北市中山路1號 "_qs));
        settings.set(u"_xtel", core::SettingValue(u"02-1234"_qs));
        settings.set(u"_xfax", core::SettingValue(u"02-5678"_qs));
        // A fixed date keeps the print date predictable: 2024 is Taiwan year 113, so the sheet
        // shows 0113.01.05.
        settings.set(u"_xtoday", core::SettingValue(QDate(2024, 1, 5)));
        settings.set(u"_xsysmark", core::SettingValue(QString(500, u' ')));
    }

    ListContext context()
    {
        // The Taiwan-year format serves both directions: it writes the print date and reads date
        // segments such as "!0113.01.05".
        return {settings, messages, tempNames, starter, core::DateFormat::TaiwanYear};
    }

    // The sheet the list opened.
    ReadSheet opened()
    {
        // Exactly one launch is expected, so a test that runs several lists must clear
        // starter.started between them.
        EXPECT_EQ(starter.started.size(), 1u);
        // The expectation above does not stop the test, so an empty sheet is returned before
        // started[0] could be read out of range.
        if (starter.started.empty())
            return {};
        EXPECT_EQ(starter.started[0].program, "xdg-open");
        return readXlsx(starter.started[0].arguments.value(0));
    }

    // Compares the four border styles of one cell, where an empty string means no line on that
    // side. The assertion on a null cell leaves this helper alone; the calling test goes on.
    static void expectEdges(const ReadCell* cell, const char* left, const char* top, const char* right,
                            const char* bottom, const std::string& where)
    {
        ASSERT_TRUE(cell) << where;
        EXPECT_EQ(cell->border.left, left) << where;
        EXPECT_EQ(cell->border.top, top) << where;
        EXPECT_EQ(cell->border.right, right) << where;
        EXPECT_EQ(cell->border.bottom, bottom) << where;
    }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::ScriptedMessages messages;
    // Takes its path from folder, which must therefore be declared before it.
    core::TempNames tempNames{folder.path()};
    RecordingStarter starter;
};

// The fixture: a work table of three records in two groups, four columns: the group, a number
// with leading zeros, a summed amount, and a hidden date.
class FixtureListTest : public ListTest {
protected:
    void SetUp() override
    {
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        // The field order here is the order of the values in each insert below.
        auto ins = db->prepareInsert("VK", "HDR", {"tradeno", "datadate", "note", "amt"});
        ASSERT_TRUE(ins.ok());
        const struct {
            const char* tradeno;
            QDate date;
            const char* note;
            // The amounts are exact in binary, so the sums 3.75, 10 and 13.75 can be compared
            // without a tolerance.
            double amt;
        } rows[] = {{"00011", QDate(2024, 1, 2), "甲組", 1.25}, {"00012", QDate(2024, 1, 3), "甲組", 2.5},
                    {"00013", QDate(2024, 1, 4), "乙組", 10}};
        for (const auto& r : rows)
            ASSERT_TRUE(ins->insert(*tx, std::vector{C(r.tradeno), Value::date(r.date), C(r.note), N(r.amt)}).ok());
        ASSERT_TRUE(tx->commit().ok());
        // The view was opened when the fixture was constructed, before these rows existed, so it
        // has to be read again.
        ASSERT_TRUE(view.requery().ok());
    }

    ListParameters fixtureParameters() const
    {
        ListParameters p;
        // The positions are type, decimals, width, style, size, space, caption and expression. The
        // style's first digit picks the font (1 標楷體, 2 新細明體, 3 GRAMAN) and its second the face (1
        // plain, 2 bold, 3 italic), so "33" is italic GRAMAN. Type S is summed and type X hidden.
        p.cFldtype = {"C,0,  12,22,12,00,組別,note", "C,0,  10,21,10,00,單號,tradeno", "S,2,  10,33,11,00,金額,amt",
                      "X,0,   0,11,10,00,日期,datadate"};
        // The column that takes the company, address and report titles. With 0 the list fails
        // before anything is opened.
        p.nmidcol = 2;
        p.cfunction = "出勤明細表";
        // A leading "!" is not printed; it makes the header line wrap in its cell.
        p.cHead = {"期間:0113.01.01~0113.01.31", "!說明文字"};
        p.ncontentline = 1;
        p.nlinetype = 3;
        p.cSubmark = "1";
        // "*" asks for the standard subtotal and total rows. Another name here is run as a hook.
        p.cSubtotprg = "*";
        p.cEndprg = "*";
        return p;
    }

    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
    db::DataSession session{*db};
    // The three members depend on each other in this order: the view on the session, the session
    // on the database.
    db::RowSet& view = db::testing::openView(session, "HDR_V", db::Buffering::Row);
};

TEST_F(FixtureListTest, TheListOfAWorkTableShowsTitlesCaptionsGroupsSubtotalsAndTheTotal)
{
    RowSetRecords records(view);
    SpreadsheetList list(context(), records);
    list.params = fixtureParameters();
    const ListOutcome outcome = list.eprint();
    ASSERT_EQ(outcome.end, ListEnd::Opened);
    EXPECT_TRUE(outcome.file.startsWith(folder.path()));
    EXPECT_TRUE(outcome.file.endsWith(".xlsx"));
    // The waiting text is the first status shown, and it must be gone again once the list has
    // ended.
    EXPECT_EQ(messages.statuses().at(0).text, "MS.Excel資料轉檔中,請稍待...........");
    EXPECT_FALSE(messages.currentStatus());
    EXPECT_TRUE(messages.boxes().isEmpty());

    const ReadSheet sheet = opened();
    EXPECT_FALSE(sheet.gridlines);

    // Title block: company name and address centred in column nmidcol, the print date and page in
    // column 1, the report title, the header lines kept as text.
    EXPECT_EQ(sheet.text(1, 2), "德如股份有限公司");
    EXPECT_EQ(sheet.at(1, 2)->font.name, "標楷體");
    EXPECT_TRUE(sheet.at(1, 2)->font.bold);
    EXPECT_EQ(sheet.at(1, 2)->font.size, 18);
    EXPECT_EQ(sheet.at(1, 2)->horizontal, "center");
    // Address, telephone and fax come from three settings and are joined in one cell with five
    // blanks between them.
    EXPECT_EQ(sheet.text(2, 2), "台北市中山路1號     TEL:02-1234     FAX:02-5678");
    EXPECT_EQ(sheet.at(2, 2)->font.size, 9);
    EXPECT_FALSE(sheet.at(2, 2)->font.bold);
    EXPECT_EQ(sheet.text(3, 1), "列印日期:0113.01.05/頁次:1");
    EXPECT_EQ(sheet.at(3, 1)->font.size, 10);
    EXPECT_EQ(sheet.text(4, 2), "出勤明細表");
    EXPECT_EQ(sheet.at(4, 2)->font.size, 14);
    EXPECT_TRUE(sheet.at(4, 2)->font.bold);
    EXPECT_EQ(sheet.text(5, 1), "期間:0113.01.01~0113.01.31");
    EXPECT_EQ(sheet.at(5, 1)->numberFormat, "@");
    EXPECT_FALSE(sheet.at(5, 1)->wrap);
    EXPECT_EQ(sheet.text(6, 1), "說明文字");
    EXPECT_TRUE(sheet.at(6, 1)->wrap);

    // Captions, the hidden column's included, each in its descriptor's font, framed medium above
    // and below and thin at the sides.
    const QStringList captions{"組別", "單號", "金額", "日期"};
    // Sheet columns count from 1 and the caption list from 0.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(sheet.text(7, c), captions[c - 1]);
        expectEdges(sheet.at(7, c), "thin", "medium", "thin", "medium", "caption " + std::to_string(c));
    }
    EXPECT_EQ(sheet.at(7, 1)->font.name, "新細明體");
    EXPECT_TRUE(sheet.at(7, 1)->font.bold);
    EXPECT_EQ(sheet.at(7, 1)->font.size, 12);
    EXPECT_EQ(sheet.at(7, 3)->font.name, "GRAMAN");
    EXPECT_TRUE(sheet.at(7, 3)->font.italic);
    EXPECT_FALSE(sheet.at(7, 3)->font.bold);

    // Data rows: the group shown on its first row only, the number as text with its zeros.
    EXPECT_EQ(sheet.text(8, 1), "甲組");
    EXPECT_EQ(sheet.text(8, 2), "00011");
    // Stored as a string in text format, since a numeric cell would show 00011 as 11.
    EXPECT_EQ(sheet.at(8, 2)->type, "s");
    EXPECT_EQ(sheet.at(8, 2)->numberFormat, "@");
    EXPECT_EQ(sheet.at(8, 2)->font.name, "新細明體");
    EXPECT_TRUE(sheet.at(8, 2)->font.italic == false && sheet.at(8, 2)->font.bold == false);
    EXPECT_EQ(sheet.text(8, 3).toDouble(), 1.25);
    EXPECT_EQ(sheet.at(8, 3)->font.name, "GRAMAN");
    EXPECT_TRUE(sheet.at(8, 3)->font.italic);
    EXPECT_EQ(sheet.at(8, 3)->font.size, 11);
    // The hidden column still gets its values; it is hidden by its width alone.
    EXPECT_EQ(sheet.text(8, 4).toDouble(), 45293); // 2024-01-02
    // The second record of 甲組 leaves its group cell empty, though the cell keeps its frame.
    EXPECT_EQ(sheet.text(9, 1), "");
    EXPECT_EQ(sheet.text(9, 2), "00012");
    // Line type 3 frames every cell; the cell right of the last column gets a blank.
    for (int c = 1; c <= 4; ++c)
        expectEdges(sheet.at(8, c), "thin", "thin", "thin", "thin", "row 8 column " + std::to_string(c));
    expectEdges(sheet.at(9, 1), "thin", "thin", "thin", "thin", "blanked group cell");
    EXPECT_EQ(sheet.text(8, 5), " ");

    // Subtotal of the first group: caption in column 2, the sum in column 3, line type 2.
    EXPECT_EQ(sheet.text(10, 1), "");
    EXPECT_EQ(sheet.text(10, 2), "小計:共   2 筆");
    // 1.25 + 2.5 of the two records in 甲組.
    EXPECT_EQ(sheet.text(10, 3).toDouble(), 3.75);
    EXPECT_EQ(sheet.text(10, 4), "");
    // Line type 2 frames the row as one box: the left edge falls to the first cell, the right edge
    // to the last, and the cells between have top and bottom lines.
    expectEdges(sheet.at(10, 1), "thin", "thin", "", "thin", "subtotal column 1");
    expectEdges(sheet.at(10, 2), "", "thin", "", "thin", "subtotal column 2");
    expectEdges(sheet.at(10, 4), "", "thin", "thin", "thin", "subtotal column 4");

    EXPECT_EQ(sheet.text(11, 1), "乙組");
    EXPECT_EQ(sheet.text(11, 2), "00013");
    EXPECT_EQ(sheet.text(12, 2), "小計:共   1 筆");
    EXPECT_EQ(sheet.text(12, 3).toDouble(), 10);
    // The total's caption stands in column 1, while a subtotal's stands in column 2 beside the
    // empty group cell.
    EXPECT_EQ(sheet.text(13, 1), "總計:共   3 筆");
    EXPECT_EQ(sheet.text(13, 3).toDouble(), 13.75);
    EXPECT_FALSE(sheet.at(14, 1));

    // Widths: the hidden column is 0.01 wide, so no pixel; 0 gives the width 8.38.
    ASSERT_TRUE(sheet.columns.count(4));
    EXPECT_LT(sheet.columns.at(4).width, 0.1);
    // The descriptor asks for 12 and the saved width comes out slightly larger, hence a range and
    // not an exact value.
    EXPECT_GT(sheet.columns.at(1).width, 12);
    EXPECT_LT(sheet.columns.at(1).width, 13);
}

TEST(ColumnDescriptor, ReadsEachPositionAndEndsTheCaptionAtTheSeventhComma)
{
    // The commas after the seventh belong to the expression, so iif(a>0,a,0) arrives whole. The
    // second argument is the column number, which comes back in afcol.
    const auto plain = parseColumnDescriptor("S,2,  10,12,11,05,金額,iif(a>0,a,0)", 3);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->aftype, u'S');
    EXPECT_TRUE(plain->summed());
    EXPECT_EQ(plain->afdec, 2);
    EXPECT_EQ(plain->afcolwidth, "10");
    EXPECT_EQ(plain->afstyle, "12");
    EXPECT_EQ(plain->afsize, "11");
    EXPECT_EQ(plain->afspace, "05");
    EXPECT_EQ(plain->afcap, "金額");
    EXPECT_EQ(plain->afname, "iif(a>0,a,0)");
    EXPECT_EQ(plain->afcol, 3);

    // A width of 0 stands for the default width 8.38, not for a hidden column.
    const auto zero = parseColumnDescriptor("C,0,   0,11,10,00,名稱,name", 1);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->afcolwidth, "8.38");
    // Type X overrides the width given: 20 becomes 0.01, and the column number 2 becomes 0.
    const auto hidden = parseColumnDescriptor("X,0,  20,11,10,00,代號,code", 2);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->afcolwidth, "0.01");
    EXPECT_EQ(hidden->afcol, 0);

    // Six commas leave no expression, so no descriptor is returned.
    EXPECT_FALSE(parseColumnDescriptor("C,0,  10,11,10,00,名稱", 1));
}

TEST_F(ListTest, AMalformedDescriptorSaysSoAndWritesNothing)
{
    TableRecords records({{{"a", C("x")}}});
    SpreadsheetList list(context(), records);
    // The first descriptor is sound and the second lacks its expression. Both must be read before
    // anything is written, as one bad entry refuses the whole list.
    list.params.cFldtype = {"C,0,  10,11,10,00,甲,a", "C,0,  10,11,10,00,乙"};
    list.params.nmidcol = 1;
    EXPECT_EQ(list.eprint().end, ListEnd::Malformed);
    ASSERT_EQ(messages.statuses().size(), 1);
    EXPECT_EQ(messages.statuses()[0].text, "W欄位設定格式錯誤!C,0,  10,11,10,00,乙");
    EXPECT_TRUE(messages.statuses()[0].wait);
    EXPECT_TRUE(starter.started.empty());
    // No workbook may be left in the temporary folder either.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // The sound first column is not kept.
    EXPECT_TRUE(list.columns.empty());
}

// A table already past its end, and an end condition true at the first record, give the title
// block, the captions and a total of nothing.
TEST_F(ListTest, NoRecordToWriteGivesTitlesCaptionsAndAnEmptyTotal)
{
    const struct {
        const char* name;
        std::vector<std::map<QString, Value>> rows;
    } cases[] = {
        {"past its end", {}},
        {"end condition true at once", {{{"g", C("A")}, {"n", N(5)}, {"stop", Value::logical(true)}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // opened() insists on a single launch, so the previous case's launch has to go.
        starter.started.clear();
        TableRecords records(c.rows);
        SpreadsheetList list(context(), records);
        list.params.cFldtype = {"C,0,  10,11,10,00,組,g", "S,1,  10,11,10,00,數,n"};
        list.params.nmidcol = 1;
        list.params.cSubmark = "1";
        list.params.cSubtotprg = "*";
        list.params.cEndprg = "*";
        // For the empty table the end must be tested before this condition: evaluating "stop" past
        // the last row is an error, and the list would fail where it is expected to open.
        list.params.cEndstatus = "stop";
        ASSERT_EQ(list.eprint().end, ListEnd::Opened);
        const ReadSheet sheet = opened();
        // Rows: company, address, print date, report title, captions, total.
        EXPECT_EQ(sheet.text(5, 2), "數");
        // The total follows the captions directly. With no record there is no group, and so no
        // subtotal row despite cSubtotprg.
        EXPECT_EQ(sheet.text(6, 1), "總計:共   0 筆");
        EXPECT_EQ(sheet.text(6, 2).toDouble(), 0);
        EXPECT_FALSE(sheet.at(7, 1));
        // The hook names are cleared at the end of the list; the end condition stays.
        EXPECT_TRUE(list.params.cSubtotprg.isEmpty() && list.params.cEndprg.isEmpty() && list.params.cSubmark.isEmpty());
        EXPECT_EQ(list.params.cEndstatus, "stop");
    }
}

// Each line type on a row of three columns: the edges of the first, middle and last cell, whether
// the cells wrap at the top, and the blank right of the last column.
TEST_F(ListTest, LineTypesDrawTheirEdges)
{
    struct Case {
        int lineType;
        const char* first; // left, top, right, bottom as "LTRB" letters
        const char* middle;
        const char* last;
        // A negative line type draws the edges of its positive twin and also wraps at the top: -3
        // frames like 3. The value -99 wraps without drawing an edge.
        bool wrapped;
        // False for 0 and -99. Line type 5 draws no edge either, yet still puts the blank to the
        // right.
        bool blankRight;
    } const cases[] = {
        {0, "", "", "", false, false},        {-99, "", "", "", true, false},
        {1, "LR", "LR", "LR", false, true},   {-1, "LR", "LR", "LR", true, true},
        {2, "LTB", "TB", "TRB", false, true}, {3, "LTRB", "LTRB", "LTRB", false, true},
        {-3, "LTRB", "LTRB", "LTRB", true, true}, {4, "TB", "TB", "TB", false, true},
        {7, "T", "T", "T", false, true},      {8, "B", "B", "B", false, true},
        {5, "", "", "", false, true},
    };
    // The end condition stops the list at its first record, so only the end hook writes rows.
    TableRecords records({{{"a", C("x")}, {"stop", Value::logical(true)}}});
    FunctionHooks hooks;
    // Stands in for the title and caption programs and writes nothing, so the first row of the end
    // hook lands in sheet row 1.
    hooks.hooks["none"] = [](SpreadsheetList&) { return db::Status(); };
    hooks.hooks["rows"] = [&](SpreadsheetList& l) {
        // Each listdata() call writes one row, so the case at index 0 is sheet row 1. The string
        // holds three segments: the text "a", a lone "@" for an empty cell, and NULL. The first
        // failure is handed back and ends the hook.
        for (const Case& c : cases)
            if (db::Status s = l.listdata(3, "#11,10,@a#@#11,10,NULL#", c.lineType); !s)
                return s;
        return db::Status();
    };
    SpreadsheetList list(context(), records, &hooks);
    list.params.cFldtype = {"C,0,  10,11,10,00,甲,a"};
    list.params.cTitleprg = list.params.cFuncprg = "none";
    // Zero leaves out the caption row.
    list.params.ncontentline = 0;
    list.params.cEndstatus = "stop";
    list.params.cEndprg = "rows";
    ASSERT_EQ(list.eprint().end, ListEnd::Opened);
    const ReadSheet sheet = opened();

    // Turns the borders into letters in the order left, top, right, bottom. A cell absent from the
    // sheet counts as one without edges, as happens where nothing was drawn or written.
    auto edges = [](const ReadCell* cell) {
        QString s;
        if (!cell)
            return s;
        if (!cell->border.left.isEmpty())
            s += 'L';
        if (!cell->border.top.isEmpty())
            s += 'T';
        if (!cell->border.right.isEmpty())
            s += 'R';
        if (!cell->border.bottom.isEmpty())
            s += 'B';
        return s;
    };
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("line type " + std::to_string(c.lineType));
        EXPECT_EQ(edges(sheet.at(row, 1)), c.first);
        EXPECT_EQ(edges(sheet.at(row, 2)), c.middle);
        EXPECT_EQ(edges(sheet.at(row, 3)), c.last);
        EXPECT_EQ(sheet.text(row, 1), "a");
        const ReadCell* first = sheet.at(row, 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->wrap, c.wrapped);
        // Top alignment comes together with wrapping; otherwise the cell carries no vertical
        // setting at all.
        EXPECT_EQ(first->vertical, c.wrapped ? "top" : "");
        // A lone "@" is never wrapped; a NULL cell is.
        const ReadCell* lone = sheet.at(row, 2);
        // The cell may be absent when the line type draws nothing, so the pointer is tested first.
        EXPECT_FALSE(lone && lone->wrap);
        const ReadCell* null = sheet.at(row, 3);
        // An absent cell passes where no wrap is expected, and fails where one is.
        EXPECT_EQ(null && null->wrap, c.wrapped);
        EXPECT_EQ(sheet.text(row, 4), c.blankRight ? " " : "");
        ++row;
    }
}

TEST_F(ListTest, RowSegmentsWriteNumbersTextsDatesAndExpressions)
{
    // The end condition stops the list at its first record, where the end hook writes its rows.
    TableRecords records({{{"code", C("0012")}, {"amt", N(3.5)}, {"ok", Value::logical(true)}, {"stop", Value::logical(true)}}});
    FunctionHooks hooks;
    hooks.hooks["none"] = [](SpreadsheetList&) { return db::Status(); };
    hooks.hooks["row"] = [](SpreadsheetList& l) {
        // The mark before a value decides its kind: "$" a number, "@" text, "!" a date. Without a
        // mark it is an expression evaluated on the current record, which is the first one, as the
        // list stopped there. Seven segments fill seven columns, the last one empty, and the blank
        // lands in column 8.
        if (db::Status s = l.listdata(7, "#11,10,$ 12.50#12,10,@007#13,10,!0113.01.05#21,12,code#10,11,amt#11,10,ok#@#"); !s)
            return s;
        // Fewer segments than columns: the row ends there, and no blank lands right of it.
        return l.listdata(3, "#11,10,@x##11,10,@never#");
    };
    SpreadsheetList list(context(), records, &hooks);
    list.params.cFldtype = {"C,0,  10,11,10,00,甲,code"};
    list.params.cTitleprg = list.params.cFuncprg = "none";
    list.params.ncontentline = 0;
    list.params.cEndstatus = "stop";
    list.params.cEndprg = "row";
    ASSERT_EQ(list.eprint().end, ListEnd::Opened);
    const ReadSheet sheet = opened();

    EXPECT_EQ(sheet.at(1, 1)->type, "");
    EXPECT_EQ(sheet.text(1, 1).toDouble(), 12.5);
    EXPECT_EQ(sheet.at(1, 1)->font.name, "標楷體");
    EXPECT_EQ(sheet.at(1, 1)->font.size, 10);
    EXPECT_EQ(sheet.text(1, 2), "007");
    EXPECT_EQ(sheet.at(1, 2)->numberFormat, "@");
    EXPECT_TRUE(sheet.at(1, 2)->font.bold);
    EXPECT_EQ(sheet.text(1, 3).toDouble(), 45296); // 2024-01-05, read in the Taiwan-year format
    EXPECT_TRUE(sheet.at(1, 3)->font.italic);
    EXPECT_EQ(sheet.text(1, 4), "0012");
    EXPECT_EQ(sheet.at(1, 4)->numberFormat, "@");
    EXPECT_EQ(sheet.at(1, 4)->font.name, "新細明體");
    EXPECT_EQ(sheet.at(1, 4)->font.size, 12);
    // A style digit outside 1 to 3 leaves font, style and size as the sheet has them.
    EXPECT_EQ(sheet.text(1, 5).toDouble(), 3.5);
    EXPECT_EQ(sheet.at(1, 5)->font.name, "Calibri");
    // A logical value becomes a boolean cell.
    EXPECT_EQ(sheet.at(1, 6)->type, "b");
    EXPECT_EQ(sheet.text(1, 8), " ");

    EXPECT_EQ(sheet.text(2, 1), "x");
    EXPECT_FALSE(sheet.at(2, 3));
    EXPECT_FALSE(sheet.at(2, 4));
}

// Grouping on two columns, sums rounded per record, and hooks that change the row string and end
// the list early.
TEST_F(ListTest, GroupsBlankTheirLeadingColumnsAndSumEveryRoundedRecord)
{
    std::vector<std::map<QString, Value>> rows;
    // The amounts mix numbers and text to show how each is summed: 1.236 counts as 1.24, "2.5元" as
    // 2.5 and "無" as 0.
    for (const auto& [g, name, amt] : std::vector<std::tuple<const char*, const char*, Value>>{
             {"A", "甲", N(1.236)}, {"A", "乙", C("2.5元")}, {"B", "丙", C("無")}, {"B", "丁", N(1)}, {"C", "戊", N(7)}})
        rows.push_back({{"g", C(g)}, {"name", C(name)}, {"amt", amt}});
    TableRecords records(rows);
    FunctionHooks hooks;
    hooks.hooks["none"] = [](SpreadsheetList&) { return db::Status(); };
    QStringList keysAtSubtotal;
    hooks.hooks["sub"] = [&](SpreadsheetList& l) {
        // The pointer already stands on the next group's first record (or past the last).
        keysAtSubtotal << (records.atEnd() ? u"end"_qs : records.evaluate("g")->toText());
        // A subtotal hook can do its own work and then leave the row to the standard subtotal.
        return l.eprint_s();
    };
    // Runs for each record before its row is written, so a change to csavedata shows in the sheet.
    hooks.hooks["mark"] = [&](SpreadsheetList& l) {
        // A repeated group column stands in the row string as NULL. Replacing it with the text "-"
        // makes the blanked cells visible.
        l.state.csavedata.replace("NULL", "@-");
        // Ends the list at the fourth record. That record is still written, as are the subtotal of
        // group B and the total; group C never appears.
        if (l.state.ncounter == 4)
            l.state.cexitmark = true;
        return db::Status();
    };
    SpreadsheetList list(context(), records, &hooks);
    list.params.cFldtype = {"C,0,  10,11,10,00,組,g", "C,0,  10,11,10,00,名,name", "S,2,  10,11,10,00,額,amt"};
    list.params.cTitleprg = list.params.cFuncprg = "none";
    list.params.ncontentline = 0;
    // Two leading columns are blanked on repeated rows, but the group breaks on the first alone:
    // going from 甲 to 乙 within A gives no subtotal.
    list.params.cSubmark = "2";
    list.params.cSubtotprg = "sub";
    list.params.cPlistprg = "mark";
    list.params.cEndprg = "*";
    list.params.nlinetype = 1;
    ASSERT_EQ(list.eprint().end, ListEnd::Opened);
    const ReadSheet sheet = opened();

    // The cells keep the amounts as given while the sums use the rounded ones: 1.24 + 2.5 is 3.74,
    // group B gives 0 + 1, and the total is 4.74.
    const QStringList expected[] = {
        {"A", "甲", "1.236"}, {"-", "-", "2.5元"}, {"", "小計:共   2 筆", "3.74"},
        {"B", "丙", "無"},    {"-", "-", "1"},   {"", "小計:共   2 筆", "1"},
        {"總計:共   4 筆", "", "4.74"},
    };
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c) {
            bool number = false;
            // Entries that are no plain number, among them "2.5元", "-" and the empty string, are
            // compared as text. The tolerance absorbs the binary error of decimal sums.
            const double n = expected[r][c].toDouble(&number);
            if (number)
                EXPECT_NEAR(sheet.text(r + 1, c + 1).toDouble(), n, 1e-9) << r + 1 << ',' << c + 1;
            else
                EXPECT_EQ(sheet.text(r + 1, c + 1), expected[r][c]) << r + 1 << ',' << c + 1;
        }
    EXPECT_FALSE(sheet.at(8, 1));
    // One entry for each subtotal: the first ran with the pointer on B, the second with it on C.
    EXPECT_EQ(keysAtSubtotal, (QStringList{"B", "C"}));
    EXPECT_EQ(list.state.nsubno, 2);
    // The exit mark is reset when the list ends, so it cannot stop a later one.
    EXPECT_FALSE(list.state.cexitmark);
    EXPECT_EQ(list.params.cPlistprg, "mark"); // kept for the next list
}

TEST_F(ListTest, FailuresAreSaidInTheSystemsWordsAndOpenNothing)
{
    // Each case spoils one parameter of a list that would otherwise work.
    struct Case {
        const char* name;
        std::function<void(ListParameters&)> set;
        const char* message;
    } const cases[] = {
        {"an expression that cannot be evaluated",
         [](ListParameters& p) { p.cFldtype = {"C,0,  10,11,10,00,甲,nosuchfield"}; }, "W無法計算:nosuchfield"},
        {"a hook that fails", [](ListParameters& p) { p.cListprg = "missing"; }, "W找不到程式:missing"},
        {"no column for the title lines", [](ListParameters& p) { p.nmidcol = 0; }, "W清單參數 nmidcol 未設定"},
        {"an end condition that is no logical", [](ListParameters& p) { p.cEndstatus = "a"; },
         "W結束條件不是邏輯運算式:a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages belong to the fixture, so the boxes of the previous case must be cleared
        // before they are compared.
        messages.reset();
        TableRecords records({{{"a", C("x")}}});
        FunctionHooks hooks;
        SpreadsheetList list(context(), records, &hooks);
        list.params.cFldtype = {"C,0,  10,11,10,00,甲,a"};
        list.params.nmidcol = 1;
        list.params.cEndprg = "*";
        // Applied last, so that the case overrides the working values set above.
        c.set(list.params);
        EXPECT_EQ(list.eprint().end, ListEnd::Failed);
        // The leading "W" of the expected text is not shown in the box, so mid(1) drops it before
        // comparing.
        EXPECT_EQ(messages.boxTexts(), QStringList{QString::fromUtf8(c.message).mid(1)});
        EXPECT_EQ(messages.boxes().value(0).kind, core::MessageKind::Stop);
        EXPECT_FALSE(messages.currentStatus());
        EXPECT_TRUE(starter.started.empty());
        // A failed list must not keep its half-written workbook.
        EXPECT_EQ(list.workbook(), nullptr);
    }
}

TEST_F(ListTest, AWorkbookThatCannotBeSavedOrOpenedIsSaid)
{
    // No records are needed: the title block and captions alone make a workbook to save. Both
    // lists below can share this table because it is already at its end.
    TableRecords records({});
    ListParameters p;
    p.cFldtype = {"C,0,  10,11,10,00,甲,a"};
    p.nmidcol = 1;
    {
        // The folder does not exist, so writing the workbook fails before the launcher is reached.
        core::TempNames missing(folder.file("no/such/folder"));
        SpreadsheetList list({settings, messages, missing, starter, core::DateFormat::TaiwanYear}, records);
        list.params = p;
        EXPECT_EQ(list.eprint().end, ListEnd::Failed);
        ASSERT_EQ(messages.boxTexts().size(), 1);
        EXPECT_TRUE(messages.boxTexts()[0].startsWith("試算表檔案無法寫入:" + folder.file("no/such/folder/")));
        EXPECT_TRUE(starter.started.empty());
    }
    // Clears the first failure's box, so the count of one below belongs to the second.
    messages.reset();
    starter.startAnswer = {os::LaunchStatus::NotStarted, -1, "xdg-open: No such file or directory"};
    SpreadsheetList list(context(), records);
    list.params = p;
    const ListOutcome outcome = list.eprint();
    EXPECT_EQ(outcome.end, ListEnd::Failed);
    // The outcome carries the file name even though the list failed.
    EXPECT_TRUE(QFile::exists(outcome.file)); // saved all the same, for the user to open
    ASSERT_EQ(messages.boxTexts().size(), 1);
    // The launcher's own error text follows the file name after one blank.
    EXPECT_EQ(messages.boxTexts()[0],
              "試算表程式無法開啟檔案:" + outcome.file + " xdg-open: No such file or directory");
}

TEST_F(ListTest, EnglishModeTextsAndTheOpenersOfExistingFiles)
{
    deruriro::testing::setEnglishMark(settings, true);
    // A named local, so the English texts stay in place until the end of the test.
    const deruriro::testing::EnglishTexts installedEnglish;
    TableRecords records({{{"g", C("A")}, {"n", N(2)}}});
    SpreadsheetList list(context(), records);
    list.params.cFldtype = {"C,0,  10,11,10,00,組,g", "S,0,  10,11,10,00,數,n"};
    list.params.nmidcol = 1;
    list.params.cFuncprg = list.params.cTitleprg = "";
    list.params.ncontentline = 0;
    list.params.cSubmark = "1";
    list.params.cSubtotprg = list.params.cEndprg = "*";
    ASSERT_EQ(list.eprint().end, ListEnd::Opened);
    EXPECT_EQ(messages.statuses().at(0).text, "MS.Excel please wait for data conversion....");
    const ReadSheet sheet = opened();
    // Without a caption row, the four title rows are followed by the record in row 5, the subtotal
    // in row 6 and the total in row 7.
    EXPECT_EQ(sheet.text(6, 2), "Subtotal:   1 records");
    EXPECT_EQ(sheet.text(7, 1), "Total:   1 records");

    // The list's own launch is removed, so the two counted below come from the openers.
    starter.started.clear();
    const QString csv = folder.write("export.csv", "a,b\n");
    EXPECT_TRUE(excelopen(starter, csv));
    EXPECT_TRUE(wordopen(starter, csv));
    ASSERT_EQ(starter.started.size(), 2u);
    for (const os::LaunchRequest& r : starter.started)
        EXPECT_EQ(r.arguments, QStringList{csv});
    QString detail;
    // A file that does not exist is refused before any launch: the count stays at 2.
    EXPECT_FALSE(excelopen(starter, folder.file("gone.csv"), &detail));
    EXPECT_EQ(starter.started.size(), 2u);
}

} // namespace
} // namespace deruriro::output
