/*
 * Turns the text of a report expression into a value in three passes. Parser reads the text one
 * token ahead and builds a tree of Node; Binder looks up the names, checks the kinds of all
 * operands and rewrites the tree as Bound, with one exact operation per operator; eval then walks
 * the Bound tree for each row. Kinds are settled while binding, so eval converts values without
 * testing them. Parser and Binder each keep the first error and stop there. During evaluation a
 * division by zero is reported through the scope, and the value goes on as 0.
 */
#include "platform/report/expression.h"

#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "platform/text/language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace deruriro::report {

// Several field types fall into one kind, so a memo can be joined to a character field and an
// integer compared with a numeric one. Binder checks kinds, not field types.
ValueKind kindOf(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Character:
    case db::FieldType::Memo: return ValueKind::Text;
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return ValueKind::Number;
    case db::FieldType::Logical: return ValueKind::Logical;
    case db::FieldType::Date: return ValueKind::Date;
    case db::FieldType::DateTime: return ValueKind::DateTime;
    case db::FieldType::General: return ValueKind::Bytes;
    }
    return ValueKind::Text;
}

// The value a kind has when there is nothing to show: blank text, 0, false, or a date that is not
// valid. isEmptyValue answers true for each of them.
db::Value emptyValue(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text: return db::Value::character({});
    case ValueKind::Number: return db::Value::numeric(0);
    case ValueKind::Logical: return db::Value::logical(false);
    case ValueKind::Date: return db::Value::date({});
    case ValueKind::DateTime: return db::Value::dateTime({});
    case ValueKind::Bytes: return db::Value::general({});
    }
    return {};
}

// An invalid date becomes blanks of the same length as a printed one, 10 for a date and 19 with
// the time, so that text after it keeps its column. Other types give an empty string.
QString plainDateText(const db::Value& value)
{
    if (value.type() == db::FieldType::Date)
        return value.toDate().isValid() ? value.toDate().toString(u"yyyy/MM/dd") : QString(10, u' ');
    if (value.type() == db::FieldType::DateTime)
        return value.toDateTime().isValid() ? value.toDateTime().toString(u"yyyy/MM/dd hh:mm:ss") : QString(19, u' ');
    return {};
}

namespace detail {

// What the parser read, before any name is looked up or any kind is known. Nodes are shared as
// const, so nothing changes a tree once it is built.
struct Node {
    // A Binary node is a chain of operators of one level, left to right: args[0] ops[0] args[1]
    // ops[1] args[2] ... so that a long sum is one node, never a deep tree.
    enum class Op { Literal, Name, Call, Unary, Binary, Ternary };
    Op op = Op::Literal;
    // Counted from 1 in the expression's text, for messages.
    int column = 1;
    db::Value literal;
    // The places as written: 1.50 gives 2, which the double 1.5 can no longer tell. Unset for
    // texts and logicals.
    std::optional<int> literalDecimals;
    QString name; // a name, a function or an operator
    std::vector<std::shared_ptr<const Node>> args;
    std::vector<QString> ops;  // a chain's operators
    // Runs parallel to ops, so that an error in a long chain points at the operator that caused it
    // rather than at the first one.
    std::vector<int> opColumns;
};

enum class Fn { AllTrim, Trim, LTrim, Left, Right, Substr, Len, PadL, PadR, Str, Round, Iif, Empty, Dtoc };

// Operations with the operand kinds already decided: a written + becomes AddNumbers, Concat or
// AddDays. Those that combine handles appear as steps of a Chain; the others stand as the op of a
// Bound itself.
enum class BOp {
    Const, Field, Variable, Linked,
    Neg, Not,
    AddNumbers, Concat, SubNumbers, Mul, Div, Mod, AddDays, SubDays, DaysBetween,
    Eq, Ne, Lt, Le, Gt, Ge,
    And, Or, Cond,
    Call, Chain,
};

// One operator of a chain: what it does with the value so far and the next operand.
struct Step {
    BOp op = BOp::AddNumbers;
};

// A node ready to run: names have become positions, and `kind` is the kind its value will have.
// Which of the other fields count depends on `op`; `fn`, for one, is read for Call alone.
struct Bound {
    BOp op = BOp::Const;
    Fn fn = Fn::AllTrim;
    ValueKind kind = ValueKind::Text;
    // Places the result is known to have; unset when binding cannot tell, as for a quotient.
    std::optional<int> decimals;
    // A position in the row, in the variables or in a linked record, as `op` says.
    int index = 0;
    // Which linked record `index` applies to; read for Linked alone.
    int link = 0;
    db::Value constant; // a linked field's: its empty value, for a row its table holds nothing for
    QString text; // the expression, for a failure's message
    std::vector<Bound> args;
    std::vector<Step> steps; // a chain's, one fewer than its operands
};

} // namespace detail

using detail::BOp;
using detail::Bound;
using detail::Fn;
using detail::Node;

