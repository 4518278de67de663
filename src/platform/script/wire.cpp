/*
 * Turns values and messages into bytes and back, and carries them over a socket as frames. A frame
 * is a four-byte length, lowest byte first, and a body holding the message's kind, name, value
 * count and tagged values. Sending encodes the message and writes the frame; receiving reads the
 * length, then the body, and decodes it, refusing one that breaks the format. The conversions to
 * and from QVariant stand apart from this path.
 */
#include "platform/script/wire.h"

#include <QDataStream>
#include <QDate>
#include <QIODevice>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace deruriro::script::wire {
namespace {

// These numbers go over the socket, so both ends must share their order. A new kind needs a tag
// here and a branch in both write and read; write has no final else, so a forgotten kind would
// still compile and put out no bytes.
enum Tag : quint8 {
    UndefinedTag,
    NullTag,
    BoolTag,
    NumberTag,
    TextTag,
    DateTag,
    BytesTag,
    ListTag,
    ObjectTag,
    NodeTag,
    FunctionTag,
};

// Deeper than this a value is refused: nothing the host and a program hand each other nests so.
constexpr int kMaxDepth = 64;

void write(QDataStream& s, const Value& value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Undefined>) {
                s << quint8(UndefinedTag);
            } else if constexpr (std::is_same_v<T, Null>) {
                s << quint8(NullTag);
            } else if constexpr (std::is_same_v<T, bool>) {
                s << quint8(BoolTag) << v;
            } else if constexpr (std::is_same_v<T, double>) {
                s << quint8(NumberTag) << v;
            } else if constexpr (std::is_same_v<T, QString>) {
                s << quint8(TextTag) << v;
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                s << quint8(DateTag) << v;
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                s << quint8(BytesTag) << v;
            } else if constexpr (std::is_same_v<T, List>) {
                s << quint8(ListTag) << quint32(v.size());
                for (const Value& item : v)
                    write(s, item);
            } else if constexpr (std::is_same_v<T, Object>) {
                s << quint8(ObjectTag) << quint32(v.size());
                for (const Field& f : v) {
                    s << f.name;
                    write(s, f.value);
                }
            } else if constexpr (std::is_same_v<T, NodeRef>) {
                s << quint8(NodeTag) << v.id;
            } else if constexpr (std::is_same_v<T, FunctionRef>) {
                s << quint8(FunctionTag) << v.handle;
            }
        },
        value.v);
}

bool read(QDataStream& s, Value& out, int depth)
{
    // A message's own values start at depth 0 and each list or object adds one, so depth 64 is
    // still read and 65 refused. This bounds the recursion whatever a frame holds.
    if (depth > kMaxDepth)
        return false;
    quint8 tag = 0;
    s >> tag;
    switch (tag) {
    case UndefinedTag: out = Undefined{}; break;
    case NullTag: out = Null{}; break;
    case BoolTag: {
        bool b = false;
        s >> b;
        out = b;
        break;
    }
    case NumberTag: {
        double d = 0;
        s >> d;
        out = d;
        break;
    }
    case TextTag: {
        QString t;
        s >> t;
        out = std::move(t);
        break;
    }
    case DateTag: {
        QDateTime d;
        s >> d;
        out = std::move(d);
        break;
    }
    case BytesTag: {
        QByteArray b;
        s >> b;
        out = std::move(b);
        break;
    }
    case ListTag: {
        quint32 n = 0;
        s >> n;
        List list;
        // The list grows only as items are read, so a huge count in a short frame reserves
        // nothing: the first item past the end fails the stream and ends the read.
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            Value item;
            if (!read(s, item, depth + 1))
                return false;
            list.push_back(std::move(item));
        }
        out = std::move(list);
        break;
    }
    case ObjectTag: {
        quint32 n = 0;
        s >> n;
        Object object;
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            Field f;
            s >> f.name;
            if (!read(s, f.value, depth + 1))
                return false;
            object.push_back(std::move(f));
        }
        out = std::move(object);
        break;
    }
    case NodeTag: {
        NodeRef n;
        s >> n.id;
        out = std::move(n);
        break;
    }
    case FunctionTag: {
        FunctionRef f;
        s >> f.handle;
        out = f;
        break;
    }
    default: return false;
    }
    // A read past the end leaves the tag at 0, which is UndefinedTag, so only the status tells a
    // cut-off frame from a real undefined.
    return s.status() == QDataStream::Ok;
}

} // namespace

Value fromVariant(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType: return Undefined{};
    case QMetaType::Nullptr: return Null{};
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    // Numbers travel as doubles, so an int 7 arrives as 7.0 and whole numbers beyond 2^53 may be
    // rounded.
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QString: return value.toString();
    case QMetaType::QByteArray: return value.toByteArray();
    // A date becomes the first moment of its day in local time, and toVariant gives it back as a
    // QDateTime, not a QDate.
    case QMetaType::QDate: return QDateTime(value.toDate().startOfDay());
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        List list;
        for (const QVariant& item : value.toList())
            list.push_back(fromVariant(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        Object object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.push_back({it.key(), fromVariant(it.value())});
        return object;
    }
    default:
        if (value.canConvert<QString>())
            return value.toString();
        return Undefined{};
    }
}

