/*
 * Runs JavaScript programs in a separate engine process and turns what comes back into a
 * ScriptOutcome. A check or run sends one call over the channel, then answers the engine's own
 * calls for nodes, services, data and host functions until the reply to the first call arrives.
 * These exchanges can nest, since a data walk asks the engine to run the program's test on a row.
 * One deadline bounds the exchange; when it passes the process is killed, and the next program
 * starts a new one. Programs can also be read from a file or looked up by name in a folder.
 */
#include "platform/script/script_host.h"

#include "platform/script/data_bridge.h"
#include "platform/script/engine_process.h"
#include "platform/script/host_bridge.h"
#include "platform/script/wire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <map>
#include <optional>

namespace deruriro::script {

QString ScriptOutcome::describe() const
{
    if (ok())
        return {};
    return line > 0 ? u"%1:%2: %3"_qs.arg(fileName).arg(line).arg(message)
                    : u"%1: %2"_qs.arg(fileName, message);
}

class ScriptHost::Impl {
public:
    using Clock = std::chrono::steady_clock;

    using FunctionBridge = std::function<QVariant(const QVariantList& arguments)>;

    Impl(ScriptServices& services, std::chrono::milliseconds timeLimit, DataWorkspace* workspace)
        : services_(services), timeLimit_(timeLimit)
    {
        // Without a workspace no data globals are offered, and a "data." call is answered as an
        // undefined name.
        if (workspace)
            data_ = std::make_unique<DataBridge>(*workspace, services);
    }

    void addFunction(const QString& name, FunctionBridge function)
    {
        // A name added twice keeps the later function.
        functions_[name] = std::move(function);
        // The engine learns its globals when it starts.
        process_.stop();
    }

    ScriptOutcome check(const QString& source, const QString& fileName)
    {
        if (running_)
            return {ScriptOutcome::Status::Error, fileName, 0, u"another program is still running"_qs};
        running_ = true;
        ScriptOutcome outcome = exchange(wire::Message::call(u"check"_qs, {source, fileName}), fileName);
        running_ = false;
        return outcome;
    }

    ScriptOutcome run(const QString& source, const QString& fileName, const std::vector<NodeBinding>& nodes)
    {
        // A host function or service may call back in here while a program runs. A second run
        // would overwrite the deadline and end state of the first and clear its nodes, so it is
        // refused.
        if (running_)
            return {ScriptOutcome::Status::Error, fileName, 0, u"another program is still running"_qs};
        running_ = true;
        wire::List bindings;
        for (const NodeBinding& binding : nodes) {
            Q_ASSERT(binding.node);
            if (!binding.node)
                continue;
            // The {name, node} shape is what the engine's run looks up by field name; it skips an
            // entry that lacks either.
            wire::Object b;
            b.push_back({u"name"_qs, binding.name});
            b.push_back({u"node"_qs, nodes_.add(binding.node, binding.name)});
            bindings.push_back(std::move(b));
        }
        ScriptOutcome outcome = exchange(wire::Message::call(u"run"_qs, {source, fileName, bindings}), fileName);
        // Node numbers hold for one run, whatever its outcome; the engine drops its proxies at the
        // end of a run too.
        nodes_.clear();
        running_ = false;
        return outcome;
    }

private:
    // Sends the call to the engine (started when it is not) within the time limit, and makes its
    // answer an outcome.
    ScriptOutcome exchange(const wire::Message& call, const QString& fileName)
    {
        QString failure;
        if (!ready(&failure))
            return {ScriptOutcome::Status::Error, fileName, 0, failure};
        // Set after ready(), which uses the same two fields for its own setup call; otherwise
        // start-up would leave its 30 second deadline in force.
        ended_ = Ended::No;
        deadline_ = Clock::now() + timeLimit_;
        const std::optional<wire::Message> answer = callEngine(call);
        // The end state is looked at before the answer, because an empty answer alone does not say
        // why it is empty.
        if (ended_ == Ended::TimedOut)
            return {ScriptOutcome::Status::TimedOut, fileName, 0, u"stopped after %1 ms"_qs.arg(timeLimit_.count())};
        if (ended_ == Ended::Died)
            return {ScriptOutcome::Status::Error, fileName, 0, diedBecause_};
        const wire::List* result = answer && answer->kind == wire::Message::Kind::Answer ? answer->first().as<wire::List>() : nullptr;
        // The engine answers [status, line, message], with both numbers as doubles. Another shape,
        // or a fault, leaves the engine's state in doubt, so the process is ended and the next
        // program gets a new one.
        if (!result || result->size() != 3 || !(*result)[0].as<double>() || !(*result)[1].as<double>() || !(*result)[2].as<QString>()) {
            process_.kill();
            return {ScriptOutcome::Status::Error, fileName, 0, u"the script engine gave no answer"_qs};
        }
        if (*(*result)[0].as<double>() == 0)
            return {ScriptOutcome::Status::Ok, fileName, 0, {}};
        return {ScriptOutcome::Status::Error, fileName, int(*(*result)[1].as<double>()), *(*result)[2].as<QString>()};
    }

