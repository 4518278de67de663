/*
 * Checks how a message text becomes a box and how the answer gets back to the caller. parseMessage
 * takes the first character as the kind, the kind gives buttons, icon and title, and msgbox passes
 * the request to ScriptedMessages, which records it and answers from its script. When the script
 * has run out, the box's default button is the answer, unless strict mode turns that into an
 * exception. Status kinds are recorded apart from the boxes, and a text without a kind shows
 * nothing. The language is shared state that lasts as long as an EnglishTexts object, so where
 * that object is created matters.
 */
#include "core/messages.h"
#include "core/scripted_messages.h"
#include "support/english_texts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace deruriro::core {
namespace {

TEST(Msgbox, KindLetterPicksButtonsIconAndTitle)
{
    struct Case {
        QString text;
        MessageKind kind;
        QList<ButtonCode> buttons;
        MessageIcon icon;
        // The title outside English mode, empty for the kinds that open no box.
        QString chinese;
    };
    // The letter counts in either case. An unknown letter, a leading blank, a Chinese first
    // character and an empty text all give the kind None, which has no buttons, no icon and no
    // title.
    const Case cases[] = {
        {u"S存檔完畢!"_qs, MessageKind::Information, {kOk}, MessageIcon::Information, u"訊息視窗"_qs},
        {u"s完成"_qs, MessageKind::Information, {kOk}, MessageIcon::Information, u"訊息視窗"_qs},
        {u"W"_qs, MessageKind::Stop, {kOk}, MessageIcon::Stop, u"警示視窗"_qs},
        {u"x確定?"_qs, MessageKind::OkCancel, {kOk, kCancel}, MessageIcon::Stop, u"警示視窗"_qs},
        {u"Y刪除?"_qs, MessageKind::YesNo, {kYes, kNo}, MessageIcon::Question, u"選擇視窗"_qs},
        {u"Z存檔?"_qs, MessageKind::YesNoCancel, {kYes, kNo, kCancel}, MessageIcon::Question, u"選擇視窗"_qs},
        {u"R重試"_qs, MessageKind::RetryCancel, {kRetry, kCancel}, MessageIcon::Question, u"訊息視窗"_qs},
        {u"i錯誤"_qs, MessageKind::AbortRetryIgnore, {kAbort, kRetry, kIgnore}, MessageIcon::Question, u"訊息視窗"_qs},
        {u"D請稍後"_qs, MessageKind::StatusWait, {}, MessageIcon::None, ""},
        {u"c請稍後"_qs, MessageKind::Status, {}, MessageIcon::None, ""},
        {u"此單已有資料"_qs, MessageKind::None, {}, MessageIcon::None, ""},
        {u"Q不是種類"_qs, MessageKind::None, {}, MessageIcon::None, ""},
        {u" S完成"_qs, MessageKind::None, {}, MessageIcon::None, ""}, // the kind is the very first character
        {"", MessageKind::None, {}, MessageIcon::None, ""},
    };
    for (const auto& c : cases) {
        const Message request = parseMessage(c.text);
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(messageButtons(c.kind), c.buttons);
        EXPECT_EQ(messageIcon(c.kind), c.icon);
        EXPECT_EQ(messageTitle(c.kind), c.chinese);
        // English mode changes the title only, and to the same text for every box.
        const testing::EnglishTexts english;
        // The English title still depends on the buttons: a kind without any has an empty title in
        // this language too.
        EXPECT_EQ(messageTitle(c.kind), c.buttons.isEmpty() ? QString() : u"Message window"_qs);
    }
}

TEST(Msgbox, BodyLosesOuterBlanksOnly)
{
    // The kind letter goes first and the blanks after it second, so "S  存檔完畢!  " leaves just the
    // sentence. Line breaks inside the text stay, and a letter alone leaves an empty body.
    EXPECT_EQ(parseMessage(u"S  存檔完畢!  "_qs).text, u"存檔完畢!"_qs);
    EXPECT_EQ(parseMessage(u"S第一行\n第二行 "_qs).text, u"第一行\n第二行"_qs);
    EXPECT_EQ(parseMessage(u"W"_qs).text, QString());
}

TEST(Msgbox, ReturnsTheAnswerOfTheBox)
{
    struct Case { QString text; int scripted; int result; };
    // Each scripted answer has to be a button of its box, otherwise ScriptedMessages throws. The
    // lone W shows that an empty body still opens a box.
    const Case cases[] = {
        {u"Y此單已有資料,是否刪除重新抓入"_qs, kNo, kNo},
        {u"Y此單已有資料,是否刪除重新抓入"_qs, kYes, kYes},
        {u"W"_qs, kOk, kOk},
        {u"Z存檔?"_qs, kCancel, kCancel},
        {u"I錯誤"_qs, kIgnore, kIgnore},
    };
    for (const auto& c : cases) {
        ScriptedMessages messages{c.scripted};
        EXPECT_EQ(msgbox(messages, parseMessage(c.text)), c.result) << c.text.toStdString();
        ASSERT_EQ(messages.boxes().size(), 1);
        // The box shows the body without the kind letter.
        EXPECT_EQ(messages.boxes().front().text, parseMessage(c.text).text);
    }
}

TEST(Msgbox, NoKindShowsNothingAndIsNotYes)
{
    ScriptedMessages messages;
    // With strict on and no script, any box that did open would throw, so the calls below also
    // prove that none is asked for.
    messages.setStrict(true);
    EXPECT_EQ(msgbox(messages, parseMessage(u"此單已有資料"_qs)), kNoAnswer);
    // The kind given apart from the text must behave like the parsed form. The answer is
    // kNoAnswer, so a caller that tests for kYes does not go ahead.
    EXPECT_EQ(msgbox(messages, MessageKind::None, u"此單已有資料"_qs), kNoAnswer);
    EXPECT_EQ(msgbox(messages, parseMessage(QString())), kNoAnswer);
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_TRUE(messages.statuses().isEmpty());
}

TEST(Msgbox, EnglishModeTitlesEveryBoxMessageWindow)
{
    const testing::EnglishTexts english;
    ScriptedMessages messages;
    // These three kinds have three different titles in Chinese (訊息視窗, 警示視窗 and 選擇視窗), so a title
    // that ignored the language would be noticed.
    for (const MessageKind kind : {MessageKind::Information, MessageKind::Stop, MessageKind::YesNo})
        msgbox(messages, kind, u"完成"_qs);
    for (const auto& box : messages.boxes())
        EXPECT_EQ(box.title, u"Message window"_qs);
}

TEST(Msgbox, StatusWindowsReplaceEachOtherAndReturnZero)
{
    ScriptedMessages messages;
    // Status windows ask nothing, so strict mode must let them pass without a scripted answer.
    messages.setStrict(true);
    EXPECT_EQ(msgbox(messages, MessageKind::Status, u"資料整理中>1>>2--3"_qs), 0);
    EXPECT_EQ(msgbox(messages, MessageKind::Status, u"資料整理中>1>>2>>3"_qs), 0);
    // The newest text is the current one and is kept whole, with its > signs. The replaced ones
    // stay in statuses(), which is why three are counted below.
    EXPECT_EQ(messages.currentStatus(), u"資料整理中>1>>2>>3"_qs);
    EXPECT_EQ(msgbox(messages, MessageKind::StatusWait, u"請按任意鍵"_qs), 0);
    ASSERT_EQ(messages.statuses().size(), 3);
    EXPECT_FALSE(messages.statuses()[1].wait);
    // The wait mark is all that sets StatusWait apart from Status in the record.
    EXPECT_TRUE(messages.statuses()[2].wait);
    // Takes away the current window, leaving no value rather than an empty text.
    messages.clearStatus();
    EXPECT_FALSE(messages.currentStatus().has_value());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST(ScriptedMessages, AnswersInOrderThenWithTheDefaultButton)
{
    // The script is used up from the front, one answer for each box. The third box finds it empty
    // and gets kYes, the default of a YesNo box, and its record says that the answer was not
    // scripted.
    ScriptedMessages messages{kNo, kRetry};
    EXPECT_EQ(msgbox(messages, MessageKind::YesNo, u"一"_qs), kNo);
    EXPECT_EQ(msgbox(messages, MessageKind::RetryCancel, u"二"_qs), kRetry);
    EXPECT_EQ(msgbox(messages, MessageKind::YesNo, u"三"_qs), kYes);
    // The extra parentheses are needed: the preprocessor does not see braces as grouping and would
    // split the list at its commas into further macro arguments.
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"一"_qs, u"二"_qs, u"三"_qs}));
    EXPECT_FALSE(messages.boxes().back().scripted);
    EXPECT_EQ(messages.unansweredCount(), 0);
}

