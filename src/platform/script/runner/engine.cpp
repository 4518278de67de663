#include "platform/script/runner/engine.h"

#include <QJSValueIterator>

#include <cstdlib>

namespace deruriro::script::runner {

namespace {

// The host's own code is evaluated under this name, so that a frame of it is never taken for the
// program's line.
const QString kHostFile = u"deruriro-script-host"_qs;

// The host's own functions, made once when the engine starts, over the language's objects as they
// are then. They never look a global or a prototype up again, so a program that replaces one
// (Array.from, Reflect.get, Object.prototype.hasOwnProperty, Proxy ...) breaks only itself; objects
// the host makes for itself have no prototype, so nothing a program adds to Object.prototype turns
// up in them.
//
// proxy(): each node is a Proxy over an empty object: a name is looked up in the node first
// (children, then properties, in any case), then among what every object has (toString and the
// like); any other name is an error, so a mistyped control or property stops the program at its
// line instead of reading undefined. `then` and `toJSON` are what the engine itself may probe on
// any object.
const char* const kKit = R"JS(
(function (global, host) {
    'use strict';
    const apply = Reflect.apply;
    const get = Reflect.get;
    const has = Reflect.has;
    const defineProperty = Reflect.defineProperty;
    const getOwnPropertyDescriptor = Reflect.getOwnPropertyDescriptor;
    const create = Object.create;
    const ProxyType = Proxy;
    const TypeErrorType = TypeError;
    const ReferenceErrorType = ReferenceError;
    const base = Object.prototype;
    const hasOwn = base.hasOwnProperty;

    function bare() { return create(null); }
    function descriptor(value, writable, enumerable) {
        const d = bare();
        d.value = value;
        d.writable = writable;
        d.enumerable = enumerable;
        d.configurable = writable;
        return d;
    }
    // A list the host gave, or a function's arguments, as an array of the host's own making.
    function array(items) {
        const out = [];
        const n = items.length;
        for (let i = 0; i < n; i++)
            defineProperty(out, i, descriptor(items[i], true, true));
        return out;
    }
    function install(name, call) {
        const f = function () { return host.call(call, array(arguments)); };
        if (!defineProperty(global, name, descriptor(f, false, false)))
            throw new TypeErrorType(name + ' cannot be installed');
    }
    function proxy(bridge, path) {
        // A node of a finished run has lost its bridge.
        function node() {
            if (typeof bridge.member !== 'function')
                throw new ReferenceErrorType(path + ' belongs to a run that has ended');
            return bridge;
        }
        let p = null;
        const traps = bare();
        traps.get = function (target, key) {
            if (typeof key !== 'string')
                return get(target, key);
            const m = node().member(key);
            if (m.found)
                return m.value;
            if (has(base, key) || key === 'then' || key === 'toJSON')
                return get(base, key);
            throw new TypeErrorType(path + ' has no member ' + key);
        };
        traps.set = function (target, key, value) {
            if (typeof key !== 'string')
                return false;
            node().assign(key, value);
            return true;
        };
        traps.has = function (target, key) {
            return (typeof key === 'string' && node().member(key).found) || has(base, key);
        };
        traps.ownKeys = function (target) {
            return array(node().keys());
        };
        // The engine takes a descriptor only of a property its target really has, so a member
        // that is listed gets one there: an accessor that asks the node each time.
        traps.getOwnPropertyDescriptor = function (target, key) {
            if (typeof key !== 'string' || !node().member(key).found)
                return undefined;
            if (!apply(hasOwn, target, [key])) {
                const d = bare();
                d.get = function () { return p[key]; };
                d.set = function (value) { p[key] = value; };
                d.enumerable = true;
                d.configurable = true;
                defineProperty(target, key, d);
            }
            // The engine reads the answer as a descriptor, inherited names included, so it is
            // one without a prototype.
            const own = getOwnPropertyDescriptor(target, key);
            const answer = bare();
            answer.get = own.get;
            answer.set = own.set;
            answer.enumerable = own.enumerable;
            answer.configurable = own.configurable;
            return answer;
        };
        traps.defineProperty = function () { return false; };
        traps.deleteProperty = function () { return false; };
        p = new ProxyType({}, traps);
        return p;
    }
    // Runs a compiled program; what it throws comes back as {thrown}, so a thrown text is told
    // apart from a program that simply ends.
    function run(program) {
        try {
            program();
            return null;
        } catch (e) {
            const r = bare();
            r.thrown = e;
            return r;
        }
    }
    // A row walk's test on one row: {ok: its answer} or {thrown: what it threw}.
    function test(f, row) {
        const r = bare();
        try {
            r.ok = !!f(row);
        } catch (e) {
            r.thrown = e;
        }
        return r;
    }
    // An object of the host's making for the program: its own properties defined, so that no
    // setter a program put on Object.prototype runs.
    function record(names, values) {
        const o = {};
        const n = names.length;
        for (let i = 0; i < n; i++)
            defineProperty(o, names[i], descriptor(values[i], true, true));
        return o;
    }
    const kit = bare();
    kit.bare = bare;
    kit.record = record;
    kit.install = install;
    kit.proxy = proxy;
    kit.run = run;
    kit.test = test;
    return kit;
})
)JS";

// The program as the body of a function, its first line on the wrapper's first line so that the
// engine's line numbers are the program's.
QString asFunction(const QString& source)
{
    return u"(function () {"_qs + source + u"\n})"_qs;
}

// The line of an error in the program: the first frame of its stack that is not the host's own code
// (an error raised by the host on the program's behalf is made in the host's code), else its own.
int programLine(const QJSValue& error, const QString& hostUrl)
{
    const QStringList frames = error.property(u"stack"_qs).toString().split(u'\n');
    for (const QString& frame : frames) {
        // name@url:line
        const qsizetype at = frame.indexOf(u'@');
        const qsizetype colon = frame.lastIndexOf(u':');
        if (at < 0 || colon <= at)
            continue;
        if (frame.mid(at + 1, colon - at - 1) == hostUrl)
            continue;
        bool ok = false;
        const int line = frame.mid(colon + 1).toInt(&ok);
        if (ok && line > 0)
            return line;
    }
    if (error.property(u"fileName"_qs).toString() != hostUrl)
        return std::max(0, error.property(u"lineNumber"_qs).toInt());
    return 0;
}

QJSValue::ErrorType errorType(const QString& name)
{
    if (name == u"TypeError")
        return QJSValue::TypeError;
    if (name == u"ReferenceError")
        return QJSValue::ReferenceError;
    if (name == u"RangeError")
        return QJSValue::RangeError;
    return QJSValue::GenericError;
}

// Nothing a program hands the host holds more than this many values, nor nests deeper.
constexpr qsizetype kMaxValues = 1000000;
constexpr int kMaxDepth = 32;

const wire::Value* field(const wire::Object& object, const char* name)
{
    for (const wire::Field& f : object)
        if (f.name == QLatin1String(name))
            return &f.value;
    return nullptr;
}

} // namespace

