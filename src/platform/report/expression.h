// Report expressions: a small language in the shape of script expressions (literals, names, + - * /
// %, comparisons, && || !, ?:, calls of a few functions) over the fields of the current work row,
// the named report variables and the fields of linked tables (a name with its table, `SALES.posin`).
// It has no loops and no side effects, so every expression ends.
// An expression is parsed once when its layout loads (syntax errors with their column; nesting past
// 200 levels is one, while a chain of operators of any length is not nested), bound once
// per run (every name to its place, every operation checked against the kinds of its operands), and
// then evaluated per row without any lookup. Values are db::Values and keep the system's rules: texts
// compare ignoring trailing blanks in Big5 order, widths count Big5 bytes, rounding is half away from
// zero.
#pragma once
#include "platform/db/result.h"
#include "platform/db/value.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace deruriro::report {

// What an expression's value is, known when it is bound.
enum class ValueKind { Text, Number, Logical, Date, DateTime, Bytes };

ValueKind kindOf(db::FieldType type);
// The empty value of a kind (a blank text, 0, false, the blank date).
db::Value emptyValue(ValueKind kind);

// Where a name lives for one run: a field of the work row, a report variable, or a field of the
// record a linked table holds for the row (`SALES.posin`: link `link`, its field `index`).
struct Binding {
    enum class Place { Field, Variable, Linked };
    Place place = Place::Field;
    int index = 0;
    ValueKind kind = ValueKind::Text;
    std::optional<int> decimals; // of a numeric field (and what sums it), for its display
    int link = 0;
};

// The names a run's expressions may use; names are compared without regard to case.
class NameScope {
public:
    virtual ~NameScope() = default;
    virtual std::optional<Binding> find(QStringView name) const = 0;
};

// The text of a date or date-time value as the installation shows dates.
using DateText = std::function<QString(const db::Value&)>;
// yyyy/mm/dd and hh:mm:ss: what the report writer shows when nobody gives it the date format.
QString plainDateText(const db::Value& value);

// What an evaluation reads: the current row and the variables, as the run holds them now.
struct EvalScope {
    const std::vector<db::Value>* row = nullptr;
    const std::vector<db::Value>* variables = nullptr;
    const DateText* dateText = nullptr;
    // Set by the first evaluation that cannot give a value (a division by zero): the run stops.
    std::optional<db::Error>* failure = nullptr;
    // Each linked table's record for the row; null where the table holds none, and its fields read
    // empty.
    const std::vector<const std::vector<db::Value>*>* linked = nullptr;
};

namespace detail {
struct Node;
struct Bound;
} // namespace detail

// A parsed expression; immutable and cheap to copy.
class Expression {
public:
    Expression() = default;
    // The syntax error names the column (from 1) where the expression stops making sense.
    static db::Result<Expression> parse(const QString& text);

    const QString& text() const { return text_; }
    bool empty() const { return !root_; }

private:
    friend class BoundExpression;
    QString text_;
    std::shared_ptr<const detail::Node> root_;
};

// An expression bound to the places of one run.
class BoundExpression {
public:
    BoundExpression();
    ~BoundExpression();
    BoundExpression(BoundExpression&&) noexcept;
    BoundExpression& operator=(BoundExpression&&) noexcept;

    // An unknown name or an operation its operands' kinds do not allow is an error naming them.
    static db::Result<BoundExpression> bind(const Expression& expression, const NameScope& names);

    ValueKind kind() const;
    // The decimals a number shows with when the expression is a numeric field (or adds such).
    std::optional<int> decimals() const;
    db::Value evaluate(const EvalScope& scope) const;
    // Logical expressions only.
    bool test(const EvalScope& scope) const;

private:
    std::unique_ptr<detail::Bound> root_;
};

} // namespace deruriro::report
