/*
 * Checks report expressions all the way from text to value, against one row and one variable. The
 * fixture is itself the name scope: compile parses a text and binds its names through find, which
 * answers with a place and an index into row or variables. eval runs the bound expression over
 * those vectors, and error gives the English message of a text that does not parse or bind.
 * Trouble met while evaluating is not returned by eval; it lands in the fixture's failure, which
 * tests look at after their calls. GoogleTest builds a new fixture for each test, so failure
 * starts out empty.
 */
#include "platform/report/expression.h"
#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::report {
namespace {

// One row: salesno 'E0001   ' (trailing blanks as a padded key may have), name '王小明', hours 8.25,
// datadate 2024-03-01, okmk true, restmark 1 (a whole-number field); one variable: kind '依部門列印'.
class ExpressionTest : public ::testing::Test, public NameScope {
protected:
    // The number in each binding is a position in row or variables below, so a change of order
    // there has to be made here too. The last member gives the decimals, 2 for hours and 0 for
    // restmark, and is left empty for kinds that have none.
    std::optional<Binding> find(QStringView name) const override
    {
        static const struct {
            const char* name;
            Binding binding;
        } names[] = {
            {"salesno", {Binding::Place::Field, 0, ValueKind::Text, {}}},
            {"name", {Binding::Place::Field, 1, ValueKind::Text, {}}},
            {"hours", {Binding::Place::Field, 2, ValueKind::Number, 2}},
            {"datadate", {Binding::Place::Field, 3, ValueKind::Date, {}}},
            {"okmk", {Binding::Place::Field, 4, ValueKind::Logical, {}}},
            {"restmark", {Binding::Place::Field, 5, ValueKind::Number, 0}},
            {"kind", {Binding::Place::Variable, 0, ValueKind::Text, {}}},
        };
        for (const auto& n : names)
            if (name.compare(QLatin1StringView(n.name), Qt::CaseInsensitive) == 0)
                return n.binding;
        // An unknown name is no failure here; binding turns it into the "no field or variable is
        // named" error.
        return std::nullopt;
    }

    // Reading and binding report the same error type, so the tests can treat a syntax error and an
    // unknown name or wrong kind alike.
    db::Result<BoundExpression> compile(const QString& text)
    {
        auto parsed = Expression::parse(text);
        if (!parsed)
            return parsed.error();
        // parsed ends with this function while the result is evaluated later, so the bound
        // expression must carry what it needs from it.
        return BoundExpression::bind(*parsed, *this);
    }

    db::Value eval(const QString& text)
    {
        auto bound = compile(text);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that gives one. The check below then leaves with an empty value instead of
        // using a missing expression.
        EXPECT_TRUE(bound.ok()) << text.toStdString() << ": " << (bound ? "" : bound.error().message.toStdString());
        if (!bound)
            return {};
        // The scope only points at the fixture's members, so a failure met while evaluating is
        // still there after eval returns.
        EvalScope scope{&row, &variables, nullptr, &failure};
        return bound->evaluate(scope);
    }

    // The error in English, the language the cases are written in.
    QString error(const QString& text)
    {
        // Has to come before compile, since the message is worded at the moment the error is made.
        const testing::EnglishTexts english;
        auto bound = compile(text);
        return bound ? QString() : bound.error().message;
    }

