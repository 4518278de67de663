// The shift screen as a clerk uses it: a shift typed through every kind of input, saved and shown
// again; an existing code refused while adding; the search and browse windows moving (or not) to a
// shift; the hour pictures by setting 1:274; and the explanation's texts.
#include "shifts/screens/screens_fixture.h"
#include "shifts/screens/key_search_dialog.h"
#include "shifts/screens/shift_print_screen.h"
#include "shifts/screens/witem_screen.h"
#include "personnel/screens/seek_windows.h"

#include "framework/screens/choice_inputs.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/text_inputs.h"
#include "core/messages.h"
#include "core/settings_value.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace deruriro::shifts::testing {
namespace {

using framework::NavigatorButton;
using framework::ToolbarButton;

// Drives the shift screen mostly by key presses and mouse clicks and checks the outcome in the
// inputs, in the record the screen stands on and in the stored RZ.WITEM rows. The constructor
// stores shifts A and C, which leaves a place between them for the B that a test adds. A click
// that opens a modal window does not return until the window closes, so a whenShown callback is
// armed first and has to close it. Answers to message boxes are likewise scripted before the click
// that raises them. Tests finish with close(), so that no screen outlives its test.
class WitemScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    WitemScreenTest() { shifts({{"A", "日班", "0800", "1700"}, {"C", "夜班", "2200", "0600"}}); }
    WitemScreen* openScreen() { return openMain(new WitemScreen(host), 1, 1); }
    static void close(WitemScreen* s)
    {
        static_cast<framework::StdScreen*>(s)->release();
        settle();
        // processEvents() in settle() does not carry out a pending deleteLater(), so those
        // deletions are run here. Treat the screen pointer as gone after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    using ScreensFixture::press;
    static void press(WitemScreen* s, ToolbarButton b) { ScreensFixture::press(s->toolbar()->button(b)); }
    static void press(WitemScreen* s, NavigatorButton b) { ScreensFixture::press(s->navigatorBar()->button(b)); }
    // A GetKey input wraps its line edit, while other text inputs are line edits themselves. For a
    // check box or the multi-line remark the result is null, so ask only for single-line text
    // fields.
    static QLineEdit* box(WitemScreen* s, const char* field)
    {
        QWidget* w = s->input(field);
        if (auto* key = qobject_cast<framework::GetKey*>(w))
            return key->textBox();
        return qobject_cast<QLineEdit*>(w);
    }
    // Reads the record the screen stands on, not the text box, so it tells whether a move really
    // took place. Trimmed because the code may carry trailing blanks.
    static QString code(WitemScreen* s) { return s->shifts()->value("worktype").toText().trimmed(); }
};

TEST_F(WitemScreenTest, AShiftTypedThroughEveryKindOfInputIsSavedAndShownAsTyped)
{
    // Mark 2 gives the hour boxes two decimals, which the 7.75 typed below needs.
    settings.setMark(u"1", 274, 1, u"2"_qs);
    WitemScreen* s = openScreen();
    EXPECT_EQ(s->form()->windowTitle(), u"班別資料管理系統"_qs);
    EXPECT_EQ(code(s), u"A"_qs); // the first shift in code order
    press(s, ToolbarButton::New);
    ASSERT_EQ(s->condflag(), int(framework::ScreenState::Adding));
    // B sorts between A and C; the Top and Next steps further down rely on that.
    typeInto(box(s, "worktype"), u"B"_qs);
    typeInto(box(s, "workname"), u"中班"_qs);
    typeInto(box(s, "sttime"), u"1600"_qs);
    typeInto(box(s, "endtime"), u"2400x"_qs); // only digits pass the picture
    typeInto(box(s, "lasttime"), u"0300"_qs);
    typeInto(box(s, "worktime"), u"7.75"_qs);
    typeInto(box(s, "ablate"), u"30"_qs);
    // click() toggles, so the 1 stored for both boxes also shows that a new shift starts with them
    // unticked.
    qobject_cast<QCheckBox*>(s->input("chklate"))->click();
    qobject_cast<QCheckBox*>(s->input("dayout"))->click();
    auto* spin = qobject_cast<framework::Spin*>(s->input("lateno"));
    ASSERT_TRUE(spin);
    spin->setValue(120); // the spinner stops at 99
    auto* remark = qobject_cast<QPlainTextEdit*>(s->input("rem"));
    remark->setFocus();
    settle();
    type(u"備註"_qs);
    // A plain text edit takes Tab as text by default. The remark has to come back as exactly 備註,
    // so here the key must leave no tab character behind.
    key(Qt::Key_Tab);
    // Scripted ahead because the question comes up during the click on Save. With No the screen
    // goes back to browsing, which the next check expects.
    messages.script(core::kNo); // "存檔完畢!是否繼續": no further shift
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing)) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(messages.boxTexts(), QStringList{u"存檔完畢!是否繼續"_qs});
    // Read from the table and not from the screen, to see what was really stored: 2400x became
    // 2400 and 120 became 99.
    EXPECT_EQ(query(u"SELECT worktype, workname, sttime, endtime, lasttime, worktime, ablate, chklate, dayout, lateno, rem "
                    "FROM RZ.WITEM WHERE worktype = 'B'"_qs),
              (std::vector<QStringList>{{"B", "中班", "1600", "2400", "0300", "7.75", "30", "1", "1", "99", "備註"}}));

    // Away and back: the row shows as typed.
    press(s, NavigatorButton::Top);
    EXPECT_EQ(code(s), u"A"_qs);
    press(s, NavigatorButton::Next);
    EXPECT_EQ(code(s), u"B"_qs);
    EXPECT_EQ(box(s, "workname")->text(), u"中班"_qs);
    EXPECT_EQ(box(s, "endtime")->text(), u"2400"_qs);
    EXPECT_EQ(box(s, "worktime")->text(), u"7.75"_qs);
    EXPECT_EQ(spin->value(), 99);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(s->input("dayout"))->isChecked());
    // chkpre was not clicked, so this shows that boxes are filled from the row and not simply left
    // ticked.
    EXPECT_FALSE(qobject_cast<QCheckBox*>(s->input("chkpre"))->isChecked());
    EXPECT_EQ(remark->toPlainText(), u"備註"_qs);
    close(s);
}

