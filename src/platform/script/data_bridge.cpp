/*
 * Carries out a script's data calls on the workspace and turns the results into wire messages. The
 * globals map each function name to a call string; answer strips the prefix and call picks the
 * branch by name. Script values are fitted to a field's type on the way in and database values
 * become plain script values on the way out. Functions that test rows go through walkRows, which
 * calls back into the program for a row's verdict while the workspace is walking. Failures come
 * back as fault messages.
 */
#include "platform/script/data_bridge.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace deruriro::script {
namespace {

// An argument left out reads as undefined, so the branches of call can index freely without
// checking the length. The reference into the list holds only as long as the list does.
const wire::Value& at(const wire::List& arguments, size_t i)
{
    static const wire::Value undefined{wire::Undefined{}};
    return i < arguments.size() ? arguments[i] : undefined;
}

QString textOf(const wire::Value& v)
{
    if (const QString* s = v.as<QString>())
        return *s;
    // Fifteen significant digits hide binary rounding: 3 gives "3", and 0.1 + 0.2 gives "0.3".
    if (const double* d = v.as<double>())
        return QString::number(*d, 'g', 15);
    if (const bool* b = v.as<bool>())
        return *b ? u"true"_qs : u"false"_qs;
    if (v.as<wire::Null>())
        return u"null"_qs;
    // Any kind not tested above ends here too, not just an argument left out.
    return u"undefined"_qs;
}

// A value a program hands for a field of that type; nothing when it is of another kind.
std::optional<db::Value> fromScript(const wire::Value& v, const db::FieldDef& f)
{
    // Kinds are matched strictly, with no conversion between text and number: the text "12" is
    // refused for a numeric field.
    const QString* text = v.as<QString>();
    const double* number = v.as<double>();
    switch (f.type) {
    case db::FieldType::Character:
        if (!text)
            return std::nullopt;
        return db::Value::character(*text);
    case db::FieldType::Memo:
        if (!text)
            return std::nullopt;
        return db::Value::memo(*text);
    case db::FieldType::Numeric:
        if (!number)
            return std::nullopt;
        return db::Value::numeric(*number);
    case db::FieldType::Integer:
        // The range test is written as a negation so that NaN fails it as well, and it comes
        // before the cast to int, which is undefined outside the range. 2.5 and 2147483648 are
        // both refused.
        if (!number || !(*number >= -2147483648.0 && *number <= 2147483647.0) || *number != std::trunc(*number))
            return std::nullopt;
        return db::Value::integer(int(*number));
    case db::FieldType::Logical:
        if (!v.as<bool>())
            return std::nullopt;
        return db::Value::logical(*v.as<bool>());
    case db::FieldType::Date: {
        if (const QDateTime* d = v.as<QDateTime>())
            return db::Value::date(d->date());
        if (!text)
            return std::nullopt;
        const QString s = text->trimmed();
        // Blank text stores an empty date, the counterpart of toWire giving empty text for an
        // invalid one. Text such as "20240230" names no day and is refused below.
        if (s.isEmpty())
            return db::Value::date(QDate());
        const QDate d = QDate::fromString(s, u"yyyyMMdd");
        if (!d.isValid())
            return std::nullopt;
        return db::Value::date(d);
    }
    // Date-times and general fields can be read through toWire but not written from a script; the
    // caller reports them as a type mismatch.
    default: return std::nullopt;
    }
}

// The data functions, each a global of the same name.
const char* const kFunctions[] = {"use",  "select", "alias", "close", "fields",   "field",       "replace",
                                  "go",   "top",    "bottom", "skip", "eof",      "bof",         "recno",
                                  "reccount", "locate", "deleteWhere", "replaceWhere", "cd", "curdir"};

} // namespace

// Both references are kept, so the workspace and the services must outlive the bridge.
DataBridge::DataBridge(DataWorkspace& workspace, const ScriptServices& services)
    : workspace_(workspace), services_(services)
{
}

// Pairs a name such as "use" with "data.use". The prefix must stay the one answer checks for and
// strips, and each name listed needs its branch in call.
wire::Object DataBridge::globals()
{
    wire::Object globals;
    for (const char* name : kFunctions)
        globals.push_back({QString::fromLatin1(name), u"data."_qs + QString::fromLatin1(name)});
    return globals;
}

wire::Message DataBridge::fail(const QString& message) const
{
    return wire::Message::fault(u"Error"_qs, message);
}

// Only the message reaches the program; the error's kind is dropped.
wire::Message DataBridge::fail(const db::Error& error) const
{
    return fail(error.message);
}

// Returns null after filling the fault, which the caller must then return; when rows are found the
// fault is left as it was.
db::RowSet* DataBridge::selected(const char* function, wire::Message& fault) const
{
    db::RowSet* rows = workspace_.rows();
    if (!rows)
        fault = fail(QCoreApplication::translate("deruriro::script::DataBridge", "%1: 未開啟檔案").arg(QString::fromLatin1(function)));
    return rows;
}

