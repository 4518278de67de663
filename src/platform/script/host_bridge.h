// The host's objects that the engine calls into: one bridge per node of a run, behind the JS Proxy
// that makes its names case-insensitive, and one for the services. Internal to the script host.
#pragma once
#include <functional>
#include <map>
#include "platform/script/script_node.h"
#include "platform/script/script_services.h"

#include <QJSValue>
#include <QObject>
#include <QStringList>

class QJSEngine;

namespace deruriro::script {

// What the bridges need of the host.
class BridgeOwner {
public:
    virtual ~BridgeOwner() = default;
    virtual QJSEngine& engine() = 0;
    // The one proxy of a node for the current run.
    virtual QJSValue proxyFor(ScriptNode* node, const QString& path) = 0;
    // The time limit stands still while the program waits for the person.
    virtual void holdClock(bool held) = 0;
};

class NodeBridge : public QObject {
    Q_OBJECT
public:
    NodeBridge(BridgeOwner& owner, ScriptNode& node, QString path);

    // {found, value}: the child's proxy, or the property's value.
    Q_INVOKABLE QJSValue member(const QString& key);
    // Sets a property or throws a TypeError into the program.
    Q_INVOKABLE void assign(const QString& key, const QJSValue& value);
    Q_INVOKABLE QStringList keys() const;

private:
    BridgeOwner& owner_;
    ScriptNode& node_;
    QString path_; // `ooKey.Label1`, for the messages
};

class ServiceBridge : public QObject {
    Q_OBJECT
public:
    ServiceBridge(BridgeOwner& owner, ScriptServices& services);

    Q_INVOKABLE QJSValue msgbox(const QJSValue& text);
    Q_INVOKABLE QJSValue getmark(const QJSValue& position, const QJSValue& width);
    Q_INVOKABLE QJSValue get2mark(const QJSValue& position, const QJSValue& width);
    Q_INVOKABLE QJSValue getNmark(const QJSValue& set, const QJSValue& position, const QJSValue& width);
    Q_INVOKABLE QJSValue setting(const QJSValue& name);

private:
    // Whole numbers for a position and a width; throws into the program otherwise.
    bool range(const char* function, const QJSValue& position, const QJSValue& width, int& p, int& w);

    BridgeOwner& owner_;
    ScriptServices& services_;
};

// The functions a host adds of its own (the command console's maintenance functions).
class FunctionBridge : public QObject {
    Q_OBJECT
public:
    using Function = std::function<QVariant(const QVariantList& arguments)>;
    explicit FunctionBridge(BridgeOwner& owner) : owner_(owner) {}
    void add(const QString& name, Function function) { functions_[name] = std::move(function); }

    Q_INVOKABLE QJSValue call(const QString& name, const QJSValue& arguments);

private:
    BridgeOwner& owner_;
    std::map<QString, Function> functions_;
};

} // namespace deruriro::script
