#include "report_fixture.h"

#include "platform/db/data_session.h"
#include "platform/report/fonts.h"

#include "platform/report/targets.h"
#include "support/english_texts.h"

#include <QFontDatabase>
#include <QImage>
#include <QFontMetricsF>

namespace deruriro::report {
namespace {

using namespace testing;

// The attendance layout over 100 rows in four departments of 25: page 1 holds the title, the
// header, department D01 whole and 11 rows of D02; page 2 the other 14 rows of D02 and D03 up to its
// footer, which no longer fits; page 3 that footer, D04 and the summary.
TEST(Renderer, TheFixtureGivesItsPages)
{
    const Document doc = attendanceReport();
    ASSERT_EQ(doc.pageTotal(), 3);
    EXPECT_EQ(doc.lastPageNumber(), 3);
    EXPECT_EQ(doc.paper, QSizeF(210, 297));

    const QStringList first = texts(doc.pages[0]);
    EXPECT_EQ(first.count(u"員工出勤明細表"_qs), 1);
    EXPECT_TRUE(first.contains(u"依部門列印"_qs)) << "the caller's variable";
    EXPECT_TRUE(first.contains(u"部門: D01 業務部"_qs));
    EXPECT_TRUE(first.contains(u"部門: D02 行政部"_qs));
    EXPECT_EQ(first.count(u"E0036"_qs), 1) << "the 11th row of D02 ends page 1";
    EXPECT_FALSE(first.contains(u"E0037"_qs));
    EXPECT_EQ(first.count(u"第 1 頁 / 共 3 頁"_qs), 1);

    const QStringList second = texts(doc.pages[1]);
    EXPECT_FALSE(second.contains(u"員工出勤明細表"_qs)) << "the title prints on the first page only";
    EXPECT_TRUE(second.contains(u"E0037"_qs));
    EXPECT_TRUE(second.contains(u"E0075"_qs));
    EXPECT_TRUE(second.contains(u"第 2 頁 / 共 3 頁"_qs));
    EXPECT_EQ(second.count(u"工時"_qs), 1) << "the page header on every page";

    const QStringList third = texts(doc.pages[2]);
    EXPECT_EQ(third.indexOf(u"小計 25 人次"_qs), third.indexOf(u"工時"_qs) + 1) << "D03's footer opens page 3";
    EXPECT_TRUE(third.contains(u"總計"_qs));
    EXPECT_TRUE(third.contains(u"第 3 頁 / 共 3 頁"_qs));
}

TEST(Renderer, BandsStandWhereThePaginationPutsThem)
{
    const Document doc = attendanceReport();
    // Page 1: title at the top margin (10), the header below it (25), D01's header (37), its first
    // row at 45 and its 25th at 45 + 24 * 6; the left margin is 15.
    const TextItem* row1 = findText(doc.pages[0], u"E0001"_qs);
    ASSERT_TRUE(row1);
    EXPECT_EQ(row1->rect, QRectF(17, 45, 30, 6));
    const TextItem* row25 = findText(doc.pages[0], u"E0025"_qs);
    ASSERT_TRUE(row25);
    EXPECT_DOUBLE_EQ(row25->rect.top(), 45 + 24 * 6);
    const TextItem* title = findText(doc.pages[0], u"員工出勤明細表"_qs);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->rect, QRectF(15, 10, 180, 9));
    EXPECT_EQ(title->align, HAlign::Center);
    // The page footer sits on the bottom margin, on every page: 297 - 10 - 10 + 3.
    for (const Page& p : doc.pages) {
        const TextItem* footer = findText(p, u"第 %1 頁 / 共 3 頁"_qs.arg(p.number));
        ASSERT_TRUE(footer) << p.number;
        EXPECT_DOUBLE_EQ(footer->rect.top(), 280);
    }
    // The header's box and line, moved to the band's place on page 2 (the header at the top margin).
    bool box = false;
    bool line = false;
    for (const Item& item : doc.pages[1].items) {
        if (const auto* b = std::get_if<BoxItem>(&item))
            box = box || (b->rect == QRectF(15, 11, 180, 10) && b->fill == QColor(0xE8, 0xE8, 0xE8));
        if (const auto* l = std::get_if<LineItem>(&item))
            line = line || (l->line == QLineF(15, 21.5, 195, 21.5) && l->pen == 0.5);
    }
    EXPECT_TRUE(box);
    EXPECT_TRUE(line);
}

TEST(Renderer, GroupFootersSumTheirGroupAndTheSummaryAll)
{
    const Document doc = attendanceReport();
    // Row i works 8, 8.25, 8.5, 8.75 hours as i counts on; 25 rows are 6 full turns (6 * 33.5)
    // and one more row: 8 for D01, 8.25 for D02 (which starts at row 25) and so on.
    QStringList sums;
    for (const Page& p : doc.pages)
        for (const QString& t : texts(p))
            if (t.startsWith(u"209."_qs) || t.startsWith(u"837."_qs))
                sums << t;
    EXPECT_EQ(sums, (QStringList{u"209.00"_qs, u"209.25"_qs, u"209.50"_qs, u"209.75"_qs, u"837.50"_qs}))
        << "a sum of N(6,2) hours shows two places";
    EXPECT_TRUE(texts(doc.pages[0]).contains(u"8.25"_qs)) << "a field shows its own decimals";
}

TEST(Renderer, AnEmptyTableGivesOnePageWithItsFrame)
{
    const Document doc = attendanceReport(0, 1);
    ASSERT_EQ(doc.pageTotal(), 1);
    const QStringList t = texts(doc.pages[0]);
    EXPECT_TRUE(t.contains(u"員工出勤明細表"_qs));
    EXPECT_TRUE(t.contains(u"總計"_qs));
    EXPECT_TRUE(t.contains(u"0.00"_qs));
    EXPECT_FALSE(t.contains(u"小計 0 人次"_qs)) << "no group without rows";
}

// Names are bound before the first row is read: a misspelt one stops the run with its element.
TEST(Renderer, AnUnknownNameStopsTheRunBeforeAnyPage)
{
    const deruriro::testing::EnglishTexts english;
    WorkTable table(3);
    auto layout = parseLayout(
        R"J({"detail": {"height": 5, "elements": [{"type": "field", "name": "pay", "x": 0, "y": 0, "width": 20, "height": 5, "expression": "salary"}]}})J",
        u"rpbad.json"_qs, {});
    ASSERT_TRUE(layout.ok());
    auto source = table.rows();
    auto doc = render(*layout, *source);
    ASSERT_FALSE(doc.ok());
    EXPECT_EQ(doc.error().message,
              u"Report layout rpbad.json, detail.elements[0] (pay).expression: Expression \"salary\", column 1: "
              "no field or variable is named salary"_qs);

    auto noTotal = parseLayout(
        R"J({"pageFooter": {"height": 5, "elements": [{"type": "field", "x": 0, "y": 0, "width": 20, "height": 5, "expression": "str(nTotpage)"}]}})J",
        u"rpbad.json"_qs, {});
    auto again = table.rows();
    EXPECT_FALSE(render(*noTotal, *again).ok()) << "the page total is a caller's variable, not the writer's own";
}

TEST(Renderer, DivisionByZeroNamesTheElement)
{
    const deruriro::testing::EnglishTexts english;
    WorkTable table(3);
    auto layout = parseLayout(
        R"J({"detail": {"height": 5, "elements": [{"type": "field", "name": "rate", "x": 0, "y": 0, "width": 20, "height": 5, "expression": "hours / 0"}]}})J",
        u"rpbad.json"_qs, {});
    auto source = table.rows();
    auto doc = render(*layout, *source);
    ASSERT_FALSE(doc.ok());
    EXPECT_EQ(doc.error().message, u"Report layout rpbad.json, detail.elements[0] (rate): Expression \"hours / 0\" divides by zero"_qs);
}

// Each department on pages of its own, numbered from 1: 4 departments of 25 rows of 10 mm on pages
// holding 24 rows, so every department takes two pages and the last page is numbered 2.
TEST(Renderer, GroupsThatRestartPageNumbers)
{
    WorkTable table(100);
    auto layout = parseLayout(R"J({
        "page": {"width": 200, "height": 261, "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
        "groups": [{"name": "dept", "expression": "deptno", "resetPageNumber": true}],
        "detail": {"height": 10, "elements": [{"type": "field", "x": 0, "y": 0, "width": 30, "height": 5, "expression": "salesno"}]},
        "pageFooter": {"height": 0.01, "elements": [{"type": "field", "x": 0, "y": 0, "width": 30, "height": 0.01,
            "expression": "deptno + '-' + alltrim(str(_pageno))"}]}
    })J", u"rpdept.json"_qs, {});
    ASSERT_TRUE(layout.ok()) << layout.error().message.toStdString();
    auto source = table.rows();
    auto doc = render(*layout, *source);
    ASSERT_TRUE(doc.ok()) << doc.error().message.toStdString();
    ASSERT_EQ(doc->pageTotal(), 8);
    EXPECT_EQ(doc->lastPageNumber(), 2);
    QStringList footers;
    for (const Page& p : doc->pages)
        footers << texts(p).last();
    EXPECT_EQ(footers, (QStringList{u"D01-1"_qs, u"D01-2"_qs, u"D02-1"_qs, u"D02-2"_qs, u"D03-1"_qs, u"D03-2"_qs,
                                    u"D04-1"_qs, u"D04-2"_qs}))
        << "the footer sees the last row placed on its page";
}

TEST(Renderer, PrintConditionsOnBandsAndElements)
{
    WorkTable table(8);
    auto layout = parseLayout(R"J({
        "detail": {"height": 5, "printWhen": "hours > 8", "elements": [
            {"type": "field", "x": 0, "y": 0, "width": 30, "height": 5, "expression": "salesno"},
            {"type": "text", "x": 40, "y": 0, "width": 30, "height": 5, "text": "加班", "printWhen": "hours >= 8.75"}]}
    })J", u"rpwhen.json"_qs, {});
    ASSERT_TRUE(layout.ok()) << layout.error().message.toStdString();
    auto source = table.rows();
    auto doc = render(*layout, *source);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(texts(doc->pages[0]), (QStringList{u"E0002"_qs, u"E0003"_qs, u"E0004"_qs, u"加班"_qs, u"E0006"_qs,
                                                  u"E0007"_qs, u"E0008"_qs, u"加班"_qs}));
}

