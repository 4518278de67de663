// The pager's captions by class and language: the second layout's and the flavours' pagers speak
// English in English mode, bold; the other three keep their Chinese captions.
#include "support/english_texts.h"
#include "touch/screens/button_pager.h"

#include <gtest/gtest.h>

namespace deruriro::touch::screens {
namespace {

TEST(ButtonPager, CaptionsFollowTheClassAndTheLanguage)
{
    const struct {
        PagerClass kind;
        bool english;
        const char* back;
        const char* next;
        bool bold;
    } cases[] = {
        {PagerClass::Menus, false, "上頁", "下頁", false},
        {PagerClass::Menus, true, "上頁", "下頁", false},
        {PagerClass::Options, true, "上頁", "下頁", false},
        {PagerClass::SetMeals, true, "上頁", "下頁", false},
        {PagerClass::SecondLayout, false, "上頁", "下頁", false},
        {PagerClass::SecondLayout, true, "PgUp", "PgDn", true},
        {PagerClass::Flavours, true, "PgUp", "PgDn", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "class " << int(c.kind) << (c.english ? ", English" : ", Chinese"));
        const deruriro::testing::EnglishTexts language(c.english);
        ButtonPager pager(c.kind);
        EXPECT_EQ(pager.backbtn()->text(), QString::fromUtf8(c.back));
        EXPECT_EQ(pager.nextbtn()->text(), QString::fromUtf8(c.next));
        EXPECT_EQ(pager.backbtn()->font().bold(), c.bold);
        EXPECT_EQ(pager.nextbtn()->font().family() == u"Arial", c.bold); // the English captions' font
    }
}

} // namespace
} // namespace deruriro::touch::screens
