// The personnel list reports as a clerk meets them: opened modally from the menu with their
// defaults, the education query's groups enabled and disabled as boxes are ticked, the card
// list's department name, the rights over the report bar, and each report printed to PDF over
// sixty employees with its pages and its first and last employee where they belong.
#include "framework/screens/choice_inputs.h"
#include "support/english_texts.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "personnel/list_reports_fixture.h"
#include "personnel/screens/card_list_screen.h"
#include "personnel/screens/education_query_screen.h"
#include "personnel/screens/employee_list_screen.h"
#include "personnel/screens/phone_list_screen.h"
#include "personnel/screens/screens_fixture.h"

#include <optional>
#include <QMdiArea>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace deruriro::personnel {
namespace {

using namespace testing;
using output::ReportButton;

// The text of a PDF page as pdftotext reads it (which loses digits that follow a Latin letter, so
// the checks look for names and all-digit numbers), without white space (NFKC folds the radicals some
// fonts' shared glyphs come out as); nothing without poppler's tools.
std::optional<QString> pdfText(const QString& path, int page)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-raw"_qs, u"-f"_qs, QString::number(page), u"-l"_qs, QString::number(page), path, u"-"_qs});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC)
        .remove(QRegularExpression(u"\\s"_qs));
}

// A control of the screen by its path from Form1.
template <class T> T* at(framework::StdScreen& s, const char* path)
{
    T* found = qobject_cast<T*>(s.object(u"Form1."_qs + QString::fromLatin1(path)));
    if (!found)
        ADD_FAILURE() << "no " << path;
    return found;
}

class ListScreensTest : public ::testing::Test, public ListReportsFixture {
protected:
    ListScreensTest()
    {
        area.resize(1000, 700);
        registerScreens(host, catalogue);
        output::ReportOutput& road = output::ReportOutput::of(host);
        road.printer().setOutputFormat(QPrinter::PdfFormat);
        road.printer().setOutputFileName(pdf());
    }
    QString pdf() const { return folder.file(u"list.pdf"_qs); }

    // Opens the report from the menu and runs `act` on it while it is shown; the act closes it.
    template <class S> void fromMenu(const char* name, int item, std::function<void(S&)> act)
    {
        whenShown<S>([act](S& s) {
            act(s);
            if (!s.releasing())
                s.bar()->button(ReportButton::Exit)->click();
        });
        catalogue.openMain(host, QString::fromLatin1(name), {4, item});
    }
    // The report printed: its page count and the text of each page.
    QStringList printed(output::ReportScreen& s)
    {
        QFile::remove(pdf());
        s.bar()->button(ReportButton::Print)->click();
        QStringList pages;
        for (int p = 1; p <= output::testing::pdfPages(pdf()); ++p)
            pages << pdfText(pdf(), p).value_or(QString());
        return pages;
    }
    // The program's English comes with the setting, as the start installs it.
    void setEnglish(bool english)
    {
        deruriro::testing::setEnglishMark(settings, english);
        installedLanguage_.emplace(english);
    }
    std::optional<deruriro::testing::EnglishTexts> installedLanguage_;
    void shoot(QWidget& s, const QString& name)
    {
        if (!ScreensFixture::screenshotFolder().isEmpty())
            ScreensFixture::shoot(&s, name + (settings.isEnglish() ? u"_en"_qs : u"_zh"_qs));
    }

    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows windows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, nullptr, &area, &windows, &catalogue};
};