namespace {

// Deeper than this, an expression is refused when it is parsed: parentheses, signs, calls and
// conditions each nest a level. Chains of operators do not nest, whatever their length.
constexpr int kMaxNesting = 200;
// round() keeps at most this many places either side of the point: no double holds more, and
// a power of ten beyond it is no longer finite.
constexpr int kMaxRoundPlaces = 18;

// round()'s places as a whole number within the bound, whatever double the expression gives.
int roundPlaces(const db::Value& v)
{
    // The bound comes before the cast, because turning a double outside the range of int is
    // undefined. 2.9 gives 2, 1e300 gives 18, and infinity or NaN gives 0.
    const double d = v.toNumber();
    if (!std::isfinite(d))
        return 0;
    return int(std::clamp(std::trunc(d), double(-kMaxRoundPlaces), double(kMaxRoundPlaces)));
}

db::Error syntaxError(const QString& text, int column, const QString& problem)
{
    // The three values go into one arg call, which fills all the places in a single pass; a "%3"
    // inside the person's own expression therefore stays as it was typed.
    return {db::ErrorKind::Definition,
            QCoreApplication::translate("report::expression", "運算式 \"%1\" 第 %2 字: %3").arg(text, QString::number(column), problem),
            {}};
}

QString kindName(ValueKind k)
{
    switch (k) {
    case ValueKind::Text: return QCoreApplication::translate("report::expression", "文字");
    case ValueKind::Number: return QCoreApplication::translate("report::expression", "數值");
    case ValueKind::Logical: return QCoreApplication::translate("report::expression", "邏輯值");
    case ValueKind::Date: return QCoreApplication::translate("report::expression", "日期");
    case ValueKind::DateTime: return QCoreApplication::translate("report::expression", "日期時間");
    case ValueKind::Bytes: return QCoreApplication::translate("report::expression", "圖形資料");
    }
    return {};
}

// ---- lexer and parser

struct Token {
    // End is a real token, so the parsing methods need no separate test for the end of the text.
    enum class Kind { Number, String, Name, Symbol, End };
    Kind kind = Kind::End;
    QString text;
    double number = 0;
    // Digits after the point, set for a Number only.
    int places = 0;
    int column = 1;
};

// A recursive descent parser with one token of lookahead in tok_. Each grammar method starts with
// tok_ on its first token and leaves it on the first one it does not take. After a failure they
// return null, and callers test error_ before they use a node.
class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    db::Result<std::shared_ptr<const Node>> parse()
    {
        if (!advance())
            return *error_;
        auto root = ternary();
        if (error_)
            return *error_;
        // The grammar can stop early: "1 2" parses as 1 with the 2 left over, which is refused
        // here.
        if (tok_.kind != Token::Kind::End)
            return fail(tok_.column, QCoreApplication::translate("report::expression", "多出的 \"%1\"").arg(tok_.text));
        return root;
    }

private:
    db::Error fail(int column, const QString& problem)
    {
        // The first problem is the one nearest the cause; anything reported later would only
        // follow from it.
        if (!error_)
            error_ = syntaxError(text_, column, problem);
        return *error_;
    }