TEST(ScriptedMessages, RecordsTheWholeRequestAndAnswersItsDefaultButton)
{
    ScriptedMessages messages;
    // The fields are kind, title, text, icon, default button and bell. The title differs from
    // 選擇視窗, the kind's own, and the default is the second button, so the record shows whether the
    // request is used as given or rebuilt from its kind.
    const BoxRequest deleteQuestion{MessageKind::YesNo, u"訊息視窗"_qs, u"是否確定刪除?"_qs,
                                    MessageIcon::Question, kNo, false};
    const BoxRequest top{MessageKind::Information, u"訊息視窗"_qs, u"已最上一筆"_qs, MessageIcon::Exclamation, kOk,
                         true};
    EXPECT_EQ(messages.ask(deleteQuestion), kNo); // unscripted: the default, not the first button
    EXPECT_EQ(messages.ask(top), kOk);
    // Adds an answer after two boxes have already been asked. The same question now gets kYes
    // instead of its default kNo.
    messages.script(kYes);
    EXPECT_EQ(messages.ask(deleteQuestion), kYes);
    ASSERT_EQ(messages.boxes().size(), 3);
    const auto& asked = messages.boxes()[0];
    EXPECT_EQ(asked.title, u"訊息視窗"_qs);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.defaultButton, kNo);
    EXPECT_FALSE(asked.bell);
    EXPECT_EQ(messages.boxes()[1].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(messages.boxes()[1].bell);
    // Marks the one box answered from the script, although the question is the same as in the
    // first.
    EXPECT_TRUE(messages.boxes()[2].scripted);

    // The kind's own box starts on the kind's first button, with the kind's icon and no bell.
    msgbox(messages, MessageKind::YesNo, u"是否"_qs);
    const auto& kindLetter = messages.boxes().back();
    EXPECT_EQ(kindLetter.defaultButton, kYes);
    EXPECT_EQ(kindLetter.icon, MessageIcon::Question);
    EXPECT_EQ(kindLetter.title, u"選擇視窗"_qs);
    EXPECT_FALSE(kindLetter.bell);
}

