// The attendance reports' adjustment windows as a clerk reaches them on the sample company, with the
// real editors: the daily report's program-adjust button opens its window with two groups, whose
// choice picks the layout edited (the task-group mode the order's plain one); the at-work list's
// layouts follow 1:319; the listings and the flexible-hours report start at their own options; the
// record's start program edited there runs the next time the record opens; the export entry names
// its program until the listing's export button has made one from the template.
#include "app/screens/sample_company.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/text_editor.h"
#include "output/screens/report_screen.h"
#include "support/english_texts.h"
#include "support/when_shown.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace deruriro::reports {
namespace {

using deruriro::testing::whenShown;
using framework::AdjustWindow;
using output::ReportButton;

class ReportAdjustWindowsTest : public app::testing::SampleCompany {
protected:
    ReportAdjustWindowsTest() { host.scripts = &scripts; }

    output::ReportScreen* openReport(const QString& name)
    {
        const std::vector<int> values = menuValues(name);
        framework::StdScreen* made = catalogue.make(host, name, values);
        auto* s = qobject_cast<output::ReportScreen*>(framework::showMainScreen(made, positionOf(values)));
        if (!s)
            throw std::runtime_error("not a report screen of the catalogue");
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    QString prg(const QString& name) const { return QDir(environment.folders().prg).filePath(name); }
    // Runs the chosen entry with the options of the window's groups; an editor that opens is noted by
    // the file it names and saves `text`, or is closed unchanged when `text` is blank.
    void carryOut(AdjustWindow& window, int entry, const std::vector<int>& options = {}, const QString& text = {})
    {
        QObject until;
        QTimer::singleShot(0, &until, [this, text] {
            if (auto* editor = qobject_cast<framework::TextEditor*>(QApplication::activeModalWidget())) {
                const QString title = editor->windowTitle();
                edited << title.mid(title.lastIndexOf(u' ') + 1);
                if (!text.isEmpty()) {
                    editor->textBox()->setPlainText(text);
                    EXPECT_TRUE(editor->save());
                }
                editor->closeButton()->click();
            }
        });
        for (size_t i = 0; i < options.size() && i < window.layoutGroups().size(); ++i)
            QTest::mouseClick(window.layoutGroups()[i]->option(options[i]), Qt::LeftButton, {}, QPoint(5, 5));
        window.choice()->setValue(entry);
        window.okButton()->click();
    }
    // Opens the window as the report's button names it, runs `act` on it and closes it by its button.
    void onWindow(const QString& report, const std::function<void(AdjustWindow&)>& act)
    {
        bool shown = false;
        whenShown<AdjustWindow>([&](AdjustWindow& w) {
            shown = true;
            EXPECT_EQ(w.pFuture2, report);
            act(w);
            EXPECT_FALSE(w.releasing()) << "only its close button ends it";
            w.closeButton()->click();
        });
        ASSERT_TRUE(catalogue.execDialog(host, u"Scr_"_qs + report, {report}, &area));
        EXPECT_TRUE(shown);
    }
    // The layouts edited, by name.
    QStringList layouts() const
    {
        QStringList names;
        for (const QString& file : edited)
            names << QFileInfo(file).completeBaseName();
        return names;
    }

    framework::HostedScreenScripts scripts{services};
    QStringList edited;
};

TEST_F(ReportAdjustWindowsTest, TheDailyReportsButtonOpensItsWindowWhoseGroupsPickTheLayout)
{
    output::ReportScreen* report = openReport(u"pdaywk"_qs);
    QToolButton* adjust = report->bar()->button(ReportButton::Adjust);
    ASSERT_TRUE(adjust->isVisibleTo(report));
    EXPECT_TRUE(adjust->text().startsWith(u"程式調整"_qs)) << adjust->text().toStdString();
    bool shown = false;
    whenShown<AdjustWindow>([&](AdjustWindow& w) {
        shown = true;
        EXPECT_EQ(w.caption(), "調整處理視窗");
        EXPECT_EQ(w.pFuture2, "pdaywk");
        ASSERT_EQ(w.layoutGroups().size(), 2u);
        EXPECT_EQ(w.layoutGroups()[0]->title(), "列印方式：");
        EXPECT_EQ(w.layoutGroups()[0]->options(), (QStringList{"一次列印", "依部門列印", "編組列印"}));
        EXPECT_EQ(w.layoutGroups()[1]->title(), "排列方式：");
        EXPECT_EQ(w.layoutGroups()[1]->options(), (QStringList{"日期+人員", "人員+日期"}));
        EXPECT_EQ(w.layoutGroups()[0]->value(), 1);
        EXPECT_EQ(w.layoutGroups()[1]->value(), 1);
        carryOut(w, 1);
        carryOut(w, 1, {3, 1});
        carryOut(w, 1, {3, 2});
        carryOut(w, 1, {2, 2});
        w.closeButton()->click();
    });
    QTest::mouseClick(adjust, Qt::LeftButton);
    settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(layouts(), (QStringList{"rpdaywk", "rpdaywk", "rpdaywk2", "rpdaywk3"}));
    static_cast<framework::StdScreen*>(report)->release();
    settle();

    settings.setMark(u"1", 111, 1, u"1");
    report = openReport(u"pdaywk"_qs);
    EXPECT_FALSE(report->bar()->button(ReportButton::Adjust)->isVisibleTo(report));
}

TEST_F(ReportAdjustWindowsTest, EachWindowStartsAtItsOwnOptionAndTheAtWorkListFollowsTheSetting)
{
    struct Case {
        const char* report;
        const char* mark319;
        std::vector<std::vector<int>> runs; // the groups' options of each run; none: at once
        QStringList layouts;
    };
    const Case cases[] = {
        {"pdayio", "0", {{1}, {2}}, {"rpdayio", "rpdayio1"}},
        {"pdayio", "1", {{1}, {2}}, {"rpdayio2", "rpdayio3"}},
        {"pdayio", "7", {{1}, {2}}, {"rpdayio2", "rpdayio3"}},
        {"pdsrest", "0", {{}}, {"rpdsrest2"}},
        {"pdouts", "0", {{}}, {"rpdouts"}},
        {"pwork", "0", {{}}, {"rpwork"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        SCOPED_TRACE(c.mark319);
        settings.setMark(core::Mark::DayListYearLeave, QString::fromLatin1(c.mark319));
        edited.clear();
        onWindow(QString::fromLatin1(c.report), [&](AdjustWindow& w) {
            for (const std::vector<int>& options : c.runs)
                carryOut(w, 1, options);
        });
        EXPECT_EQ(layouts(), c.layouts);
    }
}

TEST_F(ReportAdjustWindowsTest, TheRecordsStartProgramEditedThereRunsTheNextTimeTheRecordOpens)
{
    QDir().mkpath(environment.folders().prg);
    QFile program(prg(u"scr_psalday.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("var unused = 0;\n");
    program.close();
    output::ReportScreen* record = openReport(u"psalday"_qs);
    EXPECT_TRUE(record->pFuture1.isEmpty());
    onWindow(u"psalday"_qs, [&](AdjustWindow& w) { carryOut(w, 2, {}, u"ooKey.pFuture1 = '已調整';\n"_qs); });
    EXPECT_EQ(edited, QStringList{"prg/scr_psalday.js"});
    EXPECT_EQ(messages.boxTexts(), QStringList{"請按確定鈕開始編譯程式!"});
    EXPECT_TRUE(record->pFuture1.isEmpty()) << "the open report keeps what it started with";
    static_cast<framework::StdScreen*>(record)->release();
    settle();
    EXPECT_EQ(openReport(u"psalday"_qs)->pFuture1, "已調整");
}

TEST_F(ReportAdjustWindowsTest, TheExportEntryNamesItsProgramUntilTheBarHasMadeOneFromTheTemplate)
{
    QFile::remove(prg(u"ex_pdsrest.js"_qs));
    onWindow(u"pdsrest"_qs, [&](AdjustWindow& w) { carryOut(w, 3); });
    EXPECT_EQ(messages.boxTexts(), QStringList{"匯出檔(prg/ex_pdsrest.js),不存在"});
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_FALSE(QFile::exists(prg(u"ex_pdsrest.js"_qs))) << "the window creates nothing";

    // The site's template; the listing's export button, told not to export the raw rows, makes the
    // program from it.
    QFile stencil(prg(u"stdrptexport.js"_qs));
    ASSERT_TRUE(stencil.open(QIODevice::WriteOnly));
    stencil.write("var rows = 0;\n");
    stencil.close();
    output::ReportScreen* report = openReport(u"pdsrest"_qs);
    messages.reset();
    messages.script({core::kNo, core::kYes, core::kOk});
    QTest::mouseClick(report->bar()->button(ReportButton::Export), Qt::LeftButton);
    settle();
    ASSERT_TRUE(QFile::exists(prg(u"ex_pdsrest.js"_qs))) << messages.boxTexts().join(u" / "_qs).toStdString();
    static_cast<framework::StdScreen*>(report)->release();
    settle();

    messages.reset();
    onWindow(u"pdsrest"_qs, [&](AdjustWindow& w) { carryOut(w, 3); });
    EXPECT_EQ(edited, QStringList{"prg/ex_pdsrest.js"});
    EXPECT_EQ(messages.boxTexts().value(0), "請按確定鈕開始編譯程式!");
}

TEST_F(ReportAdjustWindowsTest, Screenshots)
{
    const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts language(english);
        for (const char* report : {"pdaywk", "pdsrest", "pdaywkm", "pddi"}) {
            const QString name = QString::fromLatin1(report);
            QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                ASSERT_TRUE(dialog);
                QTest::qWait(150);
                dialog->grab().save(QDir(shots).filePath(u"scr_%1_%2.png"_qs.arg(name, english ? u"en"_qs : u"zh"_qs)));
                dialog->findChild<AdjustWindow*>()->closeButton()->click();
            });
            ASSERT_TRUE(catalogue.execDialog(host, u"Scr_"_qs + name, {name}, &area));
        }
    }
}

} // namespace
} // namespace deruriro::reports