TEST(Renderer, ReadsAnOpenViewsRowsToo)
{
    db::ContainerDef vk;
    vk.name = u"VK"_qs;
    vk.tables = {{u"SALES"_qs, {testing::chr("salesno", 10), testing::chr("name", 12)}, {}}};
    db::ViewDef view;
    view.name = u"SALES_V"_qs;
    view.baseTable = u"SALES"_qs;
    view.order = {{u"salesno"_qs}};
    vk.views = {view};
    WorkTable table(0);
    ASSERT_TRUE(table.db->attach(vk, table.folder.file(u"VK.db"_qs)).ok());
    ASSERT_TRUE(table.db->createTable(u"VK"_qs, vk.tables[0]).ok());
    auto stmt = table.db->prepare(u"INSERT INTO VK.SALES (salesno, name) VALUES ('B2', '乙'), ('A1', '甲')"_qs);
    ASSERT_TRUE(stmt->run().ok());
    db::DataSession session(*table.db);
    db::RowSet& rows = **session.open(u"SALES_V"_qs, db::Buffering::Row);
    rows.bottom();
    auto layout = parseLayout(R"J({"detail": {"height": 5, "elements": [
        {"type": "field", "x": 0, "y": 0, "width": 30, "height": 5, "expression": "salesno + name"}]}})J", u"rp.json"_qs, {});
    RowSetSource source(rows);
    auto doc = render(*layout, source);
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(texts(doc->pages[0]), (QStringList{u"A1甲"_qs, u"B2乙"_qs}));
    EXPECT_EQ(rows.position(), 1) << "the view's current row stays";
}

