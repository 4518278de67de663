// The baseline side of the benchmarks: a plain SQLite connection to a data file, set up as the data
// layer sets up its own (the Big5 collation its text columns name, the rollback journal).
#pragma once
#include "platform/text/big5_collation.h"

#include <QString>

#include <sqlite3.h>
#include <stdexcept>

struct RawConnection {
    sqlite3* db = nullptr;
    explicit RawConnection(const QString& file)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK)
            throw std::runtime_error("cannot open the data file");
        sqlite3_create_collation_v2(
            db, deruriro::text::kBig5CollationName, SQLITE_UTF8, nullptr,
            [](void*, int na, const void* a, int nb, const void* b) {
                return deruriro::text::compareBig5Utf8({static_cast<const char*>(a), size_t(na)},
                                                       {static_cast<const char*>(b), size_t(nb)});
            },
            nullptr);
        exec("PRAGMA journal_mode=DELETE");
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { sqlite3_close_v2(db); }
    void exec(const char* sql)
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
};