// Both number types become a double. Dates travel as yyyyMMdd text, the form fromScript accepts,
// and general fields as base64, since their bytes need not be text.
wire::Value DataBridge::toWire(const db::Value& v) const
{
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return v.toNumber();
    case db::FieldType::Logical: return v.toBool();
    case db::FieldType::Date: return v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd") : QString();
    case db::FieldType::DateTime: return v.toDateTime().toString(u"yyyyMMddhhmmss");
    case db::FieldType::General: return QString::fromLatin1(v.toBytes().toBase64());
    default: return v.toText();
    }
}

// Reads the row the set stands on at that moment, so during a walk a fresh object is built for
// each tested row.
wire::Object DataBridge::row(const db::RowSet& rows) const
{
    wire::Object o;
    for (size_t f = 0; f < rows.fields().size(); ++f)
        o.push_back({rows.fields()[f].field.name.toLower(), toWire(rows.value(int(f)))});
    return o;
}

// The test must already be known to be a function, because the reference is dereferenced
// unchecked; the callers refuse anything else first. The walk is a callable that receives the row
// test and returns the workspace's result, which lets one routine serve every walking function.
template <class Walk> wire::Message DataBridge::walkRows(const wire::Value& test, const Test& call, const Walk& walk)
{
    const wire::FunctionRef* function = test.as<wire::FunctionRef>();
    bool threw = false;
    // An empty answer, from a throw or an ended run, is handed on to the walk as it is.
    auto answer = walk([&](const db::RowSet& rows) -> std::optional<bool> {
        return call(*function, row(rows), threw);
    });
    // Looked at before the walk's own result, so an exception from the test reaches the program as
    // thrown and is not replaced by an answer or an error of the walk.
    if (threw)
        return {wire::Message::Kind::Thrown, {}, {}};
    if (!answer)
        return fail(answer.error());
    // A yes-or-no answer stays a bool; any other result is turned into a double, the number type
    // scripts use here.
    if constexpr (std::is_same_v<std::decay_t<decltype(*answer)>, bool>)
        return wire::Message::answer(wire::Value(*answer));
    else
        return wire::Message::answer(wire::Value(double(*answer)));
}

wire::Message DataBridge::answer(const QString& call, const wire::List& arguments, const Test& test)
{
    // The prefix is five characters long, so "data.skip" goes on to call as "skip".
    if (!call.startsWith(u"data."))
        return fail(u"no such call "_qs + call);
    return this->call(call.mid(5), arguments, test);
}