TEST(ScriptedMessages, BrokenScriptsFailLoudly)
{
    // An Information box has only an OK button, so the scripted kYes cannot be pressed. Throwing
    // shows a test whose script has fallen out of step with the boxes.
    ScriptedMessages wrongButton{kYes};
    EXPECT_THROW(msgbox(wrongButton, MessageKind::Information, u"完成"_qs), std::logic_error);
    ScriptedMessages strict;
    strict.setStrict(true);
    // In strict mode an unscripted box is an error, where it would otherwise be answered with its
    // default button.
    EXPECT_THROW(msgbox(strict, MessageKind::YesNo, u"是否"_qs), std::logic_error);
    // A default button the box does not have, and a box without buttons, are the caller's fault.
    ScriptedMessages lenient;
    // kCancel is not among the buttons of a YesNo box, and this is refused without strict mode
    // too.
    EXPECT_THROW(lenient.ask({MessageKind::YesNo, {}, u"x"_qs, MessageIcon::Question, kCancel, false}),
                 std::logic_error);
    // A status kind is fine through msgbox, which makes a status window of it, but ask needs a
    // button to answer with.
    EXPECT_THROW(lenient.ask({MessageKind::Status, {}, u"x"_qs, MessageIcon::None, kNoAnswer, false}),
                 std::logic_error);
}