// A linked table's record is the first stored under the row's key, trailing blanks not counting; a
// row whose key no record holds reads its fields empty; a field the table lacks stops the run.
TEST(Renderer, RowsReadTheFieldsOfTheirLinkedRecord)
{
    db::ContainerDef rz;
    rz.name = u"RZ"_qs;
    rz.tables = {{u"SALES"_qs, {testing::chr("salesno", 10), testing::chr("posin", 12)}, {}},
                 {u"WORK"_qs, {testing::chr("salesno", 10)}, {}}};
    WorkTable table(0);
    ASSERT_TRUE(table.db->attach(rz, table.folder.file(u"RZ.db"_qs)).ok());
    for (const db::TableDef& t : rz.tables)
        ASSERT_TRUE(table.db->createTable(u"RZ"_qs, t).ok());
    auto stmt = table.db->prepare(u"INSERT INTO RZ.SALES (salesno, posin) VALUES ('E1', '經理'), ('E1', '重複'), "
                                  "('E2', '工程師')"_qs);
    ASSERT_TRUE(stmt->run().ok());
    stmt = table.db->prepare(u"INSERT INTO RZ.WORK (salesno) VALUES ('E2  '), ('E9'), ('E1')"_qs);
    ASSERT_TRUE(stmt->run().ok());
    const db::Result<LinkedRecords> sales =
        LinkedRecords::load(*table.db, {u"SALES"_qs, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, u"salesno"_qs});
    ASSERT_TRUE(sales.ok());
    const std::vector<LinkedRecords> links{*sales};
    RenderOptions options;
    options.links = &links;
    const auto run = [&](const char* expression) {
        auto layout = parseLayout(uR"J({"detail": {"height": 5, "elements": [
            {"type": "field", "x": 0, "y": 0, "width": 30, "height": 5, "expression": "%1"}]}})J"_qs
                                      .arg(QLatin1String(expression))
                                      .toUtf8(),
                                  u"rp.json"_qs, {});
        auto rows = TableRowSource::open(*table.db, u"RZ"_qs, u"WORK"_qs);
        return render(*layout, **rows, options);
    };
    const db::Result<Document> doc = run("alltrim(salesno) + ':' + sales.POSIN");
    ASSERT_TRUE(doc.ok()) << doc.error().message.toStdString();
    EXPECT_EQ(texts(doc->pages[0]), (QStringList{u"E2:工程師"_qs, u"E9:"_qs, u"E1:經理"_qs}));
    const db::Result<Document> misspelt = run("SALES.posinn");
    ASSERT_FALSE(misspelt.ok());
    EXPECT_TRUE(misspelt.error().message.contains(u"SALES.posinn"_qs)) << misspelt.error().message.toStdString();
}