    // The engine process, started and told its globals when it is not running.
    bool ready(QString* failure)
    {
        // A running process has its globals already, and the engine refuses a second setup.
        if (process_.running())
            return true;
        if (!process_.start(failure))
            return false;
        // Names must differ across services, data and host functions: the engine installs them as
        // fixed properties, so a repeated name fails the whole setup.
        wire::Object globals = serviceGlobals();
        if (data_)
            for (wire::Field& f : DataBridge::globals())
                globals.push_back(std::move(f));
        // A function "sum" becomes the global sum, whose call arrives as "fn.sum"; answer() cuts
        // the prefix off again.
        for (const auto& [name, function] : functions_)
            globals.push_back({name, u"fn."_qs + name});
        // A timeout or death in the previous exchange may still be recorded here, and callEngine()
        // would then return without sending.
        ended_ = Ended::No;
        // Starting takes no program's time; a while is allowed for a loaded machine.
        deadline_ = Clock::now() + std::chrono::seconds(30);
        const std::optional<wire::Message> answer = callEngine(wire::Message::call(u"setup"_qs, {globals}));
        if (!answer || answer->kind != wire::Message::Kind::Answer) {
            *failure = ended_ == Ended::Died ? diedBecause_ : u"the script engine cannot be set up"_qs;
            // Left alive, a half set up process would pass the running() test next time.
            process_.kill();
            return false;
        }
        return true;
    }

    // A call of the engine; the engine's calls meanwhile are answered. Nothing when the run ended
    // (the time limit passed, or the engine died) before the answer came.
    std::optional<wire::Message> callEngine(const wire::Message& call)
    {
        // Once the run has ended, a walk that still asks for tests gets nothing back and does not
        // touch the process.
        if (ended_ != Ended::No)
            return std::nullopt;
        if (!process_.channel().send(call))
            return died();
        // Answering may enter this function again through askTest(). The engine finishes the inner
        // call before it goes on with the outer one, so the next message that is not a call
        // belongs to the innermost loop.
        for (;;) {
            wire::Message m;
            switch (process_.channel().receive(m, deadline_)) {
            case wire::Channel::Read::Ok: break;
            case wire::Channel::Read::TimedOut:
                // A program cannot catch this: its process is ended, never asked to stop.
                process_.kill();
                ended_ = Ended::TimedOut;
                return std::nullopt;
            case wire::Channel::Read::Closed: return died();
            }
            if (m.kind != wire::Message::Kind::Call)
                return m;
            const wire::Message reply = answer(m);
            // A nested call may have timed out or lost the engine while the answer was made;
            // nobody is left to read the reply.
            if (ended_ != Ended::No)
                return std::nullopt;
            if (!process_.channel().send(reply))
                return died();
        }
    }

    std::nullopt_t died()
    {
        diedBecause_ = process_.endReason();
        ended_ = Ended::Died;
        return std::nullopt;
    }