// {found, value}: the child's proxy, or the property's value.
QJSValue NodeLink::member(const QString& key)
{
    const std::optional<wire::Value> answer = engine_.callHostRaw(u"node.member"_qs, {ref_, key});
    const wire::Object* o = answer ? answer->as<wire::Object>() : nullptr;
    if (!o)
        return {};
    QJSValue result = engine_.bare();
    const wire::Value* found = field(*o, "found");
    const wire::Value* value = field(*o, "value");
    const wire::Value* path = field(*o, "path");
    result.setProperty(u"found"_qs, found && found->as<bool>() && *found->as<bool>());
    if (value && value->as<wire::NodeRef>())
        result.setProperty(u"value"_qs,
                           engine_.proxyFor(*value->as<wire::NodeRef>(), path && path->as<QString>() ? *path->as<QString>() : QString()));
    else if (value)
        result.setProperty(u"value"_qs, engine_.toScript(*value));
    return result;
}

void NodeLink::assign(const QString& key, const QJSValue& value)
{
    // Only a plain value means anything to a control; the host refuses the rest by its text.
    wire::Value plain = wire::Undefined{};
    if (value.isBool())
        plain = value.toBool();
    else if (value.isNumber())
        plain = value.toNumber();
    else if (value.isString())
        plain = value.toString();
    engine_.callHost(u"node.assign"_qs, {ref_, key, plain, value.toString()});
}