// A layout's own picture is kept once however many pages show it; a picture named by the row shows
// where the row names one that can be read.
TEST(Renderer, PicturesAreKeptOncePerFile)
{
    WorkTable table(100);
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(table.folder.file(u"logo.png"_qs)));
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(table.folder.file(u"photo.png"_qs)));
    const QString json = uR"J({
        "pageHeader": {"height": 20, "elements": [{"type": "picture", "x": 0, "y": 0, "width": 40, "height": 20, "file": "logo.png"}]},
        "detail": {"height": 10, "elements": [
            {"type": "picture", "x": 0, "y": 0, "width": 10, "height": 10,
             "expression": "iif(deptno == 'D01', '%1', iif(deptno == 'D02', '%2', ''))"}]}
    })J"_qs.arg(table.folder.file(u"photo.png"_qs), table.folder.file(u"none.png"_qs));
    auto layout = parseLayout(json.toUtf8(), u"rppic.json"_qs, table.folder.path());
    ASSERT_TRUE(layout.ok()) << layout.error().message.toStdString();
    auto source = table.rows();
    auto doc = render(*layout, *source);
    ASSERT_TRUE(doc.ok()) << doc.error().message.toStdString();
    EXPECT_EQ(doc->images.size(), 2u);
    int logos = 0;
    int photos = 0;
    for (const Page& p : doc->pages)
        for (const Item& item : p.items)
            if (const auto* pic = std::get_if<PictureItem>(&item))
                (pic->image == 0 ? logos : photos) += 1;
    EXPECT_EQ(logos, doc->pageTotal());
    EXPECT_EQ(photos, 25) << "D02 names a file that is not there, the others none";

    const QString stem = table.folder.file(u"page"_qs);
    ASSERT_TRUE(writePictures(*doc, stem, u".JPG"_qs, PictureFormat::Jpg, {1, 1}, 100).ok());
    const QImage page(stem + u"1.JPG"_qs);
    const double dots = 100 / 25.4;
    const QRgb logo = page.pixel(int(30 * dots), int(20 * dots)); // 10 mm margins, the logo 40 by 20
    EXPECT_GT(qRed(logo), 200);
    EXPECT_LT(qBlue(logo), 60);
    const QRgb photo = page.pixel(int(15 * dots), int(35 * dots)); // the first row's photo at 30 mm
    EXPECT_GT(qBlue(photo), 200);
    EXPECT_LT(qRed(photo), 60);
}

// A layout naming a Windows font that is not installed still prints Chinese in a CJK font.
TEST(Renderer, ChineseTextGetsAFontThatHasItsGlyphs)
{
    const Document doc = attendanceReport(5, 1);
    ASSERT_FALSE(doc.fonts.empty());
    EXPECT_EQ(doc.fonts[0].families.first(), u"Noto Sans CJK TC"_qs) << "標楷體 is not installed here";
    const QFont font = toQFont(doc.fonts[0], 10);
    const QFontMetricsF metrics(font);
    for (const QChar c : u"員工出勤明細表部門頁"_qs)
        EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
    const QString installed = QFontDatabase::families().first();
    EXPECT_EQ(resolveFamilies({u"No Such Font"_qs, installed}).first(), installed) << "the first installed family leads";
}

} // namespace
} // namespace deruriro::report