wire::Message DataBridge::call(const QString& f, const wire::List& a, const Test& test)
{
    wire::Message fault;
    // A walk's test may read the walked rows, never move them: the walk puts each row in its place.
    const bool moves = f == u"go" || f == u"top" || f == u"bottom" || f == u"skip";
    if (moves && workspace_.walking())
        return fail(workspace_.walkingError());

    if (f == u"use") {
        const QString* table = at(a, 0).as<QString>();
        if (!table)
            return fail(u"use: a table name is wanted"_qs);
        // An alias that is missing or not text is passed on as empty. The answer is the alias
        // selected after the table is opened.
        const QString* alias = at(a, 1).as<QString>();
        if (db::Status s = workspace_.use(*table, alias ? *alias : QString()); !s)
            return fail(s.error());
        return wire::Message::answer(workspace_.selected());
    }
    if (f == u"select") {
        // Taken as text, so select(2) looks for "2".
        const QString alias = textOf(at(a, 0));
        // Changing the selection is refused during a walk, like moving.
        if (workspace_.walking())
            return fail(workspace_.walkingError());
        if (!workspace_.select(alias))
            return fail(QCoreApplication::translate("deruriro::script::DataBridge", "未開啟檔案 %1").arg(alias));
        return wire::Message::answer(workspace_.selected());
    }
    if (f == u"alias")
        return wire::Message::answer(workspace_.selected());
    if (f == u"close") {
        const QString* alias = at(a, 0).as<QString>();
        if (workspace_.walking())
            return fail(workspace_.walkingError());
        // Without a text alias the selected table is the one closed.
        workspace_.close(alias ? *alias : workspace_.selected());
        return wire::Message::answer();
    }
    if (f == u"fields") {
        db::RowSet* rows = selected("fields", fault);
        if (!rows)
            return fault;
        wire::List list;
        for (const auto& field : rows->fields())
            list.push_back(field.field.name.toLower());
        return wire::Message::answer(std::move(list));
    }
    if (f == u"field") {
        // There is no check for selected rows here; the workspace's own error is passed on
        // instead.
        auto v = workspace_.field(textOf(at(a, 0)));
        if (!v)
            return fail(v.error());
        return wire::Message::answer(toWire(*v));
    }
    // The two share one branch: replace takes (name, value) and replaceWhere (test, name, value),
    // so the later arguments sit one place further on.
    if (f == u"replace" || f == u"replaceWhere") {
        const bool where = f == u"replaceWhere";
        if (where && !at(a, 0).as<wire::FunctionRef>())
            return fail(u"replaceWhere: a function of the row is wanted"_qs);
        db::RowSet* rows = selected(where ? "replaceWhere" : "replace", fault);
        if (!rows)
            return fault;
        const QString name = textOf(at(a, where ? 1 : 0));
        // The field is looked up here for its type, which decides what values fromScript accepts.
        const int index = rows->fieldIndex(name.trimmed());
        if (index < 0)
            return fail(QCoreApplication::translate("deruriro::script::DataBridge", "找不到欄位(%1)").arg(name));
        // Converted once, ahead of any writing, so a value of the wrong type faults before a
        // single row has changed.
        const auto v = fromScript(at(a, where ? 2 : 1), rows->fields()[size_t(index)].field);
        if (!v)
            return fail(db::Error{db::ErrorKind::BadValue, QCoreApplication::translate("deruriro::script::DataBridge", "欄位 %1 資料型態不符").arg(name)});
        if (!where) {
            if (db::Status s = workspace_.replace(name, *v); !s)
                return fail(s.error());
            return wire::Message::answer(true);
        }
        return walkRows(at(a, 0), test, [&](const DataWorkspace::RowTest& rowTest) {
            return workspace_.replaceWhere(rowTest, name, *v);
        });
    }
    if (f == u"go") {
        db::RowSet* rows = selected("go", fault);
        if (!rows)
            return fault;
        // A whole record number of the table, nothing the number would wrap or cut to.
        const double* n = at(a, 0).as<double>();
        // The negated range also catches NaN, and in an empty table no number passes.
        if (!n || !(*n >= 1 && *n <= rows->rowCount()) || *n != std::trunc(*n))
            return fail(QCoreApplication::translate("deruriro::script::DataBridge", "go: 沒有第 %1").arg(textOf(at(a, 0))));
        // Record numbers count from 1 and positions from 0: go(3) moves to position 2 and answers
        // 3.
        rows->goTo(int(*n) - 1);
        return wire::Message::answer(*n);
    }
    if (f == u"top" || f == u"bottom") {
        db::RowSet* rows = selected(f == u"top" ? "top" : "bottom", fault);
        if (!rows)
            return fault;
        if (f == u"top")
            rows->top();
        else
            rows->bottom();
        return wire::Message::answer();
    }
    if (f == u"skip") {
        db::RowSet* rows = selected("skip", fault);
        if (!rows)
            return fault;
        const wire::Value& count = at(a, 0);
        const double* n = count.as<double>();
        // Leaving the count out is allowed and means one row forward; a value that is no number,
        // NaN or an infinity is refused.
        if (!count.isUndefined() && (!n || !std::isfinite(*n)))
            return fail(QCoreApplication::translate("deruriro::script::DataBridge", "skip: 須為筆數"));
        // Past either end is as far as an end.
        const double limit = double(rows->rowCount()) + 1;
        // The fraction is cut towards zero, so 2.7 skips 2 and -2.7 skips -2. Clamping comes
        // before the cast so that a huge count cannot overflow int: with 10 rows, 1e12 becomes 11,
        // still enough to pass the end from any row.
        rows->skip(count.isUndefined() ? 1 : int(std::clamp(std::trunc(*n), -limit, limit)));
        return wire::Message::answer();
    }
    if (f == u"eof" || f == u"bof") {
        db::RowSet* rows = selected(f == u"eof" ? "eof" : "bof", fault);
        if (!rows)
            return fault;
        // An empty table is at both ends at once, so a loop that runs until eof stops immediately.
        return wire::Message::answer((f == u"eof" ? rows->eof() : rows->bof()) || rows->rowCount() == 0);
    }
    if (f == u"recno") {
        db::RowSet* rows = selected("recno", fault);
        if (!rows)
            return fault;
        // A negative position means no current row and is reported as one past the last: 11 for 10
        // rows. Otherwise position 0 is record 1.
        return wire::Message::answer(double(rows->position() < 0 ? rows->rowCount() + 1 : rows->position() + 1));
    }
    if (f == u"reccount") {
        db::RowSet* rows = selected("reccount", fault);
        if (!rows)
            return fault;
        return wire::Message::answer(double(rows->rowCount()));
    }
    if (f == u"locate" || f == u"deleteWhere") {
        // This check is what allows walkRows to dereference the function.
        if (!at(a, 0).as<wire::FunctionRef>())
            return fail(f + u": a function of the row is wanted"_qs);
        if (f == u"locate")
            return walkRows(at(a, 0), test, [&](const DataWorkspace::RowTest& rowTest) { return workspace_.locate(rowTest); });
        return walkRows(at(a, 0), test, [&](const DataWorkspace::RowTest& rowTest) { return workspace_.deleteWhere(rowTest); });
    }
    if (f == u"cd") {
        const QString folder = textOf(at(a, 0));
        // On success the answer is the workspace's folder after the change, not the text that was
        // passed in.
        if (!workspace_.changeFolder(folder))
            return fail(QCoreApplication::translate("deruriro::script::DataBridge", "找不到資料夾(%1)").arg(folder));
        return wire::Message::answer(workspace_.folder());
    }
    if (f == u"curdir")
        return wire::Message::answer(workspace_.folder());
    // Reached by any name without a branch above.
    return fail(u"no such call data."_qs + f);
}

} // namespace deruriro::script