    // In the order of find's indexes, 0 to 5. restmark is an integer value and hours a numeric
    // one, so comparisons meet both.
    std::vector<db::Value> row{db::Value::character(u"E0001   "_qs), db::Value::character(u"王小明"_qs),
                               db::Value::numeric(8.25), db::Value::date(QDate(2024, 3, 1)), db::Value::logical(true),
                               db::Value::integer(1)};
    std::vector<db::Value> variables{db::Value::character(u"依部門列印"_qs)};
    // Nothing clears this between calls, so one check at the end of a test covers the evaluations
    // before it.
    std::optional<db::Error> failure;
};

// Positions and lengths count Big5 bytes, two for each character of name, and positions start at
// 1: substr(name, 3, 2) is the second character, and padr(name, 8) adds two blanks to six bytes.
TEST_F(ExpressionTest, TextResults)
{
    const struct {
        // Without a width, str gives ten characters and no decimals, so 8.25 becomes nine blanks
        // and an 8. When the number is too wide, decimals go first: 3.142 needs five characters,
        // so width 4 gives 3.14. Stars appear when even the whole part does not fit.
        const char* expression;
        const char* result;
    } cases[] = {
        {"'第 ' + alltrim(str(3)) + ' 頁'", "第 3 頁"},
        {"trim(salesno) + '/' + name", "E0001/王小明"},
        {"\"雙\\\"引號\" + 'x'", "雙\"引號x"},
        {"kind", "依部門列印"},
        {"KIND + NAME", "依部門列印王小明"},                    // names in any case
        {"left(name, 3)", "王"},                                 // Big5 bytes: the second character would be cut
        {"left(name, 4)", "王小"},
        {"right(name, 2)", "明"},
        {"substr(name, 3, 2)", "小"},
        {"substr('ABCDEF', 3)", "CDEF"},
        {"padl('7', 3)", "  7"},
        {"padr(name, 8)", "王小明  "},
        {"str(hours, 6, 2)", "  8.25"},
        {"str(hours)", "         8"},
        {"str(1234.5, 4)", "1235"},
        {"str(3.14159, 4, 3)", "3.14"},                         // fewer places before stars
        {"str(123456, 4)", "****"},
        {"str(2.675, 5, 2)", " 2.68"},                          // half away from zero on the written decimal
        {"iif(okmk, '已確認', '未確認')", "已確認"},
        {"hours > 8 ? 'over' : 'normal'", "over"},
        {"dtoc(datadate)", "2024/03/01"},
        {"ltrim('  a ')", "a "},
    };
    // toText throws on a value that is not text, so a result of the wrong kind cannot pass as its
    // printed form.
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromUtf8(c.expression)).toText(), QString::fromUtf8(c.result)) << c.expression;
}

TEST_F(ExpressionTest, NumbersLogicalsAndDates)
{
    EXPECT_DOUBLE_EQ(eval(u"hours * 2 + 1"_qs).toNumber(), 17.5);
    // 8.25 - 0.25 is 8, halved is 4, and the leading minus makes it -4.
    EXPECT_DOUBLE_EQ(eval(u"-(hours - 0.25) / 2"_qs).toNumber(), -4);
    EXPECT_DOUBLE_EQ(eval(u"7 % 3"_qs).toNumber(), 1);
    // The nearest double is a little under 1.005, so plain binary rounding would give 1.00.
    EXPECT_DOUBLE_EQ(eval(u"round(1.005, 2)"_qs).toNumber(), 1.01);
    // Negative places round to the left of the point: 1250 is 12.5 hundreds, and the half goes up
    // to 13.
    EXPECT_DOUBLE_EQ(eval(u"round(1250, -2)"_qs).toNumber(), 1300);
    EXPECT_DOUBLE_EQ(eval(u"len(name)"_qs).toNumber(), 6);
    EXPECT_TRUE(eval(u"salesno == 'E0001'"_qs).toBool()) << "trailing blanks do not count";
    // The field holds an integer value and the literal is a number; they are compared by amount,
    // not by stored type.
    EXPECT_TRUE(eval(u"restmark == 1 && !(restmark != 1) && hours == 8.25"_qs).toBool()) << "a whole-number field equals its number";
    EXPECT_TRUE(eval(u"'B' > 'A' && !(1 >= 2) || false"_qs).toBool());
    EXPECT_TRUE(eval(u"empty('   ') && empty(0) && !empty(name)"_qs).toBool());
    EXPECT_EQ(eval(u"datadate + 30"_qs).toDate(), QDate(2024, 3, 31));
    // A date less a number is a date, here 20 February, and a date less a date is a number of
    // days.
    EXPECT_DOUBLE_EQ(eval(u"datadate - (datadate - 10)"_qs).toNumber(), 10);
    // A division by zero would still give a number, so this is what shows that all the evaluations
    // above ran cleanly.
    EXPECT_FALSE(failure);
}