    // Puts the next token into tok_. False means an unreadable token with error_ set; reaching the
    // end is no failure and gives an End token.
    bool advance()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
        tok_ = Token{};
        tok_.column = int(pos_) + 1;
        if (pos_ >= text_.size())
            return true;
        const QChar c = text_[pos_];
        // A point begins a number only when a digit follows, so .5 is read. "5." is read too, with
        // 0 places. A sign is never part of the number; unary takes it.
        if (c.isDigit() || (c == u'.' && pos_ + 1 < text_.size() && text_[pos_ + 1].isDigit())) {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && text_[pos_].isDigit())
                ++pos_;
            if (pos_ < text_.size() && text_[pos_] == u'.') {
                ++pos_;
                const qsizetype fraction = pos_;
                while (pos_ < text_.size() && text_[pos_].isDigit())
                    ++pos_;
                tok_.places = int(pos_ - fraction);
            }
            tok_.kind = Token::Kind::Number;
            tok_.text = text_.mid(start, pos_ - start);
            tok_.number = tok_.text.toDouble();
            return true;
        }
        if (c == u'"' || c == u'\'') {
            ++pos_;
            QString s;
            while (pos_ < text_.size() && text_[pos_] != c) {
                // After a backslash, n and t become a newline and a tab, and any other character
                // stands for itself, so \" puts the quote into the text without ending it.
                if (text_[pos_] == u'\\' && pos_ + 1 < text_.size()) {
                    ++pos_;
                    const QChar e = text_[pos_];
                    s += e == u'n' ? QChar(u'\n') : (e == u't' ? QChar(u'\t') : e);
                } else {
                    s += text_[pos_];
                }
                ++pos_;
            }
            // The loop also ends when the text runs out, and only here is that told apart from a
            // closing quote.
            if (pos_ >= text_.size()) {
                fail(tok_.column, QCoreApplication::translate("report::expression", "文字沒有結束的引號"));
                return false;
            }
            ++pos_;
            tok_.kind = Token::Kind::String;
            tok_.text = s;
            return true;
        }
        if (c.isLetter() || c == u'_') {
            const qsizetype start = pos_;
            const auto nameGoesOn = [this] { return pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_'); };
            while (nameGoesOn())
                ++pos_;
            // A linked table's field: the table's name, a point, the field's.
            if (pos_ + 1 < text_.size() && text_[pos_] == u'.' && (text_[pos_ + 1].isLetter() || text_[pos_ + 1] == u'_')) {
                // One point is taken at most: in a.b.c the token ends after a.b, and the next
                // advance refuses the second point.
                ++pos_;
                while (nameGoesOn())
                    ++pos_;
            }
            tok_.kind = Token::Kind::Name;
            tok_.text = text_.mid(start, pos_ - start);
            return true;
        }
        // Longer symbols stand before their own beginnings. With "<" ahead of "<=", the text "<="
        // would be read as "<" and then fail on "=", which is no symbol.
        static const char* const symbols[] = {"===", "!==", "==", "!=", "<=", ">=", "&&", "||", "(", ")", ",", "?",
                                              ":",   "!",   "-",  "+",  "*",  "/",  "%",  "<",  ">"};
        for (const char* s : symbols) {
            const QLatin1StringView sym(s);
            if (QStringView(text_).mid(pos_).startsWith(sym)) {
                pos_ += sym.size();
                tok_.kind = Token::Kind::Symbol;
                // The three-character forms mean the same as the two-character ones, so later
                // stages know only == and !=.
                tok_.text = sym == u"===" ? u"=="_qs : (sym == u"!==" ? u"!="_qs : QString(sym));
                return true;
            }
        }
        fail(tok_.column, QCoreApplication::translate("report::expression", "看不懂的字元 \"%1\"").arg(c));
        return false;
    }

    // The kind is tested as well as the text; otherwise the string literal "+" would pass for an
    // operator.
    bool isSymbol(const char* s) const { return tok_.kind == Token::Kind::Symbol && tok_.text == QLatin1StringView(s); }

    std::shared_ptr<Node> make(Node::Op op, int column, QString name = {})
    {
        auto n = std::make_shared<Node>();
        n->op = op;
        n->column = column;
        n->name = std::move(name);
        return n;
    }

    // Counts a level of nesting for as long as it lives; past the bound the parse fails there.
    class Level {
    public:
        // A constructor cannot return a failure, so whoever makes a Level must test error_ right
        // after it. The count goes up even when the bound is passed, because the destructor takes
        // it down in either case.
        explicit Level(Parser& p) : p_(p)
        {
            if (++p_.depth_ > kMaxNesting)
                p_.fail(p_.tok_.column,
                        QCoreApplication::translate("report::expression", "巢狀超過 %1 層").arg(kMaxNesting));
        }
        ~Level() { --p_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& p_;
    };

    // The entry for a whole expression, a parenthesis and an argument. Both branches come back
    // here, so conditions group to the right: a ? b : c ? d : e is a ? b : (c ? d : e).
    std::shared_ptr<const Node> ternary()
    {
        const Level level(*this);
        if (error_)
            return nullptr;
        auto cond = binary(0);
        if (error_ || !isSymbol("?"))
            return cond;
        const int column = tok_.column;
        if (!advance())
            return nullptr;
        auto yes = ternary();
        if (error_)
            return nullptr;
        if (!isSymbol(":")) {
            fail(tok_.column, QCoreApplication::translate("report::expression", "缺少 \":\""));
            return nullptr;
        }
        if (!advance())
            return nullptr;
        auto no = ternary();
        if (error_)
            return nullptr;
        auto n = make(Node::Op::Ternary, column, u"?"_qs);
        n->args = {cond, yes, no};
        return n;
    }

    // Binary operators by level, loosest first.
    std::shared_ptr<const Node> binary(int level)
    {
        // The index is the level, and each level gets its operands from the next tighter one. In 1
        // + 2 * 3, level 4 takes 1, sees +, and asks level 5, which returns 2 * 3 as one operand.
        static const std::vector<std::vector<const char*>> levels = {
            {"||"}, {"&&"}, {"==", "!="}, {"<", "<=", ">", ">="}, {"+", "-"}, {"*", "/", "%"}};
        // Past the tightest operators only signs, literals, names, calls and parentheses are left.
        if (level == int(levels.size()))
            return unary();
        auto first = binary(level + 1);
        std::shared_ptr<Node> chain;
        while (!error_) {
            const char* found = nullptr;
            for (const char* s : levels[size_t(level)])
                if (isSymbol(s))
                    found = s;
            if (!found)
                break;
            const int column = tok_.column;
            if (!advance())
                return nullptr;
            auto right = binary(level + 1);
            if (error_)
                return nullptr;
            // A chain is made at the first operator, so a lone operand passes through all six
            // levels without a node of its own. 1 - 2 - 3 ends as args {1, 2, 3} and ops {-, -}.
            if (!chain) {
                chain = make(Node::Op::Binary, column, QString::fromLatin1(found));
                chain->args = {first};
            }
            chain->args.push_back(right);
            chain->ops.push_back(QString::fromLatin1(found));
            chain->opColumns.push_back(column);
        }
        if (chain)
            return chain;
        return first;
    }

    std::shared_ptr<const Node> unary()
    {
        // A sign binds tighter than any binary operator: !a == b is (!a) == b. It counts a nesting
        // level of its own because a run of signs recurses here without passing through ternary.
        if (isSymbol("!") || isSymbol("-")) {
            const Level level(*this);
            if (error_)
                return nullptr;
            auto n = make(Node::Op::Unary, tok_.column, tok_.text);
            if (!advance())
                return nullptr;
            auto operand = unary();
            if (error_)
                return nullptr;
            n->args = {operand};
            return n;
        }
        return primary();
    }

    std::shared_ptr<const Node> primary()
    {
        // Copied because advance overwrites tok_, while the text and column of this token are
        // still needed.
        const Token t = tok_;
        switch (t.kind) {
        case Token::Kind::Number: {
            auto n = make(Node::Op::Literal, t.column);
            n->literal = db::Value::numeric(t.number);
            n->literalDecimals = t.places;
            return advance() ? n : nullptr;
        }
        case Token::Kind::String: {
            auto n = make(Node::Op::Literal, t.column);
            n->literal = db::Value::character(t.text);
            return advance() ? n : nullptr;
        }
        case Token::Kind::Name: {
            if (!advance())
                return nullptr;
            // These two words match in lower case only; True is looked up as a name. Function
            // names, by contrast, match in any case.
            if (t.text == u"true" || t.text == u"false") {
                auto n = make(Node::Op::Literal, t.column);
                n->literal = db::Value::logical(t.text == u"true");
                return n;
            }
            if (!isSymbol("("))
                return make(Node::Op::Name, t.column, t.text);
            auto n = make(Node::Op::Call, t.column, t.text);
            if (!advance())
                return nullptr;
            // An empty list is accepted here, and Binder checks the count. After a comma an
            // argument must follow, so f(1,) fails in primary on the closing parenthesis.
            if (!isSymbol(")")) {
                while (true) {
                    auto arg = ternary();
                    if (error_)
                        return nullptr;
                    n->args.push_back(arg);
                    if (isSymbol(","))  {
                        if (!advance())
                            return nullptr;
                        continue;
                    }
                    break;
                }
            }
            if (!isSymbol(")")) {
                fail(tok_.column, QCoreApplication::translate("report::expression", "缺少 \")\""));
                return nullptr;
            }
            return advance() ? n : nullptr;
        }
        case Token::Kind::Symbol:
            if (t.text == u"(") {
                if (!advance())
                    return nullptr;
                auto inner = ternary();
                if (error_)
                    return nullptr;
                if (!isSymbol(")")) {
                    fail(tok_.column, QCoreApplication::translate("report::expression", "缺少 \")\""));
                    return nullptr;
                }
                // Parentheses leave no node; the grouping is kept by the shape of the tree.
                return advance() ? inner : nullptr;
            }
            fail(t.column, QCoreApplication::translate("report::expression", "此處不能是 \"%1\"").arg(t.text));
            return nullptr;
        case Token::Kind::End:
            fail(t.column, QCoreApplication::translate("report::expression", "運算式不完整"));
            return nullptr;
        }
        return nullptr;
    }

    // A reference, so the text must outlive the parser.
    const QString& text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    Token tok_;
    std::optional<db::Error> error_;
};