    // While the person answers a box or a host function works, the program's time stands still.
    void hold(bool held)
    {
        // With a deadline at 1000 ms and a hold from 200 to 5200, the deadline moves to 6000.
        // There is one start time, so holds must come in pairs and not nest.
        if (held)
            heldSince_ = Clock::now();
        else
            deadline_ += Clock::now() - heldSince_;
    }

    wire::Message answer(const wire::Message& call)
    {
        const QString& name = call.name;
        if (name.startsWith(u"node."))
            return nodes_.answer(name, call.values);
        if (name.startsWith(u"svc."))
            return answerService(services_, name, call.values, [this](bool held) { hold(held); });
        // No hold is passed on here, so a walk and its tests count against the program's time.
        if (name.startsWith(u"data.") && data_)
            return data_->answer(name, call.values, [this](const wire::FunctionRef& test, const wire::Object& row, bool& threw) {
                return askTest(test, row, threw);
            });
        if (name.startsWith(u"fn.")) {
            const auto found = functions_.find(name.mid(3));
            if (found == functions_.end())
                return wire::Message::fault(u"ReferenceError"_qs, u"%1 is not defined"_qs.arg(name.mid(3)));
            QVariantList values;
            for (const wire::Value& v : call.values)
                values << wire::toVariant(v);
            hold(true);
            const QVariant result = found->second(values);
            hold(false);
            return wire::Message::answer(wire::fromVariant(result));
        }
        return wire::Message::fault(u"ReferenceError"_qs, u"%1 is not defined"_qs.arg(name));
    }

    // Gives the test's answer, or nothing: with threw set when the program's test threw, and with
    // threw left as it was when the run ended or the reply was unusable.
    std::optional<bool> askTest(const wire::FunctionRef& test, const wire::Object& row, bool& threw)
    {
        const std::optional<wire::Message> m = callEngine(wire::Message::call(u"test"_qs, {test, row}));
        if (!m)
            return std::nullopt;
        if (m->kind == wire::Message::Kind::Thrown) {
            // The thrown value stays in the engine, which throws it again when the walk's reply is
            // of kind Thrown.
            threw = true;
            return std::nullopt;
        }
        const bool* answer = m->first().as<bool>();
        if (m->kind != wire::Message::Kind::Answer || !answer)
            return std::nullopt;
        return *answer;
    }

    enum class Ended { No, TimedOut, Died };

    // Held by reference, so the services must outlive the host.
    ScriptServices& services_;
    std::chrono::milliseconds timeLimit_;
    std::unique_ptr<DataBridge> data_;
    std::map<QString, FunctionBridge> functions_;
    EngineProcess process_;
    NodeTable nodes_;
    Clock::time_point deadline_;
    Clock::time_point heldSince_;
    Ended ended_ = Ended::No;
    QString diedBecause_;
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
        return {ScriptOutcome::Status::Error, path, 0, u"cannot read the file"_qs};
    const QByteArray bytes = file.readAll();
    // Line by line, so that a bad byte can be named by its line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    source.clear();
    // A newline byte cannot be part of a longer UTF-8 sequence, so the cut never splits a
    // character.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = decoder.decode(lines[i]);
        if (decoder.hasError()) {
            source.clear();
            return {ScriptOutcome::Status::Error, path, int(i + 1), u"not UTF-8 text"_qs};
        }
        // Newlines go back between the pieces, so "a\n", split into "a" and "", keeps its last
        // newline.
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
    // "Start" looks for "Start.js"; a name that ends in ".JS" is kept as it is.
    const QString wanted = name.endsWith(QLatin1String(".js"), Qt::CaseInsensitive)
                               ? name
                               : name + u".js"_qs;
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(wanted)).isFile())
        return dir.filePath(wanted);
    // An exact match has won by now. Otherwise the first file in name order that differs just in
    // case is taken, and an empty result means none was found.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    }
    return {};
}

} // namespace deruriro::script
