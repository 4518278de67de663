// The engine side of the script host, in a process of its own so that a program can always be
// stopped and can never take the program's memory: the QJSEngine with the language's own objects
// and only what the host gives it, over the socket to the host. It runs the program the host sends
// as the body of a function; each name the program reaches of the host (a node, a service, a data
// or host function) is a call back over the socket. The host's own code keeps its own references
// to what it uses, so a program that replaces Array.from, Reflect or Object.prototype's members
// breaks only itself.
#pragma once
#include "platform/script/wire.h"

#include <QJSEngine>
#include <QJSValue>
#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace deruriro::script::runner {

class Engine;

// A node of the current run as the engine reaches it: each name is asked of the host.
class NodeLink : public QObject {
    Q_OBJECT
public:
    NodeLink(Engine& engine, wire::NodeRef ref) : engine_(engine), ref_(ref) {}
    Q_INVOKABLE QJSValue member(const QString& key);
    Q_INVOKABLE void assign(const QString& key, const QJSValue& value);
    Q_INVOKABLE QJSValue keys();

private:
    Engine& engine_;
    wire::NodeRef ref_;
};

// The services, data functions and host functions, each a call of the host by its name.
class HostLink : public QObject {
    Q_OBJECT
public:
    explicit HostLink(Engine& engine) : engine_(engine) {}
    Q_INVOKABLE QJSValue call(const QString& name, const QJSValue& arguments);

private:
    Engine& engine_;
};

class Engine {
public:
    explicit Engine(wire::Channel& channel);
    ~Engine();

    // Serves the host's calls until the host goes away.
    void serve();

    // A call of the host; the host's calls meanwhile are served. The answer as the program sees
    // it: a fault or what the program's own test threw is thrown into the program.
    QJSValue callHost(const QString& name, wire::List arguments);
    // The same, giving the host's answer as it came; nothing when a fault was thrown instead.
    std::optional<wire::Value> callHostRaw(const QString& name, wire::List arguments);
    // The one proxy of a node for the current run.
    QJSValue proxyFor(const wire::NodeRef& ref, const QString& path);

    QJSEngine& js() { return js_; }
    // An object without a prototype, for the host's own answers to its code.
    QJSValue bare();
    // A program's value for the host; a function becomes a handle the host may call back.
    std::optional<wire::Value> toWire(const QJSValue& value);
    QJSValue toScript(const wire::Value& value);

private:
    wire::Message answer(const wire::Message& call);
    wire::Message setup(const wire::List& arguments);
    wire::Message run(const wire::List& arguments);
    wire::Message check(const wire::List& arguments);
    wire::Message test(const wire::List& arguments);
    std::optional<wire::Value> toWire(const QJSValue& value, int depth, qsizetype& budget);
    // [status (0 ran, 1 failed), line, message]
    wire::List outcome(int status, const QJSValue& thrown);

    wire::Channel& channel_;
    QJSEngine js_;
    HostLink host_{*this};
    QString hostUrl_;
    QJSValue kit_;    // the host's own functions, made once over the language's objects as they were
    QJSValue runner_;
    bool ready_ = false;
    bool running_ = false;
    struct Bound {
        std::unique_ptr<NodeLink> link;
        QJSValue proxy;
    };
    std::map<quint32, Bound> nodes_;          // this run's nodes by the host's number
    std::vector<QJSValue> functions_;         // the program's functions handed to the host
    std::vector<QJSValue> thrown_;            // what a test threw, for the walk that called it
};

} // namespace deruriro::script::runner