TEST_F(WitemScreenTest, AddingAnExistingCodeIsRefusedAndKeepsTheFocus)
{
    WitemScreen* s = openScreen();
    press(s, ToolbarButton::New);
    QLineEdit* key = box(s, "worktype");
    // The Tab that ends typeInto() sets off the check, so the code is refused on leaving the box,
    // before any save.
    typeInto(key, u"C"_qs);
    EXPECT_EQ(messages.boxTexts().value(0), u"此編號已存在檔內"_qs);
    // Tab would normally have moved the focus on; the refusal has to leave it on the code.
    EXPECT_EQ(QApplication::focusWidget(), key);
    close(s);
}

TEST_F(WitemScreenTest, ACancelledPickLeavesTheCodeInputAsItWas)
{
    WitemScreen* s = openScreen();
    framework::FGetKey* code = s->codeInput();
    press(s, ToolbarButton::New);
    code->textBox()->setFocus();
    settle();
    // Typed without a Tab, so the box is not left and its text is still an unfinished entry when
    // the pick window opens.
    type(u"B"_qs);
    whenShown<personnel::SeekWindow>([](personnel::SeekWindow& w) { w.showGrid()->cancel(); });
    code->pick();
    EXPECT_EQ(code->textBox()->text(), u"B"_qs);
    close(s);
}

