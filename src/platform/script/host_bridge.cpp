#include "platform/script/host_bridge.h"

#include <QJSEngine>
#include <cmath>

namespace deruriro::script {

namespace {

// A program hands the form only texts, numbers and logicals; anything else (an object, a node, a
// function) has no meaning for a control and is refused rather than turned into odd text.
std::optional<QVariant> plainValue(const QJSValue& value)
{
    if (value.isBool())
        return QVariant(value.toBool());
    if (value.isNumber())
        return QVariant(value.toNumber());
    if (value.isString())
        return QVariant(value.toString());
    return std::nullopt;
}

bool isWholeNumber(const QJSValue& value)
{
    if (!value.isNumber())
        return false;
    const double n = value.toNumber();
    return std::isfinite(n) && n == std::trunc(n) && std::abs(n) < 1e9;
}

} // namespace

NodeBridge::NodeBridge(BridgeOwner& owner, ScriptNode& node, QString path)
    : owner_(owner), node_(node), path_(std::move(path))
{
}

QJSValue NodeBridge::member(const QString& key)
{
    QJSEngine& engine = owner_.engine();
    QJSValue answer = engine.newObject();
    if (ScriptNode* child = node_.child(key)) {
        answer.setProperty(QStringLiteral("found"), true);
        answer.setProperty(QStringLiteral("value"), owner_.proxyFor(child, path_ + u'.' + child->name()));
    } else if (const std::optional<QVariant> value = node_.property(key)) {
        answer.setProperty(QStringLiteral("found"), true);
        answer.setProperty(QStringLiteral("value"), engine.toScriptValue(*value));
    } else {
        answer.setProperty(QStringLiteral("found"), false);
    }
    return answer;
}

void NodeBridge::assign(const QString& key, const QJSValue& value)
{
    QJSEngine& engine = owner_.engine();
    if (ScriptNode* child = node_.child(key)) {
        engine.throwError(QJSValue::TypeError, QStringLiteral("%1.%2 is a control, not a property")
                                                   .arg(path_, child->name()));
        return;
    }
    const std::optional<QVariant> plain = plainValue(value);
    const SetResult result = plain ? node_.setProperty(key, *plain) : SetResult::Refused;
    if (result == SetResult::NoSuchProperty) {
        engine.throwError(QJSValue::TypeError, QStringLiteral("%1 has no property %2").arg(path_, key));
    } else if (result == SetResult::Refused) {
        engine.throwError(QJSValue::TypeError, QStringLiteral("%1.%2 cannot take the value %3")
                                                   .arg(path_, key, value.toString()));
    }
}

QStringList NodeBridge::keys() const
{
    QStringList names = node_.childNames();
    for (const QString& name : node_.propertyNames()) {
        if (!names.contains(name))
            names.append(name);
    }
    names.removeDuplicates();
    return names;
}

ServiceBridge::ServiceBridge(BridgeOwner& owner, ScriptServices& services)
    : owner_(owner), services_(services)
{
}

QJSValue ServiceBridge::msgbox(const QJSValue& text)
{
    if (!text.isString()) {
        owner_.engine().throwError(QJSValue::TypeError, QStringLiteral("msgbox takes a text"));
        return {};
    }
    owner_.holdClock(true);
    const int code = services_.msgbox(text.toString());
    owner_.holdClock(false);
    return QJSValue(code);
}

bool ServiceBridge::range(const char* function, const QJSValue& position, const QJSValue& width,
                          int& p, int& w)
{
    if (!isWholeNumber(position) || !isWholeNumber(width)) {
        owner_.engine().throwError(QJSValue::TypeError,
                                   QStringLiteral("%1 takes a position and a width, whole numbers")
                                       .arg(QLatin1String(function)));
        return false;
    }
    p = position.toInt();
    w = width.toInt();
    return true;
}

QJSValue ServiceBridge::getmark(const QJSValue& position, const QJSValue& width)
{
    int p = 0;
    int w = 0;
    if (!range("getmark", position, width, p, w))
        return {};
    return QJSValue(services_.getmark(p, w));
}

QJSValue ServiceBridge::get2mark(const QJSValue& position, const QJSValue& width)
{
    int p = 0;
    int w = 0;
    if (!range("get2mark", position, width, p, w))
        return {};
    return QJSValue(services_.get2mark(p, w));
}

QJSValue ServiceBridge::getNmark(const QJSValue& set, const QJSValue& position, const QJSValue& width)
{
    // The set is a character ('0', '2' .. '9', 'a' .. 'j'); a digit may come as a number.
    if (!set.isString() && !isWholeNumber(set)) {
        owner_.engine().throwError(QJSValue::TypeError, QStringLiteral("getNmark takes a set name first"));
        return {};
    }
    int p = 0;
    int w = 0;
    if (!range("getNmark", position, width, p, w))
        return {};
    return QJSValue(services_.getNmark(set.toString(), p, w));
}

QJSValue ServiceBridge::setting(const QJSValue& name)
{
    QJSEngine& engine = owner_.engine();
    if (!name.isString()) {
        engine.throwError(QJSValue::TypeError, QStringLiteral("setting takes a setting's name"));
        return {};
    }
    const std::optional<QVariant> value = services_.setting(name.toString());
    if (!value) {
        engine.throwError(QJSValue::ReferenceError,
                          QStringLiteral("no setting is named %1").arg(name.toString()));
        return {};
    }
    return engine.toScriptValue(*value);
}

// The clock stands still while the function runs: it may ask the person, or copy files for long.
QJSValue FunctionBridge::call(const QString& name, const QJSValue& arguments)
{
    const auto found = functions_.find(name);
    if (found == functions_.end()) {
        owner_.engine().throwError(QJSValue::ReferenceError, QStringLiteral("%1 is not defined").arg(name));
        return {};
    }
    QVariantList values;
    const int count = arguments.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i)
        values << arguments.property(quint32(i)).toVariant();
    owner_.holdClock(true);
    const QVariant answer = found->second(values);
    owner_.holdClock(false);
    return owner_.engine().toScriptValue(answer);
}

} // namespace deruriro::script
