#include "platform/script/data_bridge.h"

#include <QJSEngine>

namespace deruriro::script {
namespace {

// A value a program hands for a field of that type; nothing when it is of another kind.
std::optional<db::Value> fromScript(const QJSValue& v, const db::FieldDef& f)
{
    switch (f.type) {
    case db::FieldType::Character:
        if (!v.isString())
            return std::nullopt;
        return db::Value::character(v.toString());
    case db::FieldType::Memo:
        if (!v.isString())
            return std::nullopt;
        return db::Value::memo(v.toString());
    case db::FieldType::Numeric:
        if (!v.isNumber())
            return std::nullopt;
        return db::Value::numeric(v.toNumber());
    case db::FieldType::Integer:
        if (!v.isNumber() || v.toNumber() != double(v.toInt()))
            return std::nullopt;
        return db::Value::integer(v.toInt());
    case db::FieldType::Logical:
        if (!v.isBool())
            return std::nullopt;
        return db::Value::logical(v.toBool());
    case db::FieldType::Date: {
        if (v.isDate())
            return db::Value::date(v.toDateTime().date());
        if (!v.isString())
            return std::nullopt;
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return db::Value::date(QDate());
        const QDate d = QDate::fromString(s, u"yyyyMMdd");
        if (!d.isValid())
            return std::nullopt;
        return db::Value::date(d);
    }
    default: return std::nullopt;
    }
}

} // namespace

DataBridge::DataBridge(QJSEngine& engine, DataWorkspace& workspace, const ScriptServices& services)
    : engine_(engine), workspace_(workspace), services_(services)
{
}

QJSValue DataBridge::fail(const QString& message)
{
    engine_.throwError(QJSValue::GenericError, message);
    return {};
}

QJSValue DataBridge::fail(const db::Error& error)
{
    return fail(error.message);
}

db::RowSet* DataBridge::selected(const char* function)
{
    db::RowSet* rows = workspace_.rows();
    if (!rows)
        fail(tr("%1: 未開啟檔案").arg(QString::fromLatin1(function)));
    return rows;
}

QJSValue DataBridge::toScript(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return QJSValue(v.toNumber());
    case db::FieldType::Logical: return QJSValue(v.toBool());
    case db::FieldType::Date: return v.toDate().isValid() ? QJSValue(v.toDate().toString(u"yyyyMMdd")) : QJSValue(u""_qs);
    case db::FieldType::DateTime: return QJSValue(v.toDateTime().toString(u"yyyyMMddhhmmss"));
    case db::FieldType::General: return QJSValue(QString::fromLatin1(v.toBytes().toBase64()));
    default: return QJSValue(v.toText());
    }
}

QJSValue DataBridge::row(const db::RowSet& rows)
{
    QJSValue o = engine_.newObject();
    for (size_t f = 0; f < rows.fields().size(); ++f)
        o.setProperty(rows.fields()[f].field.name.toLower(), toScript(rows.value(int(f))));
    return o;
}

DataWorkspace::RowTest DataBridge::tester(const QJSValue& test, QJSValue& thrown)
{
    return [this, test, &thrown](const db::RowSet& rows) -> std::optional<bool> {
        const QJSValue answer = QJSValue(test).call({row(rows)});
        if (answer.isError()) {
            thrown = answer;
            return std::nullopt;
        }
        return answer.toBool();
    };
}

template <class Walk> QJSValue DataBridge::walkRows(const QJSValue& test, const Walk& walk)
{
    QJSValue thrown;
    auto answer = walk(tester(test, thrown));
    if (!thrown.isUndefined()) {
        engine_.throwError(thrown);
        return {};
    }
    if (!answer)
        return fail(answer.error());
    return QJSValue(*answer);
}

QJSValue DataBridge::use(const QJSValue& table, const QJSValue& alias)
{
    if (!table.isString())
        return fail(u"use: a table name is wanted"_qs);
    if (db::Status s = workspace_.use(table.toString(), alias.isString() ? alias.toString() : QString()); !s)
        return fail(s.error());
    return QJSValue(workspace_.selected());
}

QJSValue DataBridge::select(const QJSValue& alias)
{
    if (!workspace_.select(alias.toString()))
        return fail(tr("未開啟檔案 %1").arg(alias.toString()));
    return QJSValue(workspace_.selected());
}

QJSValue DataBridge::alias() { return QJSValue(workspace_.selected()); }

QJSValue DataBridge::close(const QJSValue& alias)
{
    workspace_.close(alias.isString() ? alias.toString() : workspace_.selected());
    return {};
}