// ---- binding

struct FnShape {
    const char* name;
    Fn fn;
    int minArgs;
    int maxArgs;
};

// The names a call can use, with the least and greatest number of arguments. A new function needs
// a row here, its kinds in Binder::call and its work in callFunction.
const FnShape kFunctions[] = {
    {"alltrim", Fn::AllTrim, 1, 1}, {"trim", Fn::Trim, 1, 1},     {"ltrim", Fn::LTrim, 1, 1},
    {"left", Fn::Left, 2, 2},       {"right", Fn::Right, 2, 2},   {"substr", Fn::Substr, 2, 3},
    {"len", Fn::Len, 1, 1},         {"padl", Fn::PadL, 2, 2},     {"padr", Fn::PadR, 2, 2},
    {"str", Fn::Str, 1, 3},         {"round", Fn::Round, 2, 2},   {"iif", Fn::Iif, 3, 3},
    {"empty", Fn::Empty, 1, 1},     {"dtoc", Fn::Dtoc, 1, 1},
};

// Walks the Node tree from the leaves up, so the kinds of the operands are known when an operator
// is checked.
class Binder {
public:
    Binder(const QString& text, const NameScope& names) : text_(text), names_(names) {}

    // Must be tested after bind returns: once it is set, the Bound handed back is incomplete and
    // not fit for eval.
    std::optional<db::Error> error;

    Bound bind(const Node& n)
    {
        Bound b;
        // Each node holds the whole expression's text, because a division by zero is found deep in
        // the tree and its message quotes the expression.
        b.text = text_;
        if (error)
            return b;
        switch (n.op) {
        case Node::Op::Literal:
            b.op = BOp::Const;
            b.constant = n.literal;
            b.kind = kindOf(n.literal.type());
            b.decimals = n.literalDecimals;
            return b;
        case Node::Op::Name: {
            const auto found = names_.find(n.name);
            if (!found) {
                fail(n.column, QCoreApplication::translate("report::expression", "沒有名為 %1 的欄位或變數").arg(n.name));
                return b;
            }
            // The place decides which array of the scope eval will index; the name itself is not
            // needed again.
            b.op = found->place == Binding::Place::Field      ? BOp::Field
                   : found->place == Binding::Place::Variable ? BOp::Variable
                                                              : BOp::Linked;
            b.index = found->index;
            b.link = found->link;
            b.kind = found->kind;
            b.decimals = found->decimals;
            if (b.op == BOp::Linked)
                b.constant = emptyValue(found->kind);
            return b;
        }
        case Node::Op::Unary: {
            b.args.push_back(bind(*n.args[0]));
            if (error)
                return b;
            // The node's name is the operator, which is either - or !.
            const bool negate = n.name == u"-";
            const ValueKind want = negate ? ValueKind::Number : ValueKind::Logical;
            if (b.args[0].kind != want) {
                mismatch(n, b.args[0].kind);
                return b;
            }
            b.op = negate ? BOp::Neg : BOp::Not;
            b.kind = want;
            // A sign does not change the places: -1.50 still has two.
            b.decimals = b.args[0].decimals;
            return b;
        }
        case Node::Op::Binary: return binary(n);
        case Node::Op::Ternary: {
            for (const auto& a : n.args)
                b.args.push_back(bind(*a));
            if (error)
                return b;
            return conditional(n, std::move(b));
        }
        case Node::Op::Call: return call(n);
        }
        return b;
    }

private:
    void fail(int column, const QString& problem)
    {
        if (!error)
            error = syntaxError(text_, column, problem);
    }

