#include "platform/script/script_host.h"

#include "platform/script/data_bridge.h"
#include "platform/script/host_bridge.h"
#include "platform/script/watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QStringDecoder>
#include <map>

namespace deruriro::script {

namespace {

// The host's own code is evaluated under this name, so that a frame of it is never taken for the
// program's line.
const QString kHostFile = QStringLiteral("deruriro-script-host");

// Each node is a Proxy over an empty object: a name is looked up in the node first (children, then
// properties, in any case), then among what every object has (toString and the like); any other
// name is an error, so a mistyped control or property stops the program at its line instead of
// reading undefined. `then` and `toJSON` are what the engine itself may probe on any object.
const char* const kProxyFactory = R"JS(
(function (bridge, path) {
    'use strict';
    const base = Object.prototype;
    // A node of a finished run has lost its bridge.
    function node() {
        if (typeof bridge.member !== 'function')
            throw new ReferenceError(path + ' belongs to a run that has ended');
        return bridge;
    }
    const proxy = new Proxy({}, {
        get(target, key) {
            if (typeof key !== 'string')
                return Reflect.get(target, key);
            const m = node().member(key);
            if (m.found)
                return m.value;
            if (key in base || key === 'then' || key === 'toJSON')
                return base[key];
            throw new TypeError(path + ' has no member ' + key);
        },
        set(target, key, value) {
            if (typeof key !== 'string')
                return false;
            node().assign(key, value);
            return true;
        },
        has(target, key) {
            return (typeof key === 'string' && node().member(key).found) || key in base;
        },
        ownKeys(target) {
            return Array.from(node().keys());
        },
        // The engine takes a descriptor only of a property its target really has, so a member that
        // is listed gets one there: an accessor that asks the node each time.
        getOwnPropertyDescriptor(target, key) {
            if (typeof key !== 'string' || !node().member(key).found)
                return undefined;
            if (!base.hasOwnProperty.call(target, key)) {
                Reflect.defineProperty(target, key, {
                    get: function () { return proxy[key]; },
                    set: function (value) { proxy[key] = value; },
                    enumerable: true,
                    configurable: true
                });
            }
            return Reflect.getOwnPropertyDescriptor(target, key);
        },
        defineProperty() { return false; },
        deleteProperty() { return false; }
    });
    return proxy;
})
)JS";

// The services as plain global functions that a program cannot overwrite for the next run.
const char* const kServiceInstaller = R"JS(
(function (host, global) {
    'use strict';
    const functions = {
        msgbox: function (text) { return host.msgbox(text); },
        getmark: function (position, width) { return host.getmark(position, width); },
        get2mark: function (position, width) { return host.get2mark(position, width); },
        getNmark: function (set, position, width) { return host.getNmark(set, position, width); },
        setting: function (name) { return host.setting(name); }
    };
    for (const name of Object.keys(functions))
        Object.defineProperty(global, name, { value: functions[name], writable: false,
                                              enumerable: false, configurable: false });
})
)JS";

// The data functions of a host with a workspace, installed as the services are.
const char* const kFunctionInstaller = R"JS(
(function (bridge, global, name) {
    'use strict';
    Object.defineProperty(global, name, { value: function () { return bridge.call(name, Array.from(arguments)); },
                                          writable: false, enumerable: false, configurable: false });
})
)JS";

const char* const kDataInstaller = R"JS(
(function (data, global) {
    'use strict';
    const functions = {
        use: function (table, alias) { return data.use(table, alias); },
        select: function (alias) { return data.select(alias); },
        alias: function () { return data.alias(); },
        close: function (alias) { return data.close(alias); },
        fields: function () { return data.fields(); },
        field: function (name) { return data.field(name); },
        replace: function (name, value) { return data.replace(name, value); },
        go: function (record) { return data.go(record); },
        top: function () { return data.top(); },
        bottom: function () { return data.bottom(); },
        skip: function (rows) { return data.skip(rows); },
        eof: function () { return data.eof(); },
        bof: function () { return data.bof(); },
        recno: function () { return data.recno(); },
        reccount: function () { return data.reccount(); },
        locate: function (test) { return data.locate(test); },
        deleteWhere: function (test) { return data.deleteWhere(test); },
        replaceWhere: function (test, name, value) { return data.replaceWhere(test, name, value); },
        cd: function (folder) { return data.cd(folder); },
        curdir: function () { return data.curdir(); }
    };
    for (const name of Object.keys(functions))
        Object.defineProperty(global, name, { value: functions[name], writable: false,
                                              enumerable: false, configurable: false });
})
)JS";