// The program's own texts, each in its kind of box, in both languages: the box shows the text of the
// language and the title of the kind; a text the translation leaves Chinese stays Chinese.
TEST(Msgbox, TheKindAndTheLanguageGiveTheBox)
{
    struct Case {
        MessageKind kind;
        // Context and Chinese text together are the key of the translation, so both have to match
        // the program's own exactly. A changed character would leave the text in Chinese.
        const char* context;
        const char* chinese;
        const char* english;
        const char* title;
        QList<ButtonCode> buttons;
        MessageIcon icon;
    };
    // One text for each kind that has buttons. Where `english` repeats the Chinese, no translation
    // is expected. The %1 stays as it is, because translate does not fill in arguments.
    const Case cases[] = {
        {MessageKind::Information, "framework::GridToolbarActions", "存檔完畢!", "Save completed!", "訊息視窗", {kOk},
         MessageIcon::Information},
        {MessageKind::Stop, "core::settings_file", "系統設定檔 sysinit.ovl 已損毀",
         "The settings file sysinit.ovl is damaged", "警示視窗", {kOk}, MessageIcon::Stop},
        {MessageKind::OkCancel, "core::fax", "未設定傳真號碼!", "未設定傳真號碼!", "警示視窗", {kOk, kCancel},
         MessageIcon::Stop},
        {MessageKind::YesNo, "framework::RecordActions", "存檔完畢!是否繼續", "Save success! To continue", "選擇視窗",
         {kYes, kNo}, MessageIcon::Question},
        {MessageKind::YesNoCancel, "deruriro::framework::TextEditor", "檔案已修改,是否存檔?", "The file was changed. Save it?",
         "選擇視窗", {kYes, kNo, kCancel}, MessageIcon::Question},
        {MessageKind::RetryCancel, "core::table_access", "目前檔案被鎖定,請重試",
         "The current file is locked, please try again", "訊息視窗", {kRetry, kCancel}, MessageIcon::Question},
        {MessageKind::AbortRetryIgnore, "core::start_sequence", "版本已更新為%1", "版本已更新為%1", "訊息視窗",
         {kAbort, kRetry, kIgnore}, MessageIcon::Question},
    };
    for (const bool inEnglish : {false, true}) {
        // Has to exist before translate is called below, since the text is chosen at that moment.
        // With false it sets Chinese, so both rounds run the same code.
        const testing::EnglishTexts language(inEnglish);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.chinese) + (inEnglish ? " in English" : " in Chinese"));
            ScriptedMessages messages;
            msgbox(messages, c.kind, QCoreApplication::translate(c.context, c.chinese));
            ASSERT_EQ(messages.boxes().size(), 1);
            const ScriptedMessages::Box& box = messages.boxes().front();
            EXPECT_EQ(box.text, QString::fromUtf8(inEnglish ? c.english : c.chinese));
            EXPECT_EQ(box.title, inEnglish ? u"Message window"_qs : QString::fromUtf8(c.title));
            EXPECT_EQ(messageButtons(box.kind), c.buttons);
            // msgbox starts a box on the first button of its kind; another default needs a full
            // request through ask.
            EXPECT_EQ(box.defaultButton, c.buttons.front());
            EXPECT_EQ(box.icon, c.icon);
        }
        // The status windows take the text alone.
        ScriptedMessages messages;
        // A fresh recorder, so that the empty box list below speaks of this status window alone.
        msgbox(messages, MessageKind::Status,
               QCoreApplication::translate("output::output_routine", "報表資料整理中,請稍後!...."));
        EXPECT_TRUE(messages.boxes().isEmpty());
        EXPECT_EQ(messages.currentStatus(),
                  inEnglish ? u"Report data compilation, please wait!...."_qs : u"報表資料整理中,請稍後!...."_qs);
    }
}

} // namespace
} // namespace deruriro::core
