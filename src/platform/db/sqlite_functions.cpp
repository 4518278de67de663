#include "platform/db/sqlite_functions.h"

#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

// Built into the program, the file calls SQLite directly; built into the loadable extension, it
// calls through the table of functions the loading connection hands over.
#ifdef DERURIRO_SQLITE_EXTENSION
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

#include <QByteArray>
#include <QString>

#include <cstring>
#include <string_view>

namespace deruriro::db {
namespace {

int big5Collation(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return text::compareBig5Utf8(std::string_view(static_cast<const char*>(a), size_t(lengthA)),
                                 std::string_view(static_cast<const char*>(b), size_t(lengthB)));
}

// begins_with(text, prefix): the named prefix match; the prefix's trailing blanks do not count.
// A UTF-8 byte prefix is always a whole-character prefix.
void beginsWithFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int sn = sqlite3_value_bytes(argv[0]);
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    int pn = sqlite3_value_bytes(argv[1]);
    while (pn > 0 && p[pn - 1] == ' ')
        --pn;
    sqlite3_result_int(context, pn == 0 || (sn >= pn && std::memcmp(s, p, size_t(pn)) == 0));
}

// contains_text(text, part): whether the part stands in the text, character for character: no
// wildcards, letter case counting. A UTF-8 byte match is always a whole-character match.
void containsTextFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string_view text(s ? s : "", size_t(sqlite3_value_bytes(argv[0])));
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const std::string_view part(p ? p : "", size_t(sqlite3_value_bytes(argv[1])));
    sqlite3_result_int(context, text.find(part) != std::string_view::npos);
}

// cut_to_width(text, bytes): the text cut to that many Big5 bytes at a character boundary, for a
// start key compared only as far as the field it bounds reaches.
void cutToWidthFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString cut = text::cutToWidth(QString::fromUtf8(s, sqlite3_value_bytes(argv[0])),
                                         sqlite3_value_int(argv[1]));
    const QByteArray utf8 = cut.toUtf8();
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace

int registerSqliteFunctions(sqlite3* db)
{
    int rc = sqlite3_create_collation_v2(db, text::kBig5CollationName, SQLITE_UTF8, nullptr, big5Collation, nullptr);
    struct Function {
        const char* name;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    for (const Function& f : {Function{"begins_with", beginsWithFunction}, Function{"contains_text", containsTextFunction},
                              Function{"cut_to_width", cutToWidthFunction}})
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function_v2(db, f.name, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.call, nullptr,
                                            nullptr, nullptr);
    return rc;
}

} // namespace deruriro::db
