// The employee list (a landscape report) as a site hands it on: the sample company's list as a PDF
// whose text reads back in any locale, printed to a PDF file the same; a list of several pages as
// HTML a browser prints, and as xlsx the office suite prints, on as many pages as the report has.
#include "personnel/employee_list_report.h"
#include "personnel/list_reports_fixture.h"
#include "platform/report/targets.h"
#include "support/locale_runs.h"
#include "support/outside_clients.h"

#include <QCoreApplication>

namespace deruriro::personnel {
namespace {

using namespace testing;
using namespace deruriro::testing;

EmployeeListCriteria everyone()
{
    EmployeeListCriteria c;
    c.salesTo = c.deptTo = c.jobTo = QString::fromUtf16(kLastKey);
    c.status = EmployeeStatus::All;
    c.order = EmployeeListOrder::Employee;
    return c;
}

QString sampleFolder() { return QDir(QCoreApplication::applicationDirPath() + u"/../../SMP"_qs).absolutePath(); }

// A copy of the sample company's personnel data with its employee list layout, the run's services
// over it and the output road's fakes, as ListReportsFixture has them over its own employees.
struct SampleCompany {
    static bool copied(const TempFolder& folder)
    {
        QDir(folder.path()).mkpath(u"rpt"_qs);
        return QFile::copy(sampleFolder() + u"/data/RZ.db"_qs, folder.file(u"RZ.db"_qs))
               && QFile::copy(sampleFolder() + u"/rpt/rpsales.json"_qs, folder.file(u"rpt/rpsales.json"_qs));
    }
    static std::unique_ptr<db::Database> open(const TempFolder& folder)
    {
        auto opened = db::Database::openSqlite({folder.path(), 300});
        require(opened ? db::Status() : db::Status(opened.error()));
        require((*opened)->attach(schema::rzSchema(), folder.file(u"RZ.db"_qs)));
        return std::move(opened).value();
    }
    SampleCompany()
    {
        (void)environment.init(1, settings);
        road.printToPdf(folder.file(u"printed.pdf"_qs));
    }

    TempFolder folder;
    bool ready = copied(folder);
    std::unique_ptr<db::Database> db = open(folder);
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2026, 11, 30), QTime(9, 0))};
    core::Environment environment{folder.path(), clock};
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
    output::testing::PrintRoad<> road{services};
};

class SampleList : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!popplerInstalled())
            GTEST_SKIP() << "poppler's tools (poppler-utils) are not installed";
        ASSERT_TRUE(QFile::exists(sampleFolder() + u"/data/RZ.db"_qs)) << "the program_folders target writes the sample company";
        sample = std::make_unique<SampleCompany>();
    }

    std::unique_ptr<SampleCompany> sample;
};

const QStringList kSampleTexts = {u"員工基本資料表"_qs, u"E001"_qs, u"王大明"_qs, u"E006"_qs, u"黃雅婷"_qs};

void expectTexts(const QString& pdf, const QStringList& wanted)
{
    const std::optional<QString> text = pdfText(pdf);
    ASSERT_TRUE(text);
    for (const QString& w : wanted)
        EXPECT_TRUE(text->contains(w)) << w.toStdString() << " not in:\n" << text->left(600).toStdString();
}

// Run on its own in whatever locale the test run has; the next test runs it in the others.
TEST_F(SampleList, ItsPdfReadsBackAsItShows)
{
    ASSERT_TRUE(printEmployeeList(sample->road.context, everyone(), output::kPlatformPreview, 0, 0, {}).ok());
    ASSERT_EQ(sample->road.screens.previews.size(), 1u);
    const report::Document& list = sample->road.screens.previews.back();
    const QString written = sample->folder.file(u"output.PDF"_qs);
    ASSERT_TRUE(report::writePdf(list, written).ok());
    expectTexts(written, kSampleTexts);

    ASSERT_TRUE(printEmployeeList(sample->road.context, everyone(), output::kPrinter, 0, 0, {}).ok());
    expectTexts(sample->folder.file(u"printed.pdf"_qs), kSampleTexts);
}

TEST(SampleListLocales, ItsPdfReadsBackTheSameInEveryLocale)
{
    if (!popplerInstalled())
        GTEST_SKIP() << "poppler's tools (poppler-utils) are not installed";
    for (const char* locale : {"C.UTF-8", "zh_TW.UTF-8"}) {
        if (!localeInstalled(locale))
            GTEST_SKIP() << locale << " is not installed here (scripts/install-deps.sh makes it)";
        const std::optional<QString> failed = failureInLocale(locale, u"SampleList.ItsPdfReadsBackAsItShows"_qs);
        EXPECT_FALSE(failed) << locale << ":\n" << failed.value_or(QString()).toStdString();
    }
}

class LongList : public ::testing::Test, public ListReportsFixture {
protected:
    LongList() { putSixty(); }

    report::Document list()
    {
        screens.previews.clear();
        const db::Status shown = printEmployeeList(context, everyone(), output::kPlatformPreview, 0, 0, {});
        if (!shown || screens.previews.empty())
            throw std::runtime_error("the list was not shown");
        return screens.previews.back();
    }
};

TEST_F(LongList, TheBrowserPrintsTheHtmlOnTheReportsPages)
{
    if (headlessBrowser().isEmpty() || !popplerInstalled())
        GTEST_SKIP() << "no headless browser (chromium-headless-shell) or poppler's tools are installed";
    const report::Document doc = list();
    ASSERT_GT(doc.pageTotal(), 1);
    ASSERT_GT(doc.paper.width(), doc.paper.height()) << "the list is landscape";
    const QString html = folder.file(u"output.HTML"_qs);
    ASSERT_TRUE(report::writeHtml(doc, html).ok());
    const QString pdf = folder.file(u"printed.pdf"_qs);
    const std::optional<QString> failed = printHtml(html, pdf);
    ASSERT_FALSE(failed) << failed->toStdString();
    EXPECT_EQ(pdfPages(pdf), doc.pageTotal());
}

TEST_F(LongList, TheOfficeSuitePrintsTheXlsxOnTheReportsPages)
{
    if (!officeInstalled() || !popplerInstalled())
        GTEST_SKIP() << "the office suite's converter (libreoffice-calc-nogui) or poppler's tools are not installed";
    const report::Document doc = list();
    ASSERT_GT(doc.pageTotal(), 1);
    // Under the name the conversion proposes: the converter goes by the content.
    const QString xlsx = folder.file(u"output.XLS"_qs);
    ASSERT_TRUE(report::writeXlsx(doc, xlsx).ok());
    QDir(folder.path()).mkpath(u"pdf"_qs);
    const Converted converted = convertToPdf(xlsx, folder.file(u"pdf"_qs));
    ASSERT_TRUE(converted.error.isEmpty()) << converted.error.toStdString();
    EXPECT_EQ(pdfPages(converted.pdf), doc.pageTotal());
}

} // namespace
} // namespace deruriro::personnel