TEST_F(WitemScreenTest, TheSearchMovesToTheCodeAndACancelStaysOnTheRow)
{
    WitemScreen* s = openScreen();
    // Starting on C, the last code, makes an unwanted move to A visible after the cancel.
    press(s, NavigatorButton::End);
    ASSERT_EQ(code(s), u"C"_qs);
    whenShown<KeySearchDialog>([](KeySearchDialog& d) {
        d.keyInput()->textBox()->setText(u"A"_qs);
        d.cancel();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(code(s), u"C"_qs);
    whenShown<KeySearchDialog>([](KeySearchDialog& d) {
        EXPECT_EQ(d.window()->windowTitle(), u"班別資料查詢"_qs);
        d.keyInput()->textBox()->setText(u"A"_qs);
        // The same text as in the cancelled search, so only the way of closing decides whether the
        // screen moves.
        d.ok();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(code(s), u"A"_qs);
    // A code no shift has is refused in the dialog itself.
    whenShown<KeySearchDialog>([&](KeySearchDialog& d) {
        d.keyInput()->textBox()->setText(u"Q"_qs);
        d.ok();
        EXPECT_FALSE(d.releasing());
        EXPECT_EQ(messages.boxTexts().value(0), u"此資料不在檔內"_qs);
        // The refused code leaves the dialog open, so the callback has to cancel it or the click
        // on Query would not return.
        d.cancel();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(code(s), u"A"_qs);
    close(s);
}

TEST_F(WitemScreenTest, BrowseListByNameFindsTheFirstNameAfterATextNoNameEquals)
{
    // These names make the sort order matter. In Big5 order the first name after 丁 is 日班, shift A;
    // by code point it would be 丙班, shift E.
    shifts({{"D", "乙班", "", ""}, {"E", "丙班", "", ""}});
    WitemScreen* s = openScreen();
    whenShown<framework::SortedBrowseList>([](framework::SortedBrowseList& l) {
        EXPECT_EQ(l.window()->windowTitle(), u"班別資料瀏覽"_qs);
        EXPECT_EQ(l.model()->columnCount(), 7);
        l.sortBy(1);
        // By name in Big5 order: 乙班 丁 日班 丙班 夜班 (by code point 丁 would come first and 丙班 after it).
        l.quickFindBox()->setText(u"丁"_qs);
        l.findTyped();
        l.choose();
    });
    // End goes to E, the last of the four codes, so standing on A afterwards can only come from
    // the choice in the list.
    press(s->navigatorBar()->button(NavigatorButton::End));
    press(s->navigatorBar()->button(NavigatorButton::Browse));
    EXPECT_EQ(code(s), u"A"_qs);
    // Closed without a choice: the screen stays.
    press(s->navigatorBar()->button(NavigatorButton::End));
    whenShown<framework::SortedBrowseList>([](framework::SortedBrowseList& l) { l.cancel(); });
    press(s->navigatorBar()->button(NavigatorButton::Browse));
    EXPECT_EQ(code(s), u"E"_qs);
    close(s);
}

TEST_F(WitemScreenTest, HourBoxesTakeTheirPictureBySetting274)
{
    struct Case {
        const char* setting;
        const char* passes;
        const char* refused;
    };
    // The refused texts miss the picture by one place: 12.34 has a decimal too many for 999.9, and
    // 123.4 a leading digit too many for 99.99.
    for (const Case& c : {Case{"0", "12345", "1.5"}, Case{"1", "123.4", "12.34"}, Case{"2", "12.34", "123.4"}}) {
        settings.setMark(u"1", 274, 1, QString::fromLatin1(c.setting));
        // A new screen is opened for each setting, after the mark is set, so its boxes are built
        // with that picture.
        WitemScreen* s = openScreen();
        for (const char* field : {"worktime", "eattime", "unhour"}) {
            QLineEdit* b = box(s, field);
            QString text = QString::fromLatin1(c.passes);
            int at = 0;
            EXPECT_EQ(b->validator()->validate(text, at), QValidator::Acceptable) << c.setting << field;
            // Set anew because validate() takes the text by reference and may change it.
            text = QString::fromLatin1(c.refused);
            // Invalid, not Intermediate: a line edit turns such typing away at once and does not
            // wait for more.
            EXPECT_EQ(b->validator()->validate(text, at), QValidator::Invalid) << c.setting << field;
        }
        close(s);
    }
}

TEST_F(WitemScreenTest, HoursShownWithFewerDecimalsAreStoredAsTheyWereUnlessTyped)
{
    // The night shift works 7.5 hours with half an hour of rest; the boxes show whole hours.
    settings.setMark(u"1", 274, 1, u"0"_qs);
    // Written straight to the table before the screen opens, since boxes without decimals could
    // not take these values by typing.
    exec(u"UPDATE RZ.WITEM SET worktime = 7.5, eattime = 0.5 WHERE worktype = 'C'"_qs);
    WitemScreen* s = openScreen();
    press(s, NavigatorButton::End);
    ASSERT_EQ(code(s), u"C"_qs);
    EXPECT_EQ(box(s, "worktime")->text(), u"8"_qs);
    // Halves round away from zero: 0.5 shows as 1 and 7.5 as 8. Rounding to the even number would
    // have shown 0 here.
    EXPECT_EQ(box(s, "eattime")->text(), u"1"_qs);
    press(s, ToolbarButton::Edit);
    auto* remark = qobject_cast<QPlainTextEdit*>(s->input("rem"));
    remark->setFocus();
    settle();
    type(u"夜"_qs);
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    // Only the remark was typed. Had the save taken the hours from the boxes' text, 8 and 1 would
    // have replaced 7.5 and 0.5.
    EXPECT_EQ(query(u"SELECT worktime, eattime, rem FROM RZ.WITEM WHERE worktype = 'C'"_qs),
              (std::vector<QStringList>{{"7.5", "0.5", "夜"}}));

    // Typed over, an hour box stores what was typed.
    press(s, ToolbarButton::Edit);
    QLineEdit* hours = box(s, "worktime");
    hours->setFocus();
    settle();
    // Without the selection the 9 would be added to the 8 already shown instead of replacing it.
    hours->selectAll();
    type(u"9"_qs);
    key(Qt::Key_Tab);
    messages.script(core::kNo);
    press(s, ToolbarButton::Save);
    // The rule works box by box: worktime takes the typed 9, while eattime, which still shows 1,
    // keeps its 0.5.
    EXPECT_EQ(query(u"SELECT worktime, eattime FROM RZ.WITEM WHERE worktype = 'C'"_qs),
              (std::vector<QStringList>{{"9", "0.5"}}));
    close(s);
}

TEST_F(WitemScreenTest, TheExplanationShowsItsFourTexts)
{
    WitemScreen* s = openScreen();
    QStringList shown;
    whenShown<ShiftExplanation>([&](ShiftExplanation& e) {
        EXPECT_EQ(e.window()->windowTitle(), u"出勤班別設定說明"_qs);
        // The texts are copied while the window is open. They come in the order the form holds its
        // labels as children, which the indexes 0 and 3 below rely on.
        for (QLabel* l : e.form()->findChildren<QLabel*>())
            shown << l->text();
        press(e.closeButton());
    });
    press(s->explainButton());
    // Stops the test on a wrong count, because shown[3] would otherwise read past the end.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], u"(1)  點選跨夜時，終止時間即為隔天時間"_qs);
    EXPECT_TRUE(shown[3].endsWith(u"依參數設定計算曠職時間"_qs));
    close(s);
}

TEST_F(WitemScreenTest, ThePrintWindowsAdjustButtonFollowsTheShiftScreensRight)
{
    settings.setMark(u"1", 40, 1, u"1"_qs);
    // The strings differ only in their seventh character, rights[6], which decides whether the
    // button shows.
    for (const char* rights : {"1111110111", "1111111111"}) {
        core::SettingTable table(60, 200);
        // Cell 1, 1 has the same numbers as the menu position at which openScreen() shows the
        // screen.
        table.setCell(1, 1, QString::fromLatin1(rights));
        settings.set(u"_xur", table);
        WitemScreen* s = openScreen();
        // Stays empty if the print window never came up, and an empty optional equals neither true
        // nor false, so both rounds would then fail.
        std::optional<bool> adjustShown;
        QString from, to;
        whenShown<ShiftPrintScreen>([&](ShiftPrintScreen& p) {
            // isVisibleTo() tells whether the button would show within the window, whatever the
            // state of the window itself.
            adjustShown = p.bar()->button(output::ReportButton::Adjust)->isVisibleTo(&p);
            // The range starts on the smallest and the largest code.
            from = p.range()->beginInput()->text().trimmed();
            to = p.range()->endInput()->text().trimmed();
            static_cast<framework::StdScreen&>(p).release();
        });
        press(s->toolbar()->button(ToolbarButton::Print));
        EXPECT_EQ(adjustShown, rights[6] == '1') << rights;
        EXPECT_EQ(from, u"A"_qs);
        EXPECT_EQ(to, u"C"_qs);
        close(s);
    }
}

TEST_F(WitemScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        WitemScreen* s = openScreen();
        // A fixed size makes the pictures of both languages comparable.
        s->window()->resize(1200, 620);
        shoot(s, english ? u"witem_en"_qs : u"witem_zh"_qs);
        // This and the callbacks below take the picture first and then close their window, which
        // lets the click that opened it return.
        whenShown<ShiftExplanation>([&](ShiftExplanation& e) {
            shoot(&e, english ? u"witemex_en"_qs : u"witemex_zh"_qs);
            e.release();
        });
        press(s->explainButton());
        whenShown<ShiftPrintScreen>([&](ShiftPrintScreen& p) {
            shoot(&p, english ? u"pwform_en"_qs : u"pwform_zh"_qs);
            p.release();
        });
        press(s->toolbar()->button(ToolbarButton::Print));
        whenShown<KeySearchDialog>([&](KeySearchDialog& d) {
            shoot(&d, english ? u"witemsfmt_en"_qs : u"witemsfmt_zh"_qs);
            d.cancel();
        });
        press(s->toolbar()->button(ToolbarButton::Query));
        whenShown<framework::SortedBrowseList>([&](framework::SortedBrowseList& l) {
            shoot(&l, english ? u"lookwitembrs_en"_qs : u"lookwitembrs_zh"_qs);
            l.cancel();
        });
        press(s->navigatorBar()->button(NavigatorButton::Browse));
        // Closed in each round, so the next language is shown on a newly built screen.
        close(s);
    }
}

} // namespace
} // namespace deruriro::shifts::testing