TEST_F(ExpressionTest, BindingKnowsKindsAndDecimals)
{
    auto hours = compile(u"hours + 1"_qs);
    ASSERT_TRUE(hours.ok());
    EXPECT_EQ(hours->kind(), ValueKind::Number);
    // The sum keeps the two places of hours, though the literal 1 has none.
    EXPECT_EQ(hours->decimals(), 2);
    auto text = compile(u"iif(okmk, name, kind)"_qs);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text->kind(), ValueKind::Text);
}

// Columns count from 1. "hours +" has seven characters, so an expression that ends too early is
// reported at column 8, just past its end; a wrong operand is reported at its operator, as in
// column 6 for the plus of "name + hours".
TEST_F(ExpressionTest, ErrorsNameWhatAndWhere)
{
    const struct {
        const char* expression;
        const char* error;
    } cases[] = {
        {"hours +", "Expression \"hours +\", column 8: the expression is incomplete"},
        {"'open", "Expression \"'open\", column 1: the text has no closing quote"},
        {"(hours", "column 7: \")\" expected"},
        {"hours hours", "column 7: unexpected \"hours\""},
        {"hours # 2", "column 7: unexpected character \"#\""},
        {"salary * 2", "column 1: no field or variable is named salary"},
        {"name + hours", "column 6: \"+\" cannot take a text and a number"},
        {"-name", "\"-\" cannot take a text"},
        {"okmk < true", "\"<\" cannot take a logical and a logical"},
        {"iif(hours, 1, 2)", "the condition must be logical"},
        {"iif(okmk, 1, 'x')", "cannot take a number and a text"},
        {"left(name)", "left takes 2 arguments"},
        {"substr(name)", "substr takes 2 to 3 arguments"},
        {"upper(name)", "no function is named upper"},
        {"left(hours, 2)", "argument 1 of left must be a text"},
        {"dtoc(name)", "argument 1 of dtoc must be a date"},
    };
    // The cases give a part of the message, so rows without a column check the reason alone.
    for (const auto& c : cases)
        EXPECT_TRUE(error(QString::fromUtf8(c.expression)).contains(QString::fromUtf8(c.error)))
            << c.expression << " gave: " << error(QString::fromUtf8(c.expression)).toStdString();
}

