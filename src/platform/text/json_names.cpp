#include "platform/text/json_names.h"

#include <QString>

namespace deruriro::text {
namespace {

// Passes over the JSON string whose opening quote is at `at`, leaving `at` on its closing quote;
// puts its text into `text` when one is given.
void readJsonString(const QByteArray& bytes, qsizetype& at, QString* text)
{
    QByteArray run; // bytes up to the next escape, decoded together so UTF-8 stays whole
    const auto flush = [&] {
        if (text)
            *text += QString::fromUtf8(run);
        run.clear();
    };
    qsizetype i = at + 1;
    for (; i < bytes.size() && bytes[i] != '"'; ++i) {
        if (bytes[i] != '\\') {
            if (text)
                run.append(bytes[i]);
            continue;
        }
        flush();
        if (++i >= bytes.size())
            break;
        QChar c;
        switch (bytes[i]) {
        case 'b': c = u'\b'; break;
        case 'f': c = u'\f'; break;
        case 'n': c = u'\n'; break;
        case 'r': c = u'\r'; break;
        case 't': c = u'\t'; break;
        case 'u': {
            // A character beyond the first plane comes as two escapes, each one UTF-16 unit.
            c = QChar(bytes.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
            break;
        }
        default: c = QLatin1Char(bytes[i]); break; // " \ and /
        }
        if (text)
            *text += c;
    }
    flush();
    at = i;
}

} // namespace

QStringList jsonObjectNames(const QByteArray& bytes)
{
    QStringList names;
    int depth = 0;
    bool nameNext = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        switch (bytes[i]) {
        case '"':
            if (depth == 1 && nameNext) {
                readJsonString(bytes, i, &names.emplace_back());
                nameNext = false;
            } else {
                readJsonString(bytes, i, nullptr);
            }
            break;
        case '{':
        case '[':
            nameNext = ++depth == 1;
            break;
        case '}':
        case ']':
            if (--depth == 0)
                return names;
            break;
        case ',':
            if (depth == 1)
                nameNext = true;
            break;
        default: break;
        }
    }
    return names;
}

} // namespace deruriro::text
