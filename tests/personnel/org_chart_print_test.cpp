// The chart's print to PDF with the shipped layout: level-1 nodes before level-2 ones, each level
// by code, a node without lines left out, the pages the lines need, a one-node range, and no work
// table left behind. With DERURIRO_SCREENSHOTS naming a folder the PDF is left there to look at.
#include "output/output_fixture.h"
#include "personnel/org_chart_print.h"
#include "personnel/personnel_fixture.h"

#include <QProcess>
#include <QRegularExpression>

#include <tuple>

namespace deruriro::personnel::testing {
namespace {

// The preview window as a fake: it renders the job and keeps the pages' texts.
class PreviewTexts : public output::testing::FakeScreens {
public:
    void showPreviewWindow(const output::ReportJob& job) override
    {
        // The texts of an earlier preview are dropped first, so a test sees the latest job only. A
        // failed assertion leaves just this function, and the list then stays empty.
        texts.clear();
        const db::Result<report::Document> document = job.render();
        ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
        pages = document->pageTotal();
        for (const report::Page& page : document->pages)
            texts << output::testing::texts(page);
    }
    QStringList texts;
    int pages = 0;
};

// The order of the bases matters: PersonnelFixture must be built first, because PrintRoad is given
// its services.
class OrgChartPrintTest : public ::testing::Test, public PersonnelFixture, public output::testing::PrintRoad<PreviewTexts> {
protected:
    OrgChartPrintTest() : PrintRoad(services)
    {
        output::testing::copyShippedLayouts(folder.path(), {u"rpdeptorg.json"_qs});
        // Printer output goes to this file, which pdfText and the page count read back.
        printToPdf(pdf);

        const std::tuple<const char*, int, const char*> depts[] = {
            {"A100", 1, "總管理處"}, {"B200", 1, "生產事業部"}, {"A110", 2, "人資部"}, {"A120", 2, "財務部"},
            {"B210", 2, "製造課"},   {"A111", 3, "招募組"},     {"A112", 3, "薪資組"}, {"B211", 3, "品管組"}};
        for (const auto& [no, level, name] : depts)
            put("DEPT", {{{"deptno", C(QString::fromLatin1(no))}, {"deptname", C(QString::fromUtf8(name))},
                          {"deptleve", N(level)}}});
        // Entered in no order; C900 has no lines.
        node("B210", 2, "製造課節點", {"B211"});
        node("B200", 1, "生產事業部節點", {"B210"});
        node("C900", 1, "稽核室節點", {});
        node("A110", 2, "人資部節點", {"A111", "A112"});
        node("A100", 1, "總管理處節點", {"A110", "A120"});
    }
    void node(const char* code, int level, const char* name, std::vector<QByteArray> children)
    {
        const QString orgno = QString::fromLatin1(code);
        put("DEPTORG", {{{"orgno", C(orgno)}, {"orgname", C(QString::fromUtf8(name))}, {"deptleve", N(level)},
                         {"datadate", D(2024, 1, 5)}}});
        // The unsigned index is tested before it is lowered, so it cannot wrap: two children give
        // line_no 2 and then 1, and an empty list stores no line at all, as for C900. Storing
        // backwards means that the right order on paper has to come from line_no.
        for (size_t i = children.size(); i-- > 0;) // the last line stored first
            put("DORGITEM", {{{"orgno", C(orgno)}, {"line_no", N(double(i + 1))},
                              {"deptno", C(QString::fromLatin1(children[i]))}, {"datadate", D(2024, 1, 5)}}});
    }
    // The PDF's text as pdftotext reads it, radicals folded back and without white space.
    QString pdfText()
    {
        QProcess run;
        // The final dash sends the text to standard output. Removing the white space lets a name
        // be found even where the layout has split or spaced it.
        run.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
        run.waitForFinished(60000);
        return QString::fromUtf8(run.readAllStandardOutput())
            .normalized(QString::NormalizationForm_KC)
            .remove(QRegularExpression(u"\\s"_qs));
    }
    static bool inOrder(const QString& text, const QStringList& parts)
    {
        qsizetype from = 0;
        for (const QString& p : parts) {
            // The search goes on from the last match, so a text that occurs more than once can
            // count at its later place.
            from = text.indexOf(p, from);
            if (from < 0)
                return false;
        }
        return true;
    }
    QStringList workTables()
    {
        auto names = db->tableNames(db->workContainer());
        return names ? *names : QStringList{u"?"_qs};
    }

