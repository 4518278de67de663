// What the script host and its engine process say to each other over one socket: calls and their
// answers, each a frame of a bounded size. Either side may call while it answers a call (a row walk
// asks the program's test for each row), so calls nest as a stack and an answer always belongs to
// the latest open call. Values are the few kinds a program and the host hand each other, a node and
// a function of the program included. Internal to the script host.
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace deruriro::script::wire {

struct Value;
struct Field;
using List = std::vector<Value>;
using Object = std::vector<Field>; // in the order of its properties

struct Undefined {
    friend bool operator==(Undefined, Undefined) { return true; }
};
struct Null {
    friend bool operator==(Null, Null) { return true; }
};
// A node of the current run, by the host's number for it (its path, for messages, travels beside it).
struct NodeRef {
    quint32 id = 0;
    friend bool operator==(const NodeRef&, const NodeRef&) = default;
};
// A function of the program handed to the host (a row walk's test), by the engine's number for it.
struct FunctionRef {
    quint32 handle = 0;
    friend bool operator==(const FunctionRef&, const FunctionRef&) = default;
};

struct Value {
    std::variant<Undefined, Null, bool, double, QString, QDateTime, QByteArray, List, Object, NodeRef, FunctionRef> v;

    Value() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Value>>>
    Value(T&& value) : v(std::forward<T>(value))
    {
    }
    template <class T> const T* as() const { return std::get_if<T>(&v); }
    bool isUndefined() const { return as<Undefined>() != nullptr; }
    friend bool operator==(const Value&, const Value&) = default;
};

struct Field {
    QString name;
    Value value;
    friend bool operator==(const Field&, const Field&) = default;
};

// The host's values as a program sees them, and back: texts, numbers (as doubles), logicals,
// dates, bytes, lists and maps; anything else a host hands becomes its text, or undefined.
Value fromVariant(const QVariant& value);
QVariant toVariant(const Value& value);

struct Message {
    enum class Kind : quint8 {
        Call,   // `name` with the arguments in `values`
        Answer, // to the latest open call: its result in values[0] (or none)
        Fault,  // to the latest open call: an error to throw, `name` its kind ("TypeError"),
                // values[0] its message
        Thrown, // to the latest open call: throw on what the program's own function threw
    };
    Kind kind = Kind::Call;
    QString name;
    List values;

    static Message call(QString name, List values = {}) { return {Kind::Call, std::move(name), std::move(values)}; }
    static Message answer(Value value = Undefined{}) { return {Kind::Answer, {}, {std::move(value)}}; }
    static Message fault(QString kind, QString message) { return {Kind::Fault, std::move(kind), {std::move(message)}}; }
    const Value& first() const
    {
        static const Value none{Undefined{}};
        return values.empty() ? none : values.front();
    }
};

// A frame holds at most this much: a program cannot make either side take in more at once.
inline constexpr qint64 kMaxFrame = 64LL * 1024 * 1024;

QByteArray encode(const Message& message);
std::optional<Message> decode(const QByteArray& frame);

// One end of the socket. Writes never raise SIGPIPE; a read waits at most until its deadline.
class Channel {
public:
    using Clock = std::chrono::steady_clock;
    enum class Read { Ok, TimedOut, Closed };

    explicit Channel(int fd = -1) : fd_(fd) {}
    int fd() const { return fd_; }
    // False when the message is too large or the other side is gone.
    bool send(const Message& message);
    // A deadline of nullopt waits as long as it takes. A frame that cannot be read whole, is too
    // large or does not decode counts as Closed: the other side is no longer to be trusted.
    Read receive(Message& out, std::optional<Clock::time_point> deadline = std::nullopt);

private:
    bool readExactly(char* data, qsizetype size, std::optional<Clock::time_point> deadline, Read& status);
    int fd_;
};

} // namespace deruriro::script::wire