// Runs a compiled program; what it throws comes back as {thrown}, so a thrown text is told apart
// from a program that simply ends.
const char* const kRunner = R"JS(
(function (program) {
    try {
        program();
        return null;
    } catch (e) {
        return { thrown: e };
    }
})
)JS";

// The program as the body of a function, its first line on the wrapper's first line so that the
// engine's line numbers are the program's.
QString asFunction(const QString& source)
{
    return QStringLiteral("(function () {") + source + QStringLiteral("\n})");
}

// The line of an error in the program: the first frame of its stack that is not the host's own code
// (an error raised by the host on the program's behalf is made in the host's proxy), else its own.
int programLine(const QJSValue& error, const QString& hostUrl)
{
    const QStringList frames = error.property(QStringLiteral("stack")).toString().split(u'\n');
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
    if (error.property(QStringLiteral("fileName")).toString() != hostUrl)
        return std::max(0, error.property(QStringLiteral("lineNumber")).toInt());
    return 0;
}

} // namespace

QString ScriptOutcome::describe() const
{
    if (ok())
        return {};
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message)
                    : QStringLiteral("%1: %2").arg(fileName, message);
}

class ScriptHost::Impl : public BridgeOwner {
public:
    Impl(ScriptServices& services, std::chrono::milliseconds timeLimit, DataWorkspace* workspace)
        : timeLimit_(timeLimit), services_(*this, services)
    {
        // No extension is installed: no console, no translation, no garbage-collector hook; the
        // engine then has no way to a file or a process.
        QJSEngine::setObjectOwnership(&services_, QJSEngine::CppOwnership);
        hostUrl_ = engine_.evaluate(QStringLiteral("new Error().fileName"), kHostFile).toString();
        proxyFactory_ = engine_.evaluate(QString::fromUtf8(kProxyFactory), kHostFile);
        runner_ = engine_.evaluate(QString::fromUtf8(kRunner), kHostFile);
        engine_.evaluate(QString::fromUtf8(kServiceInstaller), kHostFile)
            .call({engine_.newQObject(&services_), engine_.globalObject()});
        if (workspace) {
            data_ = std::make_unique<DataBridge>(engine_, *workspace, services);
            QJSEngine::setObjectOwnership(data_.get(), QJSEngine::CppOwnership);
            engine_.evaluate(QString::fromUtf8(kDataInstaller), kHostFile)
                .call({engine_.newQObject(data_.get()), engine_.globalObject()});
        }
    }

    ~Impl() override { bridges_.clear(); }

    void addFunction(const QString& name, FunctionBridge::Function function)
    {
        if (!functions_) {
            functions_ = std::make_unique<FunctionBridge>(*this);
            QJSEngine::setObjectOwnership(functions_.get(), QJSEngine::CppOwnership);
        }
        functions_->add(name, std::move(function));
        engine_.evaluate(QString::fromUtf8(kFunctionInstaller), kHostFile)
            .call({engine_.newQObject(functions_.get()), engine_.globalObject(), name});
    }

    QJSEngine& engine() override { return engine_; }

    QJSValue proxyFor(ScriptNode* node, const QString& path) override
    {
        auto found = bridges_.find(node);
        if (found != bridges_.end())
            return found->second.proxy;
        Bridged& bridged = bridges_[node];
        bridged.bridge = std::make_unique<NodeBridge>(*this, *node, path);
        QJSEngine::setObjectOwnership(bridged.bridge.get(), QJSEngine::CppOwnership);
        bridged.proxy = proxyFactory_.call({engine_.newQObject(bridged.bridge.get()), path});
        return bridged.proxy;
    }

    void holdClock(bool held) override
    {
        if (!watchdog_)
            return;
        if (held)
            watchdog_->hold();
        else
            watchdog_->release();
    }

    ScriptOutcome check(const QString& source, const QString& fileName)
    {
        // The leading throw ends the evaluation before any of the text could run, even a text that
        // closes the wrapper early; what is left is the parse.
        const QJSValue parsed = engine_.evaluate(QStringLiteral("throw 0;") + asFunction(source), fileName);
        if (parsed.isError())
            return failure(ScriptOutcome::Status::Error, parsed, fileName);
        return {ScriptOutcome::Status::Ok, fileName, 0, {}};
    }