QJSValue NodeLink::keys()
{
    return engine_.callHost(u"node.keys"_qs, {ref_});
}

QJSValue HostLink::call(const QString& name, const QJSValue& arguments)
{
    wire::List values;
    const quint32 count = arguments.property(u"length"_qs).toUInt();
    for (quint32 i = 0; i < count; ++i) {
        std::optional<wire::Value> v = engine_.toWire(arguments.property(i));
        if (!v)
            return {};
        values.push_back(std::move(*v));
    }
    return engine_.callHost(name, std::move(values));
}

Engine::Engine(wire::Channel& channel) : channel_(channel)
{
    // No extension is installed: no console, no translation, no garbage-collector hook; the
    // engine then has no way to a file or a process.
    QJSEngine::setObjectOwnership(&host_, QJSEngine::CppOwnership);
    hostUrl_ = js_.evaluate(u"new Error().fileName"_qs, kHostFile).toString();
    kit_ = js_.evaluate(QString::fromUtf8(kKit), kHostFile).call({js_.globalObject(), js_.newQObject(&host_)});
    runner_ = kit_.property(u"run"_qs);
}

Engine::~Engine()
{
    nodes_.clear();
}

void Engine::serve()
{
    for (;;) {
        wire::Message call;
        if (channel_.receive(call) != wire::Channel::Read::Ok)
            return;
        if (call.kind != wire::Message::Kind::Call)
            return;
        if (!channel_.send(answer(call)))
            return;
    }
}

QJSValue Engine::callHost(const QString& name, wire::List arguments)
{
    const std::optional<wire::Value> answer = callHostRaw(name, std::move(arguments));
    return answer ? toScript(*answer) : QJSValue();
}

std::optional<wire::Value> Engine::callHostRaw(const QString& name, wire::List arguments)
{
    const size_t handles = functions_.size();
    if (!channel_.send(wire::Message::call(name, std::move(arguments))))
        std::_Exit(0); // the host is gone: nothing is left to serve
    for (;;) {
        wire::Message m;
        if (channel_.receive(m) != wire::Channel::Read::Ok)
            std::_Exit(0);
        if (m.kind == wire::Message::Kind::Call) {
            if (!channel_.send(answer(m)))
                std::_Exit(0);
            continue;
        }
        // The program's functions of this call were for its length only.
        functions_.resize(std::min(functions_.size(), handles));
        switch (m.kind) {
        case wire::Message::Kind::Answer: return m.first();
        case wire::Message::Kind::Fault: {
            const wire::Value& text = m.first();
            js_.throwError(errorType(m.name), text.as<QString>() ? *text.as<QString>() : QString());
            return std::nullopt;
        }
        case wire::Message::Kind::Thrown:
            if (!thrown_.empty()) {
                const QJSValue thrown = thrown_.back();
                thrown_.pop_back();
                js_.throwError(thrown);
            } else {
                js_.throwError(QJSValue::GenericError, u"the command stopped"_qs);
            }
            return std::nullopt;
        case wire::Message::Kind::Call: break;
        }
    }
}

wire::Message Engine::answer(const wire::Message& call)
{
    if (call.name == u"setup")
        return setup(call.values);
    if (call.name == u"run")
        return run(call.values);
    if (call.name == u"check")
        return check(call.values);
    if (call.name == u"test")
        return test(call.values);
    return wire::Message::fault(u"Error"_qs, u"the engine has no call %1"_qs.arg(call.name));
}

// The globals the host offers, each by its name and the call it makes: [{name: call} ...].
wire::Message Engine::setup(const wire::List& arguments)
{
    if (ready_ || arguments.empty() || !arguments[0].as<wire::Object>())
        return wire::Message::fault(u"Error"_qs, u"the engine is set up once"_qs);
    const QJSValue install = kit_.property(u"install"_qs);
    for (const wire::Field& f : *arguments[0].as<wire::Object>()) {
        const QJSValue done = install.call({f.name, f.value.as<QString>() ? *f.value.as<QString>() : QString()});
        if (done.isError())
            return wire::Message::fault(u"Error"_qs, done.toString());
    }
    ready_ = true;
    return wire::Message::answer();
}