    void mismatch(const Node& n, ValueKind k)
    {
        fail(n.column, QCoreApplication::translate("report::expression", "\"%1\" 不能用於%2").arg(n.name, kindName(k)));
    }

    void mismatch(const Node& n, ValueKind a, ValueKind b)
    {
        fail(n.column, QCoreApplication::translate("report::expression", "\"%1\" 不能用於%2與%3").arg(n.name, kindName(a), kindName(b)));
    }

    // The larger number of places when both are known, so 1.5 and 2.25 give 2; when one is
    // unknown, the other stands.
    static std::optional<int> wider(const std::optional<int>& a, const std::optional<int>& b)
    {
        if (a && b)
            return std::max(*a, *b);
        return a ? a : b;
    }

    // Shared by ?: and iif. Both branches must have one kind, since the result's kind is fixed now
    // while the branch is chosen anew at each evaluation.
    Bound conditional(const Node& n, Bound b)
    {
        if (b.args[0].kind != ValueKind::Logical) {
            fail(n.column, QCoreApplication::translate("report::expression", "條件必須是邏輯值"));
            return b;
        }
        if (b.args[1].kind != b.args[2].kind) {
            mismatch(n, b.args[1].kind, b.args[2].kind);
            return b;
        }
        b.op = BOp::Cond;
        b.kind = b.args[1].kind;
        b.decimals = wider(b.args[1].decimals, b.args[2].decimals);
        return b;
    }

    // A chain's operands, then its operators from the left, each over the kind of what comes
    // before it and of its operand.
    Bound binary(const Node& n)
    {
        Bound b;
        b.text = text_;
        b.op = BOp::Chain;
        for (const auto& a : n.args)
            b.args.push_back(bind(*a));
        if (error)
            return b;
        // These two run along the chain as the kind and places of the value so far. In date - date
        // + 1 the first step turns the kind into Number, so the + adds numbers, not days.
        ValueKind kind = b.args[0].kind;
        std::optional<int> decimals = b.args[0].decimals;
        for (size_t i = 0; i < n.ops.size() && !error; ++i) {
            const Bound& right = b.args[i + 1];
            b.steps.push_back(step(n.ops[i], n.opColumns[i], kind, decimals, right.kind, right.decimals));
        }
        b.kind = kind;
        b.decimals = decimals;
        return b;
    }

    // One operator: what it does and the kind (and places) it gives, into `kind` and `decimals`.
    detail::Step step(const QString& o, int column, ValueKind& kind, std::optional<int>& decimals, ValueKind r,
                      const std::optional<int>& rightDecimals)
    {
        // Copied, because set writes through the reference `kind`, and a message must name the
        // kind on the left as it was before.
        const ValueKind l = kind;
        const bool numbers = l == ValueKind::Number && r == ValueKind::Number;
        const bool dated = l == ValueKind::Date;
        detail::Step st;
        // Places are unset unless given, so an operation that passes none clears what the left
        // side had.
        auto set = [&](BOp op, ValueKind k, std::optional<int> places = std::nullopt) {
            st.op = op;
            kind = k;
            decimals = places;
        };
        auto mismatched = [&] {
            fail(column, QCoreApplication::translate("report::expression", "\"%1\" 不能用於%2與%3")
                             .arg(o, kindName(l), kindName(r)));
        };
        // Sums and differences keep the wider operand's places: 1.5 + 2.25 has 2.
        const std::optional<int> places = wider(decimals, rightDecimals);
        if (o == u"+") {
            if (numbers)
                set(BOp::AddNumbers, ValueKind::Number, places);
            else if (l == ValueKind::Text && r == ValueKind::Text)
                set(BOp::Concat, ValueKind::Text);
            else if (dated && r == ValueKind::Number)
                set(BOp::AddDays, ValueKind::Date);
            else
                mismatched();
        } else if (o == u"-") {
            // Days between two dates are a whole number and so get 0 places; a number minus a date
            // is a mismatch.
            if (numbers)
                set(BOp::SubNumbers, ValueKind::Number, places);
            else if (dated && r == ValueKind::Number)
                set(BOp::SubDays, ValueKind::Date);
            else if (dated && r == ValueKind::Date)
                set(BOp::DaysBetween, ValueKind::Number, 0);
            else
                mismatched();
        } else if (o == u"*" || o == u"/" || o == u"%") {
            // The result's places are left unset even for 1.5 * 2. After a mismatch set still
            // runs, but the recorded error makes bind discard the result.
            if (!numbers)
                mismatched();
            set(o == u"*" ? BOp::Mul : (o == u"/" ? BOp::Div : BOp::Mod), ValueKind::Number);
        } else if (o == u"&&" || o == u"||") {
            if (l != ValueKind::Logical || r != ValueKind::Logical)
                mismatched();
            set(o == u"&&" ? BOp::And : BOp::Or, ValueKind::Logical);
        } else {
            // Comparisons: operands of one kind; logicals and pictures only for (in)equality.
            const bool equality = o == u"==" || o == u"!=";
            // Operands of the Bytes kind end in a mismatch for all six comparisons, while logicals
            // pass for == and !=. Date and DateTime are separate kinds and cannot be compared with
            // each other.
            if (l != r || l == ValueKind::Bytes || (!equality && l == ValueKind::Logical))
                mismatched();
            const BOp op = o == u"=="   ? BOp::Eq
                           : o == u"!=" ? BOp::Ne
                           : o == u"<"  ? BOp::Lt
                           : o == u"<=" ? BOp::Le
                           : o == u">"  ? BOp::Gt
                                        : BOp::Ge;
            set(op, ValueKind::Logical);
        }
        return st;
    }

