// The display text of a field's value and the value of typed text: one table per type, each row
// read both ways where it is a round trip.
#include "core/field_text.h"
#include "support/english_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace deruriro::core {
namespace {

using db::FieldDef;
using db::FieldType;
using db::Value;

// One row: the typed text and the value it gives, or nullopt when it is refused. `shown` is what
// displayText writes for that value when it is not the typed text itself.
struct Row {
    // Text as the user enters it. It doubles as the expected display when `shown` is left out.
    QString typed;
    std::optional<Value> value;
    // A null string means "same as typed". An empty but non-null string would be a real
    // expectation, so the two must not be mixed up.
    QString shown = {};
};

// Takes each row through typedValue and, when it is accepted, back through displayText and
// typedValue again. An ASSERT that fails here returns from this function only: the remaining rows
// of the table are skipped, but the calling test goes on with its next table.
void check(const FieldDef& field, const std::vector<Row>& rows, DateFormat format = DateFormat::TaiwanYear)
{
    for (const Row& r : rows) {
        SCOPED_TRACE("typed \"" + r.typed.toStdString() + "\"");
        const db::Result<Value> got = typedValue(field, r.typed, format);
        // A refusal must come back as a BadValue error with a message. It has to be established
        // with ASSERT first, because error() is read next.
        if (!r.value) {
            ASSERT_FALSE(got.ok());
            EXPECT_EQ(got.error().kind, db::ErrorKind::BadValue);
            EXPECT_FALSE(got.error().message.isEmpty());
            // The language holds while this object lives. `got` was made before the switch, so the
            // text is refused a second time to see that the English message is not empty either.
            const testing::EnglishTexts english;
            EXPECT_FALSE(typedValue(field, r.typed, format).error().message.isEmpty());
            continue;
        }
        ASSERT_TRUE(got.ok()) << got.error().message.toStdString();
        EXPECT_EQ(*got, *r.value);
        // Tested with isNull, not isEmpty, so that a row can expect an empty display.
        const QString shown = r.shown.isNull() ? r.typed : r.shown;
        EXPECT_EQ(displayText(field, *got, format), shown);
        // What is shown reads back to the same value.
        const db::Result<Value> again = typedValue(field, shown, format);
        // Guards the dereference below: a display text that typedValue refuses has no value to
        // compare.
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(*again, *r.value);
    }
}

// Taiwan years count from 1912 as year 1, so the Western year is the typed year plus 1911: 113
// gives 2024 and 8089 gives 10000, which is refused. Year 0 is refused as well.
TEST(FieldText, Dates)
{
    const FieldDef date{"datadate", FieldType::Date};
    // An empty date is shown as blanks in the full width of "0113.01.05": 4 + 1 + 2 + 1 + 2 = 10
    // characters.
    const QString blank(10, u' ');
    check(date, {
                    {u"0113.01.05"_qs, Value::date({2024, 1, 5})},
                    {u"113.1.5"_qs, Value::date({2024, 1, 5}), u"0113.01.05"_qs}, // a clock's three digits
                    {u"0001.01.01"_qs, Value::date({1912, 1, 1})},                // the first Taiwan year
                    {u"0000.01.01"_qs, std::nullopt},
                    {u"0113.02.30"_qs, std::nullopt},
                    {u"2024.01.05x"_qs, std::nullopt},
                    {u"8089.01.01"_qs, std::nullopt}, // Western 10000: no stored form
                    {blank, Value::date({})},
                    {u""_qs, Value::date({}), blank},
                    {u"    .  .  "_qs, Value::date({}), blank}, // what an empty input mask leaves
                });
    // Here the month comes first, so 13 is refused as a month and not read as a day. A text is
    // read in the given format alone; there is no falling back to the Taiwan form.
    check(date,
          {
              {u"01/05/2024"_qs, Value::date({2024, 1, 5})},
              {u"13/05/2024"_qs, std::nullopt},
              {u"0113.01.05"_qs, std::nullopt}, // another format's text
          },
          DateFormat::MonthDayYear);
    check(date, {{u"2024/01/05"_qs, Value::date({2024, 1, 5})}}, DateFormat::YearMonthDay);
    // The same date as in the two tables above, with day and month the other way round: the format
    // alone decides which of 05 and 01 is the month.
    check(date, {{u"05/01/2024"_qs, Value::date({2024, 1, 5})}}, DateFormat::DayMonthYear);
}

TEST(FieldText, DatesAndTimes)
{
    const FieldDef stamp{"logtime", FieldType::DateTime};
    const QDate day(2024, 1, 5);
    // A time part that is missing, or left as a mask with only its colons, reads as midnight, and
    // missing seconds read as 0. The display is written out in full whatever was typed: 10
    // characters of date, a blank and 8 of time, which is why an empty value shows as 19 blanks.
    check(stamp, {
                     {u"0113.01.05 08:30:15"_qs, Value::dateTime({day, {8, 30, 15}})},
                     {u"0113.01.05  8:30"_qs, Value::dateTime({day, {8, 30}}), u"0113.01.05 08:30:00"_qs},
                     {u"0113.01.05"_qs, Value::dateTime({day, {0, 0}}), u"0113.01.05 00:00:00"_qs},
                     {u"0113.01.05   :  :  "_qs, Value::dateTime({day, {0, 0}}), u"0113.01.05 00:00:00"_qs},
                     {u"0113.01.05 24:00"_qs, std::nullopt},
                     {u"0113.01.05 8.30"_qs, std::nullopt},
                     {u"0113.13.05 08:30"_qs, std::nullopt},
                     {u"08:30"_qs, std::nullopt}, // a time without its date
                     {u""_qs, Value::dateTime({}), QString(19, u' ')},
                     {u"    .  .     :  :  "_qs, Value::dateTime({}), QString(19, u' ')},
                 });
}

TEST(FieldText, Numbers)
{
    // The width of 6 includes the decimal point and the sign. 999.99 and -99.99 both fill it
    // exactly, while -999.99 would need 7 places.
    const FieldDef hours{"hours", FieldType::Numeric, 6, 2}; // 999.99
    // Outer blanks and a plus sign are accepted, and empty text gives 0. Zeros at the end are
    // dropped before the decimals are counted, so 1.2500 passes as 1.25 while 1.005 still has
    // three and is refused. Grouping commas, exponents and a blank after the sign are refused.
    check(hours, {
                     {u"12.50"_qs, Value::numeric(12.5)},
                     {u" 12.5 "_qs, Value::numeric(12.5), u"12.50"_qs},
                     {u"-12.25"_qs, Value::numeric(-12.25)},
                     {u"+3"_qs, Value::numeric(3), u"3.00"_qs},
                     {u".5"_qs, Value::numeric(0.5), u"0.50"_qs},
                     {u"5."_qs, Value::numeric(5), u"5.00"_qs},
                     {u"-0"_qs, Value::numeric(0), u"0.00"_qs}, // no negative zero
                     {u""_qs, Value::numeric(0), u"0.00"_qs},
                     {u"1.2500"_qs, Value::numeric(1.25), u"1.25"_qs}, // zeros past the decimals are no decimals
                     {u"999.99"_qs, Value::numeric(999.99)},
                     {u"-99.99"_qs, Value::numeric(-99.99)},
                     {u"1.005"_qs, std::nullopt}, // too many decimals: refused, not rounded
                     {u"1000"_qs, std::nullopt},  // too wide
                     {u"-999.99"_qs, std::nullopt}, // the sign takes a place
                     {u"1,234"_qs, std::nullopt},
                     {u"1e2"_qs, std::nullopt},
                     {u"- 5"_qs, std::nullopt},
                     {u"-"_qs, std::nullopt},
                     {u"."_qs, std::nullopt},
                     {u"１２"_qs, std::nullopt}, // full-width digits
                     {QString(400, u'9'), std::nullopt},
                 });
    // Without decimals no place goes to a point, so width 4 holds 9999, or a sign and three
    // digits. 7.0 is a whole number and passes.
    const FieldDef count{"cnt", FieldType::Numeric, 4, 0};
    check(count, {
                     {u"9999"_qs, Value::numeric(9999)},
                     {u"-999"_qs, Value::numeric(-999)},
                     {u"7.0"_qs, Value::numeric(7), u"7"_qs},
                     {u"7.5"_qs, std::nullopt},
                     {u"10000"_qs, std::nullopt},
                 });
    // A document's line number may pass its width, as storage lets it.
    check({"line_no", FieldType::Numeric, 4, 0}, {{u"123456"_qs, Value::numeric(123456)}});
    // The limits are those of a signed 32-bit number. The lowest is written as -2147483647 - 1
    // because 2147483648 does not fit an int, even with a minus sign before it.
    check({"pkno", FieldType::Integer},
          {
              {u"2147483647"_qs, Value::integer(2147483647)},
              {u"-2147483648"_qs, Value::integer(-2147483647 - 1)},
              {u"2147483648"_qs, std::nullopt},
              {u"3.5"_qs, std::nullopt},
              {u""_qs, Value::integer(0), u"0"_qs},
          });
}

TEST(FieldText, RefusalsSayWhatTheFieldHolds)
{
    const FieldDef hours{"hours", FieldType::Numeric, 6, 2};
    // Width 6 with 2 decimals gives the largest value named in the message, 999.99.
    const auto wide = typedValue(hours, u"1000"_qs, DateFormat::TaiwanYear);
    ASSERT_FALSE(wide.ok());
    EXPECT_EQ(wide.error().message, u"數值超過欄位範圍(999.99)"_qs);
    // Three Chinese characters take six bytes against a width of 4. The message gives the width,
    // and the name of the field travels separately in the error's detail.
    const auto text = typedValue({"salesno", FieldType::Character, 4}, u"中文字"_qs, DateFormat::TaiwanYear);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().message, u"輸入資料超過欄位寬度(4)"_qs);
    EXPECT_EQ(text.error().detail, u"salesno"_qs);
    // Placed in the middle on purpose: the messages above are expected in Chinese, those below in
    // English.
    const testing::EnglishTexts english;
    EXPECT_EQ(typedValue(hours, u"1000"_qs, DateFormat::TaiwanYear).error().message,
              u"The number is too large for the field (999.99)"_qs);
    // 1.005 is well within 999.99, so this refusal must speak of the decimals and not of the
    // range.
    const auto fine = typedValue(hours, u"1.005"_qs, DateFormat::TaiwanYear);
    ASSERT_FALSE(fine.ok());
    EXPECT_EQ(fine.error().message, u"No more than 2 decimal places"_qs);
}

