// The batch editor's adjust button opens `scr_dayin` after its change-log row; with the real program
// editor, its second entry edits the very program the button "假日扣午" runs, and its third, with
// no such program, names the file and creates nothing.
#include "daily/screens/dayin_fixture.h"

#include "framework/screens/adjust_window.h"
#include "framework/screens/text_editor.h"
#include "support/when_shown.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace deruriro::daily::testing {
namespace {

class DayinAdjustTest : public DayinFixture {
protected:
    DayinAdjustTest() { host.catalogue = &catalogue; }

    QString prg(const QString& name) const { return QDir(environment.folders().prg).filePath(name); }
    void write(const QString& name, const QByteArray& source)
    {
        QDir().mkpath(environment.folders().prg);
        QFile f(prg(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source);
    }
    // Runs the chosen entry; the program editor that opens is noted by its title and saves `text`.
    void carryOut(framework::AdjustWindow& window, int entry, const QString& text)
    {
        QObject until;
        QTimer::singleShot(0, &until, [this, text] {
            if (auto* editor = qobject_cast<framework::TextEditor*>(QApplication::activeModalWidget())) {
                edited << editor->windowTitle();
                editor->textBox()->setPlainText(text);
                EXPECT_TRUE(editor->save());
                editor->closeButton()->click();
            }
        });
        window.choice()->setValue(entry);
        window.okButton()->click();
    }

    QStringList edited;
};

TEST_F(DayinAdjustTest, TheSecondEntryEditsTheProgramOfTheFirstButtonAndTheThirdNamesItsMissingFile)
{
    storeBatch("A00001", {{"E1", "0800", "1700"}});
    write(u"udfdayin1.js"_qs, "dayitem_v.recno = 1; dayitem_v.rem = 'before';\n");
    DayinScreen* s = openScreen();
    QStringList labels;
    bool shown = false;
    deruriro::testing::whenShown<framework::AdjustWindow>([&](framework::AdjustWindow& w) {
        shown = true;
        EXPECT_EQ(w.caption(), "出勤記錄管理調整劃面");
        for (int i = 1; i <= w.choice()->count(); ++i)
            labels << w.choice()->option(i)->text();
        carryOut(w, 2, u"dayitem_v.recno = 1; dayitem_v.rem = 'adjusted';\n"_qs);
        carryOut(w, 3, {});
        w.closeButton()->click();
    });
    press(s, framework::ToolbarButton::Adjust);
    settle();
    ASSERT_TRUE(shown);
    EXPECT_EQ(labels, (QStringList{"欄位名稱調整(Screen)", "假日扣午程式調整", "加班取位程式調整", "選購計算1程式調整",
                                   "選購計算2程式調整", "選購計算3程式調整", "選購計算4程式調整"}));
    EXPECT_EQ(edited, QStringList{"程式編輯 - prg/udfdayin1.js"});
    EXPECT_EQ(messages.boxTexts(),
              (QStringList{"請按確定鈕開始編譯程式!", "加班取位位調整檔(prg/udfdayin2.js),不存在"}));
    EXPECT_FALSE(QFile::exists(prg(u"udfdayin2.js"_qs)));
    EXPECT_TRUE(logRows("cmdname").contains(u"調整"_qs)) << "the row is written before the window opens";

    press(s, framework::ToolbarButton::Edit);
    auto* first = qobject_cast<QAbstractButton*>(s->lineProgramButton(0));
    ASSERT_EQ(first->text(), "假日扣午");
    press(first);
    EXPECT_EQ(cell(s, 0, "rem"), "adjusted");
}

} // namespace
} // namespace deruriro::daily::testing