    Bound call(const Node& n)
    {
        Bound b;
        b.text = text_;
        const FnShape* shape = nullptr;
        for (const FnShape& f : kFunctions)
            if (n.name.compare(QLatin1StringView(f.name), Qt::CaseInsensitive) == 0)
                shape = &f;
        if (!shape) {
            fail(n.column, QCoreApplication::translate("report::expression", "沒有名為 %1 的函數").arg(n.name));
            return b;
        }
        const int count = int(n.args.size());
        // This comes before any argument is looked at, since the cases below index b.args up to
        // the least count without testing its size.
        if (count < shape->minArgs || count > shape->maxArgs) {
            fail(n.column, text::fillIn(QCoreApplication::translate("report::expression", "%1 的參數個數不對"),
                                      {n.name, shape->minArgs == shape->maxArgs
                                                   ? QString::number(shape->minArgs)
                                                   : u"%1 to %2"_qs.arg(shape->minArgs).arg(shape->maxArgs)}));
            return b;
        }
        for (const auto& a : n.args)
            b.args.push_back(bind(*a));
        if (error)
            return b;
        b.op = BOp::Call;
        b.fn = shape->fn;
        // Points at the argument's own column and counts it from 1. After an earlier error it does
        // nothing, so several expectations can follow one another.
        auto expect = [&](int i, ValueKind k) {
            if (!error && b.args[size_t(i)].kind != k)
                fail(n.args[size_t(i)]->column, QCoreApplication::translate("report::expression", "%1 的第 %2 個參數必須是%3").arg(n.name, QString::number(i + 1), kindName(k)));
        };
        switch (shape->fn) {
        case Fn::AllTrim:
        case Fn::Trim:
        case Fn::LTrim:
            expect(0, ValueKind::Text);
            b.kind = ValueKind::Text;
            break;
        case Fn::Left:
        case Fn::Right:
        case Fn::PadL:
        case Fn::PadR:
        case Fn::Substr:
            expect(0, ValueKind::Text);
            // Runs to the count given, so the optional third argument of substr is checked when it
            // is there.
            for (int i = 1; i < count; ++i)
                expect(i, ValueKind::Number);
            b.kind = ValueKind::Text;
            break;
        case Fn::Len:
            expect(0, ValueKind::Text);
            b.kind = ValueKind::Number;
            b.decimals = 0;
            break;
        case Fn::Str:
            for (int i = 0; i < count; ++i)
                expect(i, ValueKind::Number);
            b.kind = ValueKind::Text;
            break;
        case Fn::Round:
            expect(0, ValueKind::Number);
            expect(1, ValueKind::Number);
            b.kind = ValueKind::Number;
            // Places are known now only for a plain literal: round(x, 2) has 2. In round(x, -2)
            // the argument is a Neg over a constant, so the places stay unset.
            if (b.args[1].op == BOp::Const && !error)
                b.decimals = std::max(0, roundPlaces(b.args[1].constant));
            break;
        // conditional replaces the operation with Cond, so iif(c, a, b) runs exactly as c ? a : b
        // and evaluates one branch.
        case Fn::Iif: return conditional(n, std::move(b));
        case Fn::Empty: b.kind = ValueKind::Logical; break;
        case Fn::Dtoc:
            // Both date kinds are accepted; expect is called for neither, only to word the failure
            // for another kind.
            if (b.args[0].kind != ValueKind::Date && b.args[0].kind != ValueKind::DateTime)
                expect(0, ValueKind::Date);
            b.kind = ValueKind::Text;
            break;
        }
        return b;
    }

    const QString& text_;
    const NameScope& names_;
};

// ---- evaluation

int wholeNumber(const db::Value& v)
{
    // For widths, starts and days. The fraction is dropped, and the bound of one million either
    // way keeps the cast in range and stops a huge width from asking for a huge string.
    const double d = v.toNumber();
    if (!std::isfinite(d))
        return 0;
    return int(std::clamp(std::trunc(d), -1.0e6, 1.0e6));
}

bool isEmptyValue(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Character:
    // Text of blanks alone counts as empty, as a fixed-width field without content would hold.
    case db::FieldType::Memo: return text::trimRight(v.toText()).isEmpty();
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return v.toNumber() == 0;
    case db::FieldType::Logical: return !v.toBool();
    case db::FieldType::Date: return !v.toDate().isValid();
    case db::FieldType::DateTime: return !v.toDateTime().isValid();
    case db::FieldType::General: return v.toBytes().isEmpty();
    }
    return true;
}