wire::List Engine::outcome(int status, const QJSValue& thrown)
{
    if (status == 0)
        return {0.0, 0.0, QString()};
    if (thrown.isError())
        return {1.0, double(programLine(thrown, hostUrl_)), thrown.toString()};
    return {1.0, 0.0, u"uncaught exception: %1"_qs.arg(thrown.toString())};
}

// [source, fileName, [{name, node} ...]] -> [status (0 ran, 1 failed), line, message]
wire::Message Engine::run(const wire::List& arguments)
{
    const QString* source = arguments.size() > 2 ? arguments[0].as<QString>() : nullptr;
    const QString* fileName = arguments.size() > 2 ? arguments[1].as<QString>() : nullptr;
    const wire::List* bindings = arguments.size() > 2 ? arguments[2].as<wire::List>() : nullptr;
    if (!source || !fileName || !bindings || running_)
        return wire::Message::fault(u"Error"_qs, u"a run is already running"_qs);
    running_ = true;
    wire::List result;
    const QJSValue program = js_.evaluate(asFunction(*source));
    if (program.isError()) {
        result = outcome(1, program);
    } else {
        QJSValue global = js_.globalObject();
        QStringList names;
        for (const wire::Value& b : *bindings) {
            const wire::Object* o = b.as<wire::Object>();
            const wire::Value* name = o ? field(*o, "name") : nullptr;
            const wire::Value* node = o ? field(*o, "node") : nullptr;
            if (!name || !name->as<QString>() || !node || !node->as<wire::NodeRef>())
                continue;
            global.setProperty(*name->as<QString>(), proxyFor(*node->as<wire::NodeRef>(), *name->as<QString>()));
            names << *name->as<QString>();
        }
        const QJSValue r = runner_.call({program});
        if (r.isError())
            result = outcome(1, r);
        else if (r.isObject())
            result = outcome(1, r.property(u"thrown"_qs));
        else
            result = outcome(0, {});
        for (const QString& name : names)
            global.deleteProperty(name);
    }
    // The proxies lose their links: a node a program kept for later is gone.
    nodes_.clear();
    functions_.clear();
    thrown_.clear();
    running_ = false;
    return wire::Message::answer(result);
}

// The leading throw ends the evaluation before any of the text could run, even a text that closes
// the wrapper early; what is left is the parse. [source, fileName] -> as run
wire::Message Engine::check(const wire::List& arguments)
{
    const QString* source = arguments.size() > 1 ? arguments[0].as<QString>() : nullptr;
    const QString* fileName = arguments.size() > 1 ? arguments[1].as<QString>() : nullptr;
    if (!source || !fileName)
        return wire::Message::fault(u"Error"_qs, u"nothing to check"_qs);
    const QJSValue parsed = js_.evaluate(u"throw 0;"_qs + asFunction(*source));
    if (parsed.isError())
        return wire::Message::answer(outcome(1, parsed));
    return wire::Message::answer(outcome(0, {}));
}

// [function, row] -> its answer, or Thrown with what it threw kept for the walk's caller.
wire::Message Engine::test(const wire::List& arguments)
{
    const wire::FunctionRef* f = arguments.size() > 1 ? arguments[0].as<wire::FunctionRef>() : nullptr;
    if (!f || f->handle >= functions_.size())
        return wire::Message::fault(u"Error"_qs, u"no such function"_qs);
    const QJSValue r = kit_.property(u"test"_qs).call({functions_[f->handle], toScript(arguments[1])});
    if (r.isError()) {
        thrown_.push_back(r);
        return {wire::Message::Kind::Thrown, {}, {}};
    }
    if (r.hasOwnProperty(u"thrown"_qs)) {
        thrown_.push_back(r.property(u"thrown"_qs));
        return {wire::Message::Kind::Thrown, {}, {}};
    }
    return wire::Message::answer(r.property(u"ok"_qs).toBool());
}

QJSValue Engine::bare()
{
    return kit_.property(u"bare"_qs).call();
}

