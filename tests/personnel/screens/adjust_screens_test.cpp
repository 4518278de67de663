// The twenty windows as the program registers them, with the real editors and the script host's
// check: opened by "Scr_" + the form name as the adjust buttons name them, `scr_psales` with
// "psales" edits prg/scr_psales.js and prg/ex_psales.js and checks each as its editor closes;
// `scr_dept` offers only its start program and names it when it is missing.
#include "framework/record_fixture.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/text_editor.h"
#include "personnel/adjust_windows.h"
#include "personnel/screens/adjust_screens.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>

namespace deruriro::personnel {
namespace {

class AdjustScreensTest : public ::testing::Test, public framework::testing::ServicesFixture {
protected:
    AdjustScreensTest() { registerAdjustScreens(host, catalogue, adjustWindows()); }

    // Opens the window by name and runs `act` on it once it shows, then closes it by its button.
    void onWindow(const QString& name, const QStringList& arguments, const std::function<void(framework::AdjustWindow&)>& act)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            auto* window = dialog ? qobject_cast<framework::AdjustWindow*>(dialog->screen()) : nullptr;
            ASSERT_TRUE(window);
            shown = true;
            act(*window);
            EXPECT_FALSE(window->releasing()); // only its close button ends it
            window->closeButton()->click();
        });
        ASSERT_TRUE(catalogue.execDialog(host, name, arguments, &area));
        EXPECT_TRUE(shown);
    }
    // Presses OK on the chosen entry; an editor that opens is noted by its title and closed unchanged.
    void carryOut(framework::AdjustWindow& window, int entry)
    {
        QObject until;
        QTimer::singleShot(0, &until, [this] {
            if (auto* editor = qobject_cast<framework::TextEditor*>(QApplication::activeModalWidget())) {
                editors << editor->windowTitle();
                editor->closeButton()->click();
            }
        });
        window.choice()->setValue(entry);
        window.okButton()->click();
    }

    framework::OpenScreens screens;
    QMdiArea area;
    framework::HostedScreenScripts scripts{services};
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, screens, &scripts, &area, nullptr, &catalogue};
    QStringList editors;
};

TEST_F(AdjustScreensTest, EveryWindowIsReachedByTheNameItsScreensButtonOpens)
{
    for (const framework::AdjustWindowDef& def : adjustWindows())
        EXPECT_TRUE(catalogue.has(u"Scr_"_qs + def.screen)) << def.name.toStdString();
}

TEST_F(AdjustScreensTest, AReportWindowEditsItsOwnStartProgramAndTheReportScreensExportProgram)
{
    folder.write(u"prg/scr_psales.js"_qs, "var a = 1;\n");
    folder.write(u"prg/ex_psales.js"_qs, "var rows = 0;\nfor (;;\n");
    onWindow(u"Scr_psales"_qs, {u"psales"_qs}, [&](framework::AdjustWindow& window) {
        EXPECT_EQ(window.caption(), "調整處理視窗");
        EXPECT_EQ(window.pFuture2, "psales");
        carryOut(window, 2);
        carryOut(window, 3);
    });
    EXPECT_EQ(editors, (QStringList{"程式編輯 - prg/scr_psales.js", "程式編輯 - prg/ex_psales.js"}));
    const QStringList texts = messages.boxTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "請按確定鈕開始編譯程式!");
    EXPECT_EQ(texts[1], "請按確定鈕開始編譯程式!");
    EXPECT_TRUE(texts[2].startsWith(u"程式編譯有誤:\nprg/ex_psales.js:"_qs)) << texts[2].toStdString();
}

TEST_F(AdjustScreensTest, TheDepartmentsWindowOffersOnlyItsStartProgramAndNamesItWhenMissing)
{
    onWindow(u"Scr_dept"_qs, {}, [&](framework::AdjustWindow& window) {
        EXPECT_EQ(window.caption(), "調整視窗");
        ASSERT_EQ(window.choice()->count(), 1);
        EXPECT_EQ(window.choice()->option(1)->text(), "欄位名稱調整(Screen)");
        carryOut(window, 1);
    });
    EXPECT_TRUE(editors.isEmpty());
    EXPECT_EQ(messages.boxTexts(), QStringList{"欄位名稱調整檔(prg/scr_dept.js),不存在"});
    EXPECT_FALSE(QFile::exists(folder.file(u"prg/scr_dept.js"_qs)));
}

} // namespace
} // namespace deruriro::personnel