QVariant toVariant(const Value& value)
{
    return std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            // Node and function references become an invalid variant, the same as undefined; a
            // caller that needs the id or handle must take it from the Value.
            if constexpr (std::is_same_v<T, Undefined> || std::is_same_v<T, NodeRef> || std::is_same_v<T, FunctionRef>) {
                return {};
            } else if constexpr (std::is_same_v<T, Null>) {
                return QVariant::fromValue(nullptr);
            } else if constexpr (std::is_same_v<T, List>) {
                QVariantList list;
                for (const Value& item : v)
                    list << toVariant(item);
                return list;
            } else if constexpr (std::is_same_v<T, Object>) {
                QVariantMap map;
                // The order of the fields is lost here, and of two with the same name the later
                // wins.
                for (const Field& f : v)
                    map.insert(f.name, toVariant(f.value));
                return map;
            } else {
                return QVariant(v);
            }
        },
        value.v);
}

QByteArray encode(const Message& message)
{
    QByteArray frame;
    QDataStream s(&frame, QIODevice::WriteOnly);
    // The version decides how strings and dates are laid out, so decode must set the same one.
    s.setVersion(QDataStream::Qt_6_4);
    s << quint8(message.kind) << message.name << quint32(message.values.size());
    for (const Value& v : message.values)
        write(s, v);
    return frame;
}

std::optional<Message> decode(const QByteArray& frame)
{
    QDataStream s(frame);
    s.setVersion(QDataStream::Qt_6_4);
    quint8 kind = 0;
    quint32 count = 0;
    Message m;
    s >> kind >> m.name >> count;
    // Thrown is the last kind; one added after it would be refused until this bound moves.
    if (s.status() != QDataStream::Ok || kind > quint8(Message::Kind::Thrown))
        return std::nullopt;
    m.kind = Message::Kind(kind);
    for (quint32 i = 0; i < count; ++i) {
        Value v;
        if (!read(s, v, 0))
            return std::nullopt;
        m.values.push_back(std::move(v));
    }
    if (!s.atEnd())
        return std::nullopt;
    return m;
}

bool Channel::send(const Message& message)
{
    const QByteArray body = encode(message);
    // Checked before any byte goes out, so an oversized message leaves the stream between two
    // frames. The bound covers the body without its four-byte length.
    if (body.size() > kMaxFrame || fd_ < 0)
        return false;
    QByteArray frame(4, '\0');
    const auto size = quint32(body.size());
    // A body of 300 bytes (0x012C) gets the length bytes 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        frame[i] = char((size >> (8 * i)) & 0xFF);
    frame += body;
    qsizetype sent = 0;
    while (sent < frame.size()) {
        // The socket may take only part of the frame, so the loop goes on from what was sent. With
        // MSG_NOSIGNAL a vanished peer gives an error here instead of a signal that would end the
        // process.
        const ssize_t n = ::send(fd_, frame.constData() + sent, size_t(frame.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

bool Channel::readExactly(char* data, qsizetype size, std::optional<Clock::time_point> deadline, Read& status)
{
    qsizetype got = 0;
    while (got < size) {
        int wait = -1;
        if (deadline) {
            // Worked out afresh on each pass, so interruptions and data arriving in pieces do not
            // lengthen the wait.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            if (left <= 0) {
                status = Read::TimedOut;
                return false;
            }
            // poll takes an int of milliseconds; a longer wait is cut to 2^30 ms, about twelve
            // days, and the loop then waits again.
            wait = int(std::min<long long>(left, 1 << 30));
        }
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            status = Read::Closed;
            return false;
        }
        if (ready == 0)
            continue; // the deadline is looked at again above
        const ssize_t n = ::read(fd_, data + got, size_t(size - got));
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            status = Read::Closed;
            return false;
        }
        got += n;
    }
    return true;
}

Channel::Read Channel::receive(Message& out, std::optional<Clock::time_point> deadline)
{
    if (fd_ < 0)
        return Read::Closed;
    Read status = Read::Ok;
    char header[4];
    if (!readExactly(header, 4, deadline, status))
        return status;
    quint32 size = 0;
    // Undoes send's order from the top byte down: 2C 01 00 00 gives 0, 0, 1, then 1 * 256 + 44 =
    // 300. The quint8 cast keeps a byte of 0x80 or more from spreading its sign into the higher
    // bits.
    for (int i = 3; i >= 0; --i)
        size = (size << 8) | quint8(header[i]);
    if (size > kMaxFrame)
        return Read::Closed;
    QByteArray body(qsizetype(size), '\0');
    if (!readExactly(body.data(), body.size(), deadline, status))
        return status;
    std::optional<Message> m = decode(body);
    if (!m)
        return Read::Closed;
    // The caller's message is written only here, so a failed receive leaves it as it was.
    out = std::move(*m);
    return Read::Ok;
}

} // namespace deruriro::script::wire