TEST_F(ListScreensTest, TheEmployeeListOpensWithItsDefaultsAndPrintsItsRanges)
{
    putTen();
    bool seen = false;
    fromMenu<EmployeeListScreen>("psales", 5, [&](EmployeeListScreen& s) {
        seen = true;
        EXPECT_EQ(s.condflag(), int(framework::ScreenState::Editing));
        const std::pair<const char*, std::pair<const char*, const char*>> ranges[] = {
            {"pchoice_w1", {"E01", "E10"}}, {"pchoice_w2", {"D01", "D02"}}, {"pchoice_w3", {"J1", "J2"}}};
        for (const auto& [path, ends] : ranges) {
            auto* range = at<output::RangeSelector>(s, path);
            EXPECT_EQ(range->beginInput()->text(), QString::fromLatin1(ends.first));
            EXPECT_EQ(range->endInput()->text(), QString::fromLatin1(ends.second));
        }
        const EmployeeListCriteria c = s.criteria();
        EXPECT_EQ(c.seniorityFrom, 0);
        EXPECT_EQ(c.seniorityTo, 0);
        EXPECT_FALSE(c.birthTo.isValid());
        EXPECT_EQ(c.status, EmployeeStatus::InService);
        EXPECT_EQ(c.order, EmployeeListOrder::Department);
        EXPECT_EQ(c.pension, PensionScheme::All);

        // The default lower bounds leave out E04 (no department) and E05 (no grade).
        QString page = printed(s).value(0);
        EXPECT_TRUE(page.contains(u"王小明"_qs)) << page.toStdString();
        EXPECT_FALSE(page.contains(u"林淑芬"_qs));
        EXPECT_FALSE(page.contains(u"張家瑋"_qs));
        at<output::RangeSelector>(s, "pchoice_w2")->beginInput()->clear();
        page = printed(s).value(0);
        EXPECT_TRUE(page.contains(u"林淑芬"_qs)) << page.toStdString();
        EXPECT_FALSE(page.contains(u"張家瑋"_qs));

        // A seniority typed into its box is read through its field; a text that is no number stays
        // in the box and nothing is printed.
        auto* seniority = at<framework::RangeChoice>(s, "pchoice_x1");
        seniority->endInput()->setText(u"3"_qs);
        at<framework::ChoiceGroup>(s, "opkey2")->setValue(2);
        page = printed(s).value(0);
        EXPECT_TRUE(page.contains(u"李美玲"_qs) && page.contains(u"鄭雅婷"_qs)) << page.toStdString();
        EXPECT_FALSE(page.contains(u"王小明"_qs));
        EXPECT_TRUE(page.contains(u"依員工代號"_qs));
        seniority->endInput()->setText(u"x"_qs);
        const qsizetype said = messages.boxTexts().size();
        EXPECT_TRUE(printed(s).isEmpty());
        EXPECT_EQ(messages.boxTexts().size(), said + 1) << "the refusal is said";
        EXPECT_EQ(seniority->endInput()->text(), u"x"_qs);
    });
    EXPECT_TRUE(seen);
}

TEST_F(ListScreensTest, AClearingEnablesTheOtherGroupsAndTickedBoxesKeepTheirState)
{
    putTen();
    fromMenu<EducationQueryScreen>("psalesd", 6, [&](EducationQueryScreen& s) {
        const auto box = [&s](const char* name) { return at<QCheckBox>(s, name); };
        const auto enabled = [&s](CriterionGroup g) { return s.groupInputs(g).first()->isEnabled(); };
        box("chklang1")->click(); // 國語
        EXPECT_FALSE(enabled(CriterionGroup::Education));
        EXPECT_FALSE(enabled(CriterionGroup::Speciality));
        EXPECT_FALSE(enabled(CriterionGroup::Licence));
        box("chklang2")->click(); // 台語
        box("chklang1")->click(); // 國語 cleared
        EXPECT_TRUE(box("chklang2")->isChecked());
        for (CriterionGroup g : {CriterionGroup::Education, CriterionGroup::Speciality, CriterionGroup::Licence})
            EXPECT_TRUE(enabled(g)) << int(g);

        // An education box now takes precedence over the language still ticked.
        box("chkedu6")->click(); // 大學
        EXPECT_FALSE(box("chklang2")->isEnabled());
        EXPECT_TRUE(box("chklang2")->isChecked());
        QString page = printed(s).value(0);
        EXPECT_TRUE(page.contains(u"王小明"_qs) && page.contains(u"鄭雅婷"_qs)) << page.toStdString();
        EXPECT_FALSE(page.contains(u"黃文雄"_qs)) << "E06 speaks only Taiwanese but is no graduate";
        box("chkedu6")->click();

        // A speciality nobody has: said, and nothing printed.
        at<framework::GetKey>(s, "getkey1")->textBox()->insert(u"潛水"_qs);
        EXPECT_FALSE(enabled(CriterionGroup::Language));
        EXPECT_TRUE(printed(s).isEmpty());
        EXPECT_EQ(messages.boxTexts().value(messages.boxTexts().size() - 1), u"無此查詢資料"_qs);
        at<framework::GetKey>(s, "getkey1")->textBox()->clear();
        EXPECT_TRUE(enabled(CriterionGroup::Language));
    });
}