    // The path is set before the constructor's body runs, which already hands it to printToPdf.
    QString pdf = folder.file(u"chart.pdf"_qs);
};

TEST_F(OrgChartPrintTest, LevelOneNodesComeFirstEachLevelByCodeAndANodeWithoutLinesIsLeftOut)
{
    const QStringList before = workTables();
    // The range covers all five nodes. 人資部 is expected first as a line under A100 and later in the
    // heading of its own node, after both level-1 nodes.
    ASSERT_TRUE(printChart(context, u"A100"_qs, u"C900"_qs, output::kPrinter, 0, 0, {}).ok());
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(workTables(), before);
    EXPECT_EQ(output::testing::pdfPages(pdf), 1);
    const QString text = pdfText();
    EXPECT_TRUE(inOrder(text, {u"總管理處節點"_qs, u"人資部"_qs, u"財務部"_qs, u"生產事業部節點"_qs, u"製造課"_qs,
                               u"人資部節點"_qs, u"招募組"_qs, u"薪資組"_qs, u"製造課節點"_qs, u"品管組"_qs}))
        << text.toStdString();
    // This name occurs only in the node C900, so its absence shows that the node was skipped; the
    // empty message list above shows that it was skipped silently.
    EXPECT_FALSE(text.contains(u"稽核室"_qs));

    // Equal ends print a single node. The names of the others end in 節點, which sets them apart
    // from department names on the lines.
    ASSERT_TRUE(printChart(context, u"A110"_qs, u"A110"_qs, output::kPreviewWindow, 0, 0, {}).ok());
    EXPECT_TRUE(screens.texts.contains(u"人資部節點"_qs));
    for (const char* other : {"總管理處節點", "生產事業部節點", "製造課節點"})
        EXPECT_FALSE(screens.texts.contains(QString::fromUtf8(other))) << other;
    EXPECT_TRUE(screens.texts.contains(u"A110"_qs));
    EXPECT_EQ(workTables(), before);
}

TEST_F(OrgChartPrintTest, ANodeOfManyLinesRunsOnToTheNextPage)
{
    std::vector<QByteArray> children;
    // Forty lines under one node are more than a page holds. The blank start and the end ZZZZ take
    // in the constructor's nodes as well.
    for (int i = 1; i <= 40; ++i)
        children.push_back(QByteArray("Z") + QByteArray::number(i));
    node("Z000", 1, "大節點", children);
    ASSERT_TRUE(printChart(context, {}, u"ZZZZ"_qs, output::kPrinter, 0, 0, {}).ok());
    EXPECT_EQ(output::testing::pdfPages(pdf), 2);
    // The same range goes through the preview too, so the page total and the footer text can be
    // checked without reading the PDF.
    ASSERT_TRUE(printChart(context, {}, u"ZZZZ"_qs, output::kPreviewWindow, 0, 0, {}).ok());
    EXPECT_EQ(screens.pages, 2);
    EXPECT_TRUE(screens.texts.contains(u"第 2 頁 / 共 2 頁"_qs));
    if (const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS"); !shots.isEmpty()) {
        // QFile::copy does not overwrite, so a PDF left by an earlier run has to be removed first.
        QFile::remove(QDir(shots).filePath(u"rpdeptorg.pdf"_qs));
        QFile::copy(pdf, QDir(shots).filePath(u"rpdeptorg.pdf"_qs));
    }
}

} // namespace
} // namespace deruriro::personnel::testing
