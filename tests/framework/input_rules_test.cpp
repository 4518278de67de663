// The inputs' own rules without a widget: entry by state, the framework keys, what entering selects,
// the double-click's picker and the appended phrase, the keyboard layouts.
#include "framework/input_rules.h"

#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

// The second argument marks the record key and is false when left out; it takes away Editing and
// leaves only Adding.
TEST(InputRules, InputsAreEnteredWhileAddingOrEditingTheRecordKeyOnlyWhileAdding)
{
    using enum ScreenState;
    for (const ScreenState s : {Adding, Browsing, Editing, Deleting, Undoing}) {
        EXPECT_EQ(mayEnter(s), s == Adding || s == Editing) << int(s);
        EXPECT_EQ(mayEnter(s, true), s == Adding) << int(s);
    }
}

TEST(InputRules, TheFrameworkKeys)
{
    // The lookup flag decides F2: Pick with it, None without. F5 to F12 give Focus with their own
    // number, F1 and F13 lie just outside that range, and functionKey is 0 for whatever is not
    // Focus.
    struct Case {
        int key;
        bool lookup;
        KeyCommand command;
        int functionKey;
    } const cases[] = {
        {Qt::Key_F2, true, KeyCommand::Pick, 0},   {Qt::Key_F2, false, KeyCommand::None, 0},
        {Qt::Key_F3, false, KeyCommand::Save, 0},  {Qt::Key_F4, true, KeyCommand::Undo, 0},
        {Qt::Key_F5, false, KeyCommand::Focus, 5}, {Qt::Key_F10, false, KeyCommand::Focus, 10},
        {Qt::Key_F12, true, KeyCommand::Focus, 12}, {Qt::Key_F1, false, KeyCommand::None, 0},
        {Qt::Key_F13, false, KeyCommand::None, 0}, {Qt::Key_A, true, KeyCommand::None, 0},
    };
    for (const Case& c : cases) {
        const FrameworkKey k = frameworkKey(c.key, c.lookup);
        EXPECT_EQ(k.command, c.command) << c.key;
        EXPECT_EQ(k.functionKey, c.functionKey) << c.key;
    }
    EXPECT_EQ(focusPropertyName(5), "pfocus_f5");
    EXPECT_EQ(focusPropertyName(12), "pfocus_f12");
    EXPECT_EQ(toolbarAccessKey(KeyCommand::Save), QChar(u'S'));
    EXPECT_EQ(toolbarAccessKey(KeyCommand::Undo), QChar(u'U'));
    EXPECT_EQ(toolbarAccessKey(KeyCommand::Focus), std::nullopt);
}

TEST(InputRules, AnEmptyValueForItsTypeIsSelectedOnEntry)
{
    using T = db::FieldType;
    // The same text may count differently by type: "0" is empty for a number but not for Character
    // or without a type, and a date is empty when only its slashes are left. A Logical .F. is a
    // real value and isn't selected.
    struct Case {
        const char* text;
        std::optional<T> type;
        bool selected;
    } const cases[] = {
        {"", std::nullopt, true},  {"   ", T::Character, true}, {"A1", T::Character, false},
        {"0", T::Character, false}, {"0.00", T::Numeric, true},  {"-0.0", T::Numeric, true},
        {"0.01", T::Numeric, false}, {"0", T::Integer, true},     {"12", T::Integer, false},
        {"          ", T::Date, true}, {"   /  /  ", T::Date, true}, {"113/01/05", T::Date, false},
        {".F.", T::Logical, false}, {"0", std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectsAllOnEntry(QString::fromLatin1(c.text), c.type), c.selected) << "'" << c.text << "'";
}

TEST(InputRules, TheFirstPickerSwitchedOnDecidesAndAPhraseIsAppendedWithoutASeparator)
{
    // The flags are tried in a fixed order, and the first one set wins whatever follows: with all
    // four on the answer is Phrase.
    EXPECT_EQ(doubleClickPicker({}), Picker::None);
    EXPECT_EQ(doubleClickPicker({false, false, false, true}), Picker::Spreadsheet);
    EXPECT_EQ(doubleClickPicker({false, true, true, true}), Picker::Calendar);
    EXPECT_EQ(doubleClickPicker({true, true, true, true}), Picker::Phrase);

    EXPECT_EQ(phraseRequestText(u"  請假 "_qs), u"請假"_qs);
    EXPECT_EQ(withPhrase(u""_qs, u"病假"_qs, false), u"病假"_qs);
    // Outside a memo both parts lose their outer blanks, giving four characters here. In a memo
    // the text before is still trimmed but the phrase isn't, so its leading blank ends up between
    // the two.
    EXPECT_EQ(withPhrase(u"病假 "_qs, u" 事假 "_qs, false), u"病假事假"_qs);
    EXPECT_EQ(withPhrase(u" 病假 "_qs, u" 事假 "_qs, true), u"病假 事假 "_qs); // the memo keeps the phrase whole
}

TEST(InputRules, TheLayoutSwitchesOnlyWith0129AndTheInputsSwitch)
{
    core::Settings settings;
    // Fresh settings have no mark, so the input's own switch is not enough; the last check shows
    // the mark isn't enough either.
    EXPECT_FALSE(switchesLayout(settings, true));
    settings.setMark(u"0", 129, 1, u"!");
    EXPECT_TRUE(switchesLayout(settings, true));
    EXPECT_FALSE(switchesLayout(settings, false));
}

} // namespace
} // namespace deruriro::framework