TEST_F(ListScreensTest, TheCardListNamesItsDepartmentAndListsAllForABlankOne)
{
    putTen();
    fromMenu<CardListScreen>("psalcard", 7, [&](CardListScreen& s) {
        QLineEdit* dept = at<framework::GetKey>(s, "fgetkey1")->textBox();
        dept->setFocus();
        QTest::keyClicks(dept, "D01  ");
        QTest::keyClick(dept, Qt::Key_Tab);
        EXPECT_EQ(at<framework::GetKey>(s, "getkey1")->textBox()->text(), u"業務部"_qs);
        QString page = printed(s).value(0);
        EXPECT_TRUE(page.contains(u"王小明"_qs) && page.contains(u"業務部"_qs)) << page.toStdString();
        EXPECT_FALSE(page.contains(u"李美玲"_qs));

        dept->setFocus();
        dept->clear();
        QTest::keyClick(dept, Qt::Key_Tab);
        EXPECT_EQ(at<framework::GetKey>(s, "getkey1")->textBox()->text(), QString());
        page = printed(s).value(0);
        EXPECT_TRUE(page.contains(u"所有部門"_qs)) << page.toStdString();
        EXPECT_TRUE(page.contains(u"林淑芬"_qs)) << "no department, no range to leave it out";
    });
}

TEST_F(ListScreensTest, RightsHideTheReportBarsButtons)
{
    settings.setMark(u"1", 40, 1, u"1");
    core::SettingTable rights(60, 200);
    rights.setCell(4, 8, u"1101111111"_qs); // no preview
    settings.set(u"_xur", rights);
    fromMenu<PhoneListScreen>("psaltel", 8, [&](PhoneListScreen& s) {
        EXPECT_FALSE(s.bar()->button(ReportButton::Preview)->isVisibleTo(&s));
        EXPECT_TRUE(s.bar()->button(ReportButton::Print)->isVisibleTo(&s));
    });
}

// Sixty employees: the pages the layout holds, the first on the first page and the last on the last.
TEST_F(ListScreensTest, EachReportPrintsSixtyEmployeesOnItsPages)
{
    putSixty();
    struct Case {
        const char* name;
        int item;
        int pages;
    } cases[] = {
        {"psales", 5, 3},   // 24 rows a page
        {"psalesd", 6, 3},  // 26 a page
        {"psalcard", 7, 2}, // 39 a page
        {"psaltel", 8, 3},  // 25 a page
    };
    for (const Case& k : cases) {
        QStringList pages;
        fromMenu<output::ReportScreen>(k.name, k.item, [&](output::ReportScreen& s) {
            pages = printed(s);
        });
        ASSERT_EQ(pages.size(), k.pages) << k.name;
        if (const QString shots = ScreensFixture::screenshotFolder(); !shots.isEmpty())
            QFile::copy(pdf(), QDir(shots).filePath(QString::fromLatin1(k.name) + u".pdf"_qs));
        if (!pdfText(pdf(), 1))
            continue; // no poppler tools
        // 6001 first in every order; 6060 last (the even numbers' department comes second).
        EXPECT_TRUE(pages.first().contains(sixtyName(1))) << k.name;
        EXPECT_FALSE(pages.first().contains(sixtyName(60))) << k.name;
        EXPECT_TRUE(pages.last().contains(sixtyName(60))) << k.name;
        EXPECT_FALSE(pages.last().contains(sixtyName(1))) << k.name;
        EXPECT_TRUE(pages.last().contains(u"共%1頁"_qs.arg(k.pages))) << k.name << pages.last().toStdString();
    }
}

// With DERURIRO_SCREENSHOTS naming a folder: each window in both languages.
TEST_F(ListScreensTest, Screenshots)
{
    if (ScreensFixture::screenshotFolder().isEmpty())
        GTEST_SKIP() << "DERURIRO_SCREENSHOTS is not set";
    putTen();
    for (bool english : {false, true}) {
        setEnglish(english);
        fromMenu<EmployeeListScreen>("psales", 5, [&](EmployeeListScreen& s) { shoot(s, u"psales"_qs); });
        fromMenu<EducationQueryScreen>("psalesd", 6, [&](EducationQueryScreen& s) {
            at<QCheckBox>(s, "chklang2")->click();
            shoot(s, u"psalesd"_qs);
        });
        fromMenu<CardListScreen>("psalcard", 7, [&](CardListScreen& s) { shoot(s, u"psalcard"_qs); });
        fromMenu<PhoneListScreen>("psaltel", 8, [&](PhoneListScreen& s) { shoot(s, u"psaltel"_qs); });
    }
}

} // namespace
} // namespace deruriro::personnel