QString leftBlanksTrimmed(const QString& s)
{
    // Takes off spaces only; a tab or a newline at the start stays.
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

// The number in `width` characters with `decimals` places, right-aligned; fewer places when it would
// not fit, stars when not even the whole number fits.
QString numberText(double v, int width, int decimals)
{
    width = std::clamp(width, 1, 255);
    decimals = std::clamp(decimals, 0, 18);
    QString s = text::formatFixed(v, decimals);
    // Drops one place at a time: 1234.567 with 3 places in a width of 6 takes 8 characters, then
    // 7, then 6 and fits with one place. In a width of 3 even the 4 whole digits are too long,
    // which gives ***.
    while (s.size() > width && decimals > 0)
        s = text::formatFixed(v, --decimals);
    if (s.size() > width)
        return QString(width, u'*');
    return s.rightJustified(width, u' ');
}

double roundTo(double v, int decimals)
{
    if (decimals >= 0)
        return text::roundHalfAway(v, decimals);
    // Negative places round to the left of the point: 1270 with -2 is divided by 100, 12.7 rounds
    // to 13, and the result is 1300.
    const double scale = std::pow(10.0, -decimals);
    return text::roundHalfAway(v / scale, 0) * scale;
}

db::Value eval(const Bound& b, const EvalScope& s);

// Equality within one kind: a whole-number field equals the number literal of its value, a memo
// the text of its value.
bool sameValue(const db::Value& a, const db::Value& b)
{
    if (kindOf(a.type()) == ValueKind::Number && kindOf(b.type()) == ValueKind::Number)
        return a.toNumber() == b.toNumber();
    // Padding does not count: "AB" equals "AB" followed by blanks, so a padded field matches a
    // literal.
    if (kindOf(a.type()) == ValueKind::Text && kindOf(b.type()) == ValueKind::Text)
        return text::withoutTrailingBlanks(a.toText()) == text::withoutTrailingBlanks(b.toText());
    return a == b;
}

db::Value callFunction(const Bound& b, const EvalScope& s)
{
    // Each call evaluates its argument again, so a value used twice is kept in a local. The name
    // does not hide the namespace in text::trimBlanks, because only namespaces and types are
    // considered before a ::.
    auto text = [&](int i) { return eval(b.args[size_t(i)], s).toText(); };
    auto number = [&](int i) { return wholeNumber(eval(b.args[size_t(i)], s)); };
    switch (b.fn) {
    case Fn::AllTrim: return db::Value::character(text::trimBlanks(text(0)));
    case Fn::Trim: return db::Value::character(text::trimRight(text(0)));
    case Fn::LTrim: return db::Value::character(leftBlanksTrimmed(text(0)));
    // A negative count is taken as 0 here and in the functions below that use one.
    case Fn::Left: return db::Value::character(text::cutToWidth(text(0), std::max(0, number(1))));
    case Fn::Right: {
        const QString t = text(0);
        const int n = std::max(0, number(1));
        const int w = text::big5Width(t);
        // Positions count from 1 in display width, not in characters. With a width of 10 and n = 3
        // the start is 8, which covers 8 to 10.
        return db::Value::character(n >= w ? t : text::midByWidth(t, w - n + 1, n));
    }
    case Fn::Substr: {
        const QString t = text(0);
        const int start = std::max(1, number(1));
        // Without a length the rest is taken: width 10 from 4 leaves 7. A start past the end gives
        // a negative rest, which becomes 0.
        const int n = b.args.size() > 2 ? std::max(0, number(2)) : std::max(0, text::big5Width(t) - start + 1);
        return db::Value::character(text::midByWidth(t, start, n));
    }
    case Fn::Len: return db::Value::numeric(text::big5Width(text(0)));
    case Fn::PadL: return db::Value::character(text::padLeftToWidth(text(0), std::max(0, number(1))));
    case Fn::PadR: return db::Value::character(text::padToWidth(text(0), std::max(0, number(1))));
    case Fn::Str:
        // Without further arguments the number gets a width of 10 and no places.
        return db::Value::character(numberText(eval(b.args[0], s).toNumber(), b.args.size() > 1 ? number(1) : 10,
                                               b.args.size() > 2 ? number(2) : 0));
    case Fn::Round: return db::Value::numeric(roundTo(eval(b.args[0], s).toNumber(), roundPlaces(eval(b.args[1], s))));
    case Fn::Iif: return eval(b.args[0], s).toBool() ? eval(b.args[1], s) : eval(b.args[2], s);
    case Fn::Empty: return db::Value::logical(isEmptyValue(eval(b.args[0], s)));
    case Fn::Dtoc: {
        const db::Value v = eval(b.args[0], s);
        // The pointer may be null and the function it points to may be empty, so both are tested
        // before the call; otherwise the plain form is used.
        return db::Value::character(s.dateText && *s.dateText ? (*s.dateText)(v) : plainDateText(v));
    }
    }
    return {};
}

// What a chain's operator makes of the value so far and its operand.
db::Value combine(BOp op, const db::Value& x, const db::Value& y, const Bound& b, const EvalScope& s)
{
    // Both operands are already evaluated here; leaving one out is decided in eval.
    switch (op) {
    case BOp::AddNumbers: return db::Value::numeric(x.toNumber() + y.toNumber());
    case BOp::SubNumbers: return db::Value::numeric(x.toNumber() - y.toNumber());
    case BOp::Mul: return db::Value::numeric(x.toNumber() * y.toNumber());
    case BOp::Div:
    case BOp::Mod: {
        // The first failure is kept and later ones do not replace it. Returning 0 keeps infinity
        // and NaN out of the rest of the expression, so a caller must look at the failure to know.
        if (y.toNumber() == 0) {
            if (s.failure && !*s.failure)
                *s.failure = db::Error{db::ErrorKind::BadValue,
                                       QCoreApplication::translate("report::expression", "運算式 \"%1\" 除以零").arg(b.text)};
            return db::Value::numeric(0);
        }
        // fmod keeps fractions and the sign of the left side: 5.5 % 2 is 1.5 and -7 % 3 is -1.
        return db::Value::numeric(op == BOp::Div ? x.toNumber() / y.toNumber() : std::fmod(x.toNumber(), y.toNumber()));
    }
    case BOp::Concat: return db::Value::character(x.toText() + y.toText());
    case BOp::AddDays:
    case BOp::SubDays: {
        const QDate d = x.toDate();
        // Part days are dropped: adding 1.9 adds one day. An invalid date stays invalid whatever
        // is added.
        const int days = wholeNumber(y);
        if (!d.isValid())
            return db::Value::date(QDate());
        return db::Value::date(d.addDays(op == BOp::AddDays ? days : -days));
    }
    case BOp::DaysBetween: {
        const QDate a = x.toDate();
        const QDate c = y.toDate();
        // Positive when the left date is the later one: the 10th minus the 3rd of a month is 7.
        // With either date invalid the answer is 0.
        return db::Value::numeric(a.isValid() && c.isValid() ? double(c.daysTo(a)) : 0.0);
    }
    case BOp::Eq: return db::Value::logical(sameValue(x, y));
    case BOp::Ne: return db::Value::logical(!sameValue(x, y));
    case BOp::Lt: return db::Value::logical(db::compare(x, y) < 0);
    case BOp::Le: return db::Value::logical(db::compare(x, y) <= 0);
    case BOp::Gt: return db::Value::logical(db::compare(x, y) > 0);
    case BOp::Ge: return db::Value::logical(db::compare(x, y) >= 0);
    case BOp::And: return db::Value::logical(x.toBool() && y.toBool());
    case BOp::Or: return db::Value::logical(x.toBool() || y.toBool());
    default: return {};
    }
}

// The scope must supply the row and variables the expression uses, laid out as they were when it
// was bound; positions are not checked here.
db::Value eval(const Bound& b, const EvalScope& s)
{
    switch (b.op) {
    case BOp::Const: return b.constant;
    case BOp::Field: return (*s.row)[size_t(b.index)];
    case BOp::Variable: return (*s.variables)[size_t(b.index)];
    case BOp::Linked: {
        // A scope without linked records and a table without a matching record both lead to the
        // empty value of the field's kind.
        const std::vector<db::Value>* record = s.linked ? (*s.linked)[size_t(b.link)] : nullptr;
        return record ? (*record)[size_t(b.index)] : b.constant;
    }
    case BOp::Neg: return db::Value::numeric(-eval(b.args[0], s).toNumber());
    case BOp::Not: return db::Value::logical(!eval(b.args[0], s).toBool());
    case BOp::Cond: return eval(b.args[0], s).toBool() ? eval(b.args[1], s) : eval(b.args[2], s);
    case BOp::Call: return callFunction(b, s);
    case BOp::Chain: {
        // Left to right in a loop; && and || leave their operand alone once the answer is known,
        // so a guard before a division keeps the division from running.
        db::Value value = eval(b.args[0], s);
        for (size_t i = 0; i < b.steps.size(); ++i) {
            const BOp op = b.steps[i].op;
            // Skips to the next step instead of leaving the loop. A chain holds operators of one
            // level, so after a false in a && b && c each later step is skipped in the same way.
            if ((op == BOp::And && !value.toBool()) || (op == BOp::Or && value.toBool()))
                continue;
            // The operand is evaluated here, after the test above, which is what lets a skipped
            // one have no effect.
            value = combine(op, value, eval(b.args[i + 1], s), b, s);
        }
        return value;
    }
    default: return {};
    }
}

} // namespace