QJSValue DataBridge::fields()
{
    db::RowSet* rows = selected("fields");
    if (!rows)
        return {};
    QJSValue list = engine_.newArray(uint(rows->fields().size()));
    for (size_t f = 0; f < rows->fields().size(); ++f)
        list.setProperty(quint32(f), rows->fields()[f].field.name.toLower());
    return list;
}

QJSValue DataBridge::field(const QJSValue& name)
{
    auto v = workspace_.field(name.toString());
    if (!v)
        return fail(v.error());
    return toScript(*v);
}

QJSValue DataBridge::replace(const QJSValue& name, const QJSValue& value)
{
    db::RowSet* rows = selected("replace");
    if (!rows)
        return {};
    const int f = rows->fieldIndex(name.toString().trimmed());
    if (f < 0)
        return fail(tr("找不到欄位(%1)").arg(name.toString()));
    const auto v = fromScript(value, rows->fields()[size_t(f)].field);
    if (!v)
        return fail(tr("欄位 %1 資料型態不符").arg(name.toString()));
    if (db::Status s = workspace_.replace(name.toString(), *v); !s)
        return fail(s.error());
    return QJSValue(true);
}

QJSValue DataBridge::go(const QJSValue& record)
{
    db::RowSet* rows = selected("go");
    if (!rows)
        return {};
    const int n = record.toInt();
    if (!record.isNumber() || n < 1 || n > rows->rowCount())
        return fail(tr("go: 沒有第 %1").arg(record.toString()));
    rows->goTo(n - 1);
    return QJSValue(n);
}

QJSValue DataBridge::top()
{
    if (db::RowSet* rows = selected("top"))
        rows->top();
    return {};
}

QJSValue DataBridge::bottom()
{
    if (db::RowSet* rows = selected("bottom"))
        rows->bottom();
    return {};
}

QJSValue DataBridge::skip(const QJSValue& count)
{
    if (db::RowSet* rows = selected("skip"))
        rows->skip(count.isUndefined() ? 1 : count.toInt());
    return {};
}

QJSValue DataBridge::eof()
{
    db::RowSet* rows = selected("eof");
    return rows ? QJSValue(rows->eof() || rows->rowCount() == 0) : QJSValue();
}

QJSValue DataBridge::bof()
{
    db::RowSet* rows = selected("bof");
    return rows ? QJSValue(rows->bof() || rows->rowCount() == 0) : QJSValue();
}

QJSValue DataBridge::recno()
{
    db::RowSet* rows = selected("recno");
    if (!rows)
        return {};
    return QJSValue(rows->position() < 0 ? rows->rowCount() + 1 : rows->position() + 1);
}

QJSValue DataBridge::reccount()
{
    db::RowSet* rows = selected("reccount");
    return rows ? QJSValue(rows->rowCount()) : QJSValue();
}

QJSValue DataBridge::locate(const QJSValue& test)
{
    if (!test.isCallable())
        return fail(u"locate: a function of the row is wanted"_qs);
    return walkRows(test, [this](const DataWorkspace::RowTest& rowTest) { return workspace_.locate(rowTest); });
}

QJSValue DataBridge::deleteWhere(const QJSValue& test)
{
    if (!test.isCallable())
        return fail(u"deleteWhere: a function of the row is wanted"_qs);
    return walkRows(test, [this](const DataWorkspace::RowTest& rowTest) { return workspace_.deleteWhere(rowTest); });
}

QJSValue DataBridge::replaceWhere(const QJSValue& test, const QJSValue& name, const QJSValue& value)
{
    if (!test.isCallable())
        return fail(u"replaceWhere: a function of the row is wanted"_qs);
    db::RowSet* rows = selected("replaceWhere");
    if (!rows)
        return {};
    const int f = rows->fieldIndex(name.toString().trimmed());
    if (f < 0)
        return fail(tr("找不到欄位(%1)").arg(name.toString()));
    const auto v = fromScript(value, rows->fields()[size_t(f)].field);
    if (!v)
        return fail(tr("欄位 %1 資料型態不符").arg(name.toString()));
    return walkRows(test, [&](const DataWorkspace::RowTest& rowTest) {
        return workspace_.replaceWhere(rowTest, name.toString(), *v);
    });
}

QJSValue DataBridge::cd(const QJSValue& folder)
{
    if (!workspace_.changeFolder(folder.toString()))
        return fail(tr("找不到資料夾(%1)").arg(folder.toString()));
    return QJSValue(workspace_.folder());
}

QJSValue DataBridge::curdir() { return QJSValue(workspace_.folder()); }

} // namespace deruriro::script