    ScriptOutcome run(const QString& source, const QString& fileName, const std::vector<NodeBinding>& nodes)
    {
        if (running_) {
            return {ScriptOutcome::Status::Error, fileName, 0,
                    QStringLiteral("another program is still running")};
        }
        running_ = true;
        Watchdog watchdog(engine_, timeLimit_);
        watchdog_ = &watchdog;

        QJSValue thrown;
        bool failed = false;
        const QJSValue program = engine_.evaluate(asFunction(source), fileName);
        if (program.isError()) {
            thrown = program;
            failed = true;
        } else {
            QJSValue global = engine_.globalObject();
            for (const NodeBinding& binding : nodes) {
                Q_ASSERT(binding.node);
                if (binding.node)
                    global.setProperty(binding.name, proxyFor(binding.node, binding.name));
            }
            const QJSValue result = runner_.call({program});
            if (result.isError()) {
                thrown = result;
                failed = true;
            } else if (result.isObject()) {
                thrown = result.property(QStringLiteral("thrown"));
                failed = true;
            }
            for (const NodeBinding& binding : nodes)
                global.deleteProperty(binding.name);
        }

        const bool interrupted = watchdog.stop();
        watchdog_ = nullptr;
        engine_.setInterrupted(false);
        // The proxies die with their bridges: a node a program kept for later is gone.
        bridges_.clear();
        running_ = false;

        if (!failed)
            return {ScriptOutcome::Status::Ok, fileName, 0, {}};
        if (interrupted) {
            return {ScriptOutcome::Status::TimedOut, fileName, 0,
                    QStringLiteral("stopped after %1 ms").arg(timeLimit_.count())};
        }
        return failure(ScriptOutcome::Status::Error, thrown, fileName);
    }

private:
    struct Bridged {
        std::unique_ptr<NodeBridge> bridge;
        QJSValue proxy;
    };

    ScriptOutcome failure(ScriptOutcome::Status status, const QJSValue& thrown, const QString& fileName) const
    {
        if (thrown.isError())
            return {status, fileName, programLine(thrown, hostUrl_), thrown.toString()};
        return {status, fileName, 0, QStringLiteral("uncaught exception: %1").arg(thrown.toString())};
    }

    QJSEngine engine_;
    std::chrono::milliseconds timeLimit_;
    ServiceBridge services_;
    std::unique_ptr<DataBridge> data_;
    std::unique_ptr<FunctionBridge> functions_;
    QString hostUrl_;
    QJSValue proxyFactory_;
    QJSValue runner_;
    std::map<ScriptNode*, Bridged> bridges_;
    Watchdog* watchdog_ = nullptr;
    bool running_ = false;
};

ScriptHost::ScriptHost(ScriptServices& services, std::chrono::milliseconds timeLimit, DataWorkspace* workspace)
    : impl_(std::make_unique<Impl>(services, timeLimit, workspace))
{
}

ScriptHost::~ScriptHost() = default;

void ScriptHost::addFunction(const QString& name, std::function<QVariant(const QVariantList& arguments)> function)
{
    impl_->addFunction(name, std::move(function));
}

ScriptOutcome ScriptHost::check(const QString& source, const QString& fileName)
{
    return impl_->check(source, fileName);
}

ScriptOutcome ScriptHost::run(const QString& source, const QString& fileName,
                              const std::vector<NodeBinding>& nodes)
{
    return impl_->run(source, fileName, nodes);
}

ScriptOutcome ScriptHost::runFile(const QString& path, const std::vector<NodeBinding>& nodes)
{
    QString source;
    ScriptOutcome read = readProgram(path, source);
    if (!read.ok())
        return read;
    return run(source, path, nodes);
}

ScriptOutcome ScriptHost::readProgram(const QString& path, QString& source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ScriptOutcome::Status::Error, path, 0, QStringLiteral("cannot read the file")};
    const QByteArray bytes = file.readAll();
    // Line by line, so that a bad byte can be named by its line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    source.clear();
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = decoder.decode(lines[i]);
        if (decoder.hasError()) {
            source.clear();
            return {ScriptOutcome::Status::Error, path, int(i + 1), QStringLiteral("not UTF-8 text")};
        }
        if (i > 0)
            source += u'\n';
        source += text;
    }
    return {ScriptOutcome::Status::Ok, path, 0, {}};
}

QString findScript(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString wanted = name.endsWith(QLatin1String(".js"), Qt::CaseInsensitive)
                               ? name
                               : name + QStringLiteral(".js");
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(wanted)).isFile())
        return dir.filePath(wanted);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    }
    return {};
}

} // namespace deruriro::script