TEST(FieldText, Logicals)
{
    const FieldDef flag{"leftmark", FieldType::Logical};
    // A single letter in either case, with or without its dots, is enough. Whole words and digits
    // are refused, empty text is false, and the display is .T. or .F. whichever letter was typed.
    check(flag, {
                    {u".T."_qs, Value::logical(true)},
                    {u".F."_qs, Value::logical(false)},
                    {u"t"_qs, Value::logical(true), u".T."_qs},
                    {u"Y"_qs, Value::logical(true), u".T."_qs},
                    {u".y."_qs, Value::logical(true), u".T."_qs},
                    {u"n"_qs, Value::logical(false), u".F."_qs},
                    {u""_qs, Value::logical(false), u".F."_qs},
                    {u"1"_qs, std::nullopt},
                    {u"yes"_qs, std::nullopt},
                });
}

TEST(FieldText, TextsAreRefusedWhenTooWideNeverCut)
{
    const FieldDef name{"salesname", FieldType::Character, 4};
    // The width counts bytes, not characters: 中文 fills all 4, and 中文a would need 5. Trailing
    // blanks are taken off before measuring, otherwise 中文 with two blanks would come to 6.
    check(name, {
                    {u"中文"_qs, Value::character(u"中文"_qs)},
                    {u"中文  "_qs, Value::character(u"中文"_qs), u"中文"_qs}, // trailing blanks take no room
                    {u"  ab"_qs, Value::character(u"  ab"_qs)},                // leading ones do
                    {u"中文字"_qs, std::nullopt},
                    {u"中文a"_qs, std::nullopt},
                    {u"简体"_qs, Value::character(u"简体"_qs)},   // outside Big5: two bytes each
                    {u"简体a"_qs, std::nullopt},
                    {u""_qs, Value::character({})},
                });
    // A memo has no width to exceed, and unlike a character field it keeps the line break and
    // blanks at its end.
    const FieldDef memo{"rem", FieldType::Memo};
    check(memo, {{QString(5000, u'字') + u"\n  "_qs, Value::memo(QString(5000, u'字') + u"\n  "_qs)}});
}

TEST(FieldText, PicturesHaveNoTextForm)
{
    const FieldDef photo{"photo", FieldType::General};
    // The escape ends before P, which is no hexadecimal digit, so the picture is the four bytes
    // 0x89, P, N, G.
    EXPECT_EQ(displayText(photo, Value::general("\x89PNG"), DateFormat::TaiwanYear), QString());
    // Typing into a picture field is a mistake of the caller, so it throws instead of returning an
    // error. Such a field therefore cannot go through check, which expects refusals to be
    // returned.
    EXPECT_THROW((void)typedValue(photo, u"x"_qs, DateFormat::TaiwanYear), std::logic_error);
}

} // namespace
} // namespace deruriro::core