QJSValue Engine::proxyFor(const wire::NodeRef& ref, const QString& path)
{
    auto found = nodes_.find(ref.id);
    if (found != nodes_.end())
        return found->second.proxy;
    Bound& bound = nodes_[ref.id];
    bound.link = std::make_unique<NodeLink>(*this, ref);
    QJSEngine::setObjectOwnership(bound.link.get(), QJSEngine::CppOwnership);
    bound.proxy = kit_.property(u"proxy"_qs).call({js_.newQObject(bound.link.get()), path});
    return bound.proxy;
}

std::optional<wire::Value> Engine::toWire(const QJSValue& value)
{
    qsizetype budget = kMaxValues;
    return toWire(value, 0, budget);
}

std::optional<wire::Value> Engine::toWire(const QJSValue& value, int depth, qsizetype& budget)
{
    if (--budget < 0 || depth > kMaxDepth) {
        js_.throwError(QJSValue::RangeError, u"the value is too large or nested too deep to hand to the host"_qs);
        return std::nullopt;
    }
    if (value.isUndefined())
        return wire::Value(wire::Undefined{});
    if (value.isNull())
        return wire::Value(wire::Null{});
    if (value.isBool())
        return wire::Value(value.toBool());
    if (value.isNumber())
        return wire::Value(value.toNumber());
    if (value.isString())
        return wire::Value(value.toString());
    if (value.isDate())
        return wire::Value(value.toDateTime());
    if (value.isCallable()) {
        functions_.push_back(value);
        return wire::Value(wire::FunctionRef{quint32(functions_.size() - 1)});
    }
    for (const auto& [id, bound] : nodes_)
        if (bound.proxy.strictlyEquals(value))
            return wire::Value(wire::NodeRef{id});
    if (value.isArray()) {
        wire::List list;
        const quint32 n = value.property(u"length"_qs).toUInt();
        for (quint32 i = 0; i < n; ++i) {
            std::optional<wire::Value> item = toWire(value.property(i), depth + 1, budget);
            if (!item)
                return std::nullopt;
            list.push_back(std::move(*item));
        }
        return wire::Value(std::move(list));
    }
    if (value.isObject()) {
        if (const QVariant bytes = value.toVariant(); bytes.metaType().id() == QMetaType::QByteArray)
            return wire::Value(bytes.toByteArray());
        wire::Object object;
        QJSValueIterator it(value);
        while (it.hasNext()) {
            it.next();
            std::optional<wire::Value> item = toWire(it.value(), depth + 1, budget);
            if (!item)
                return std::nullopt;
            object.push_back({it.name(), std::move(*item)});
        }
        return wire::Value(std::move(object));
    }
    return wire::Value(wire::Undefined{});
}

QJSValue Engine::toScript(const wire::Value& value)
{
    return std::visit(
        [this](const auto& v) -> QJSValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, wire::Undefined> || std::is_same_v<T, wire::FunctionRef>) {
                return {};
            } else if constexpr (std::is_same_v<T, wire::Null>) {
                return QJSValue(QJSValue::NullValue);
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, QString>) {
                return QJSValue(v);
            } else if constexpr (std::is_same_v<T, QDateTime> || std::is_same_v<T, QByteArray>) {
                return js_.toScriptValue(v);
            } else if constexpr (std::is_same_v<T, wire::List>) {
                QJSValue a = js_.newArray(uint(v.size()));
                for (size_t i = 0; i < v.size(); ++i)
                    a.setProperty(quint32(i), toScript(v[i]));
                return a;
            } else if constexpr (std::is_same_v<T, wire::Object>) {
                QJSValue names = js_.newArray(uint(v.size()));
                QJSValue values = js_.newArray(uint(v.size()));
                for (size_t i = 0; i < v.size(); ++i) {
                    names.setProperty(quint32(i), v[i].name);
                    values.setProperty(quint32(i), toScript(v[i].value));
                }
                return kit_.property(u"record"_qs).call({names, values});
            } else if constexpr (std::is_same_v<T, wire::NodeRef>) {
                return proxyFor(v, QString());
            }
        },
        value.v);
}

} // namespace deruriro::script::runner