db::Result<Expression> Expression::parse(const QString& text)
{
    Parser parser(text);
    auto root = parser.parse();
    if (!root)
        return root.error();
    // The expression keeps its own copy of the text, which binding needs for its messages.
    Expression e;
    e.text_ = text;
    e.root_ = std::move(root).value();
    return e;
}

// These are defined here, where Bound is complete: a unique_ptr must see the whole type to destroy
// what it holds.
BoundExpression::BoundExpression() = default;
BoundExpression::~BoundExpression() = default;
BoundExpression::BoundExpression(BoundExpression&&) noexcept = default;
BoundExpression& BoundExpression::operator=(BoundExpression&&) noexcept = default;

// The result keeps positions and not the scope of names, so it can be evaluated for many rows as
// long as their fields stay in the order the names gave.
db::Result<BoundExpression> BoundExpression::bind(const Expression& expression, const NameScope& names)
{
    // An empty expression is the caller's mistake and throws, while a mistake in the expression
    // itself comes back as an error result.
    if (expression.empty())
        throw std::logic_error("BoundExpression::bind: an empty expression");
    Binder binder(expression.text(), names);
    Bound root = binder.bind(*expression.root_);
    if (binder.error)
        return *binder.error;
    BoundExpression out;
    out.root_ = std::make_unique<Bound>(std::move(root));
    return out;
}

// This and the three below read root_ without a test, so they need an object that bind returned
// and that has not been moved from.
ValueKind BoundExpression::kind() const { return root_->kind; }
std::optional<int> BoundExpression::decimals() const { return root_->decimals; }
db::Value BoundExpression::evaluate(const EvalScope& scope) const { return eval(*root_, scope); }
bool BoundExpression::test(const EvalScope& scope) const { return eval(*root_, scope).toBool(); }

} // namespace deruriro::report
