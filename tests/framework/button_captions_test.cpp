// How a caption with its access key mark shows on a button.
#include "framework/button_captions.h"

#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

TEST(AccessKeyCaption, ALatinWordShowsTrimmedWithItsKeyUnderlinedNotGluedOn)
{
    const struct {
        const char16_t* caption;
        const char* shown;
    } cases[] = {
        {u"Read\\<R", "&Read"},               // the key is the word's first letter
        {u"Modi\\<O", "M&odi"},               // in any case
        {u"DataExprot\\<E", "Data&Exprot"},   // the letter of the same case first
        {u" New\\<A", "New (&A)"},            // a key the word lacks follows it; alignment blanks go
        {u"   Exit\\<H", "Exit (&H)"},
        {u"Print Set\\<X", "Print Set (&X)"},
        {u"新增\\<A", "新增&A"},              // after a Chinese word the letter stands as it is
        {u" 結束離開\\<H", " 結束離開&H"},
        {u"R&D\\<D", "R&&&D"},                // a '&' of the text stays a '&'
        {u"確定", "確定"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withAccessKey(QString::fromUtf16(c.caption)), QString::fromUtf8(c.shown))
            << QString::fromUtf16(c.caption).toStdString();
}

} // namespace
} // namespace deruriro::framework