// Nesting is bounded where the expression is read, with the column it passes the bound at; a chain
// of operators is no nesting, however long, and is evaluated left to right.
TEST_F(ExpressionTest, NestingIsBoundedAndChainsOfAnyLengthEvaluate)
{
    const deruriro::testing::EnglishTexts english; // the cases give the English
    const auto repeated = [](const char* part, int times) { return QString::fromLatin1(part).repeated(times); };
    // 199 brackets pass and 200 do not. 200 and 5000 give the same column, so reading stops at the
    // bound and not at the end of the text. Signs, function calls and the else branch of a
    // conditional count as well, since each holds the next one inside it.
    const struct {
        QString expression;
        const char* error; // nullptr: parses
    } cases[] = {
        {repeated("(", 199) + u"1"_qs + repeated(")", 199), nullptr},
        {repeated("(", 200) + u"1"_qs + repeated(")", 200), "column 201: nests deeper than 200 levels"},
        {repeated("(", 5000) + u"1"_qs + repeated(")", 5000), "column 201: nests deeper than 200 levels"},
        {repeated("-", 199) + u"1"_qs, nullptr},
        {repeated("-", 5000) + u"1"_qs, "column 200: nests deeper than 200 levels"},
        {repeated("!", 5000) + u"okmk"_qs, "nests deeper than 200 levels"},
        {repeated("len(trim(", 3000) + u"name"_qs + repeated("))", 3000), "nests deeper than 200 levels"},
        {repeated("okmk ? 1 : ", 3000) + u"2"_qs, "nests deeper than 200 levels"},
    };
    for (const auto& c : cases) {
        auto parsed = Expression::parse(c.expression);
        EXPECT_EQ(parsed.ok(), !c.error) << c.expression.left(40).toStdString();
        // The check above does not stop the test, so a case that parsed against expectation must
        // be kept from asking for an error it does not have.
        if (c.error && !parsed.ok()) {
            // The message quotes the whole expression, thousands of characters here; its tail
            // holds the column and the reason.
            EXPECT_TRUE(parsed.error().message.contains(QString::fromUtf8(c.error))) << parsed.error().message.right(60).toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(eval(u"1"_qs + repeated(" + 1", 100000)).toNumber(), 100001);
    // Multiplication binds first, so each link takes away 2. 50000 links take 100000, which the
    // end adds back, leaving the 8.25 of hours.
    EXPECT_DOUBLE_EQ(eval(u"hours"_qs + repeated(" - 1 * 2", 50000) + u" + 100000"_qs).toNumber(), 8.25);
    EXPECT_TRUE(eval(u"okmk"_qs + repeated(" && okmk", 50000)).toBool());
    // The plus chain is joined before the comparison, and empty texts add nothing to name.
    EXPECT_TRUE(eval(u"name"_qs + repeated(" + ''", 50000) + u" == name"_qs).toBool());
    // A guard before a division keeps it from running, however far along the chain.
    EXPECT_FALSE(eval(u"okmk && hours == 0 && 1 / (hours - hours) > 0"_qs).toBool());
    EXPECT_TRUE(eval(u"!okmk || hours != 0 || 1 / (hours - hours) > 0"_qs).toBool());
    // The real proof for the two guards: a division by zero gives 0, and "0 > 0" would leave both
    // results as they are. Only failure would show that it had run.
    EXPECT_FALSE(failure);
}

// round()'s places are a whole number within what a double holds, whatever the layout gives.
TEST_F(ExpressionTest, RoundsPlacesAreClamped)
{
    // Places far beyond any integer type leave the number as it is, while the same size below zero
    // rounds it away to 0.
    EXPECT_DOUBLE_EQ(eval(u"round(hours, 1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000)"_qs).toNumber(), 8.25);
    EXPECT_DOUBLE_EQ(eval(u"round(hours, 0 - 1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000)"_qs).toNumber(), 0);
    // The unit is 10 to the 19th, and 1234.5 is far less than half of it.
    EXPECT_DOUBLE_EQ(eval(u"round(1234.5, 0 - 19)"_qs).toNumber(), 0);
    EXPECT_DOUBLE_EQ(eval(u"round(hours, 1)"_qs).toNumber(), 8.3);
    EXPECT_EQ(compile(u"round(hours, 1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000)"_qs)->decimals(), 18);
    // Decimals may be unknown when an expression is bound, so callers have to expect no value
    // here.
    EXPECT_EQ(compile(u"round(hours, 0 - 5)"_qs)->decimals(), std::nullopt);
    // This number is larger than a 32-bit integer holds, so it must be limited before it is
    // narrowed to one.
    EXPECT_EQ(compile(u"round(hours, 99999999999)"_qs)->decimals(), 18);
}

TEST_F(ExpressionTest, DivisionByZeroStopsTheRunWithItsExpression)
{
    // Lives across eval because this message is made during evaluation, after parsing and binding
    // have both succeeded.
    const testing::EnglishTexts english;
    // The division still returns a value, 0, which looks like any other result. A caller has to
    // check failure to know that the run must stop.
    EXPECT_DOUBLE_EQ(eval(u"hours / (hours - hours)"_qs).toNumber(), 0);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, u"Expression \"hours / (hours - hours)\" divides by zero"_qs);
}

} // namespace
} // namespace deruriro::report
