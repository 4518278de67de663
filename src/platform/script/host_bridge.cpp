/*
 * Answers the calls a program makes through the engine, on a run's nodes and on the services, with
 * a reply or a fault message. NodeTable::add() gives a node its number, the engine sends that
 * number back as the first argument, and answer() finds the node by it. Arguments are checked for
 * type before a node or service sees them. serviceGlobals() names the calls that answerService()
 * takes.
 */
#include "platform/script/host_bridge.h"

#include <cmath>

namespace deruriro::script {

namespace {

wire::Message typeError(const QString& message) { return wire::Message::fault(u"TypeError"_qs, message); }

const wire::Value& at(const wire::List& arguments, size_t i)
{
    // Static, because a reference to it is returned. A missing argument reads as undefined, so
    // callers meet it just like one of the wrong type: as<T>() gives null.
    static const wire::Value undefined{wire::Undefined{}};
    return i < arguments.size() ? arguments[i] : undefined;
}

// A program hands the form only texts, numbers and logicals; anything else (an object, a node, a
// function) has no meaning for a control and is refused rather than turned into odd text.
std::optional<QVariant> plainValue(const wire::Value& value)
{
    if (const bool* b = value.as<bool>())
        return QVariant(*b);
    if (const double* d = value.as<double>())
        return QVariant(*d);
    if (const QString* s = value.as<QString>())
        return QVariant(*s);
    return std::nullopt;
}

bool isWholeNumber(const wire::Value& value)
{
    const double* n = value.as<double>();
    // The bound keeps the later cast to int in range, and isfinite turns away NaN and infinity.
    // 3.0 passes, 3.5 and 1e9 do not; negative whole numbers pass.
    return n && std::isfinite(*n) && *n == std::trunc(*n) && std::abs(*n) < 1e9;
}

} // namespace

wire::NodeRef NodeTable::add(ScriptNode* node, const QString& path)
{
    // A node already known keeps its number and the path it was first reached by; the new path is
    // ignored.
    if (const auto known = numbers_.find(node); known != numbers_.end())
        return {known->second};
    // next_ is not reset by clear(): if a run's last number was 7, the next run starts at 8, and
    // an old 7 is not found.
    const quint32 id = next_++;
    nodes_[id] = {node, path};
    numbers_[node] = id;
    return {id};
}

wire::Message NodeTable::answer(const QString& call, const wire::List& arguments)
{
    const wire::NodeRef* ref = at(arguments, 0).as<wire::NodeRef>();
    const auto found = ref ? nodes_.find(ref->id) : nodes_.end();
    if (found == nodes_.end())
        return wire::Message::fault(u"ReferenceError"_qs, u"the node belongs to a run that has ended"_qs);
    ScriptNode& node = *found->second.node;
    const QString path = found->second.path;
    const QString* key = at(arguments, 1).as<QString>();

    // Comes before the check of `key`, since this call takes no name. Child names come first, and
    // a property that shares a child's name is listed once: children a, b and properties b, c give
    // a, b, c.
    if (call == u"node.keys") {
        QStringList names = node.childNames();
        for (const QString& name : node.propertyNames())
            if (!names.contains(name))
                names.append(name);
        names.removeDuplicates();
        return wire::Message::answer(wire::fromVariant(names));
    }
    if (!key)
        return typeError(u"%1: a name is wanted"_qs.arg(path));
    if (call == u"node.member") {
        wire::Object answer;
        // A child hides a property of the same name. It gets its number here, which lets the
        // program use it in later calls.
        if (ScriptNode* child = node.child(*key)) {
            const QString childPath = path + u'.' + child->name();
            answer.push_back({u"found"_qs, true});
            answer.push_back({u"value"_qs, add(child, childPath)});
            answer.push_back({u"path"_qs, childPath});
        } else if (const std::optional<QVariant> value = node.property(*key)) {
            answer.push_back({u"found"_qs, true});
            answer.push_back({u"value"_qs, wire::fromVariant(*value)});
        } else {
            answer.push_back({u"found"_qs, false});
        }
        return wire::Message::answer(std::move(answer));
    }
    if (call == u"node.assign") {
        if (ScriptNode* child = node.child(*key))
            return typeError(u"%1.%2 is a control, not a property"_qs.arg(path, child->name()));
        // Arguments 2 and 3 are the value and its text for the error message. A value that is not
        // plain counts as Refused without setProperty() being called.
        const std::optional<QVariant> plain = plainValue(at(arguments, 2));
        const SetResult result = plain ? node.setProperty(*key, *plain) : SetResult::Refused;
        const QString* shown = at(arguments, 3).as<QString>();
        if (result == SetResult::NoSuchProperty)
            return typeError(u"%1 has no property %2"_qs.arg(path, *key));
        if (result == SetResult::Refused)
            return typeError(u"%1.%2 cannot take the value %3"_qs.arg(path, *key, shown ? *shown : QString()));
        return wire::Message::answer();
    }
    return typeError(u"no such call %1"_qs.arg(call));
}

wire::Message answerService(ScriptServices& services, const QString& call, const wire::List& arguments,
                            const std::function<void(bool held)>& hold)
{
    // Whole numbers for a position and a width.
    const auto range = [&](size_t first, int& p, int& w) {
        if (!isWholeNumber(at(arguments, first)) || !isWholeNumber(at(arguments, first + 1)))
            return false;
        // Reached when both numbers have passed, so a refused range leaves p and w untouched.
        p = int(*at(arguments, first).as<double>());
        w = int(*at(arguments, first + 1).as<double>());
        return true;
    };
    const auto badRange = [](const char* function) {
        return typeError(u"%1 takes a position and a width, whole numbers"_qs.arg(QLatin1String(function)));
    };
    int p = 0;
    int w = 0;
    if (call == u"svc.msgbox") {
        const QString* text = at(arguments, 0).as<QString>();
        if (!text)
            return typeError(u"msgbox takes a text"_qs);
        hold(true);
        const int code = services.msgbox(*text);
        hold(false);
        return wire::Message::answer(double(code));
    }
    // The condition runs first, so p and w hold the program's numbers by the time the service is
    // called.
    if (call == u"svc.getmark")
        return range(0, p, w) ? wire::Message::answer(services.getmark(p, w)) : badRange("getmark");
    if (call == u"svc.get2mark")
        return range(0, p, w) ? wire::Message::answer(services.get2mark(p, w)) : badRange("get2mark");
    if (call == u"svc.getNmark") {
        // The set is a character ('0', '2' .. '9', 'a' .. 'j'); a digit may come as a number.
        const wire::Value& set = at(arguments, 0);
        if (!set.as<QString>() && !isWholeNumber(set))
            return typeError(u"getNmark takes a set name first"_qs);
        if (!range(1, p, w))
            return badRange("getNmark");
        // The number 2 and the text "2" name the same set. The name is handed on without a check
        // against the list above.
        const QString name = set.as<QString>() ? *set.as<QString>() : QString::number(qint64(*set.as<double>()));
        return wire::Message::answer(services.getNmark(name, p, w));
    }
    if (call == u"svc.setting") {
        const QString* name = at(arguments, 0).as<QString>();
        if (!name)
            return typeError(u"setting takes a setting's name"_qs);
        const std::optional<QVariant> value = services.setting(*name);
        if (!value)
            return wire::Message::fault(u"ReferenceError"_qs, u"no setting is named %1"_qs.arg(*name));
        return wire::Message::answer(wire::fromVariant(*value));
    }
    return typeError(u"no such call %1"_qs.arg(call));
}

wire::Object serviceGlobals()
{
    wire::Object globals;
    // Each name with svc. before it must be a call answerService() knows: the global msgbox makes
    // the call svc.msgbox.
    for (const char* name : {"msgbox", "getmark", "get2mark", "getNmark", "setting"})
        globals.push_back({QString::fromLatin1(name), u"svc."_qs + QString::fromLatin1(name)});
    return globals;
}

} // namespace deruriro::script
