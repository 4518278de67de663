// The address tree's files: the conversion of a postal source table (one row per road with its
// city, district and codes) into the address import table, every county or city, district and road
// one node numbered by level (100000 + n, 200000 + n, 300000 + n), and the import that replaces the
// whole of ADDR by such a table in one transaction, so a failure keeps the tree it had. A parent is
// found by the values its node stores (cut to their fields) against the source's whole values: a
// city or district too wide for its field finds none, and the conversion then writes no file.
#pragma once
#include "core/message_service.h"
#include "platform/db/database.h"
#include "platform/db/dbase_file.h"

#include <QString>

#include <optional>
#include <vector>

namespace deruriro::admin {

// One node of the import table, in its field order.
struct AddressFileNode {
    QString serno, fatherno, name, areano, type, scoop, city;
};

// The import table's fields: serno C(6), fatherno C(6), name C(16), areano C(5), type C(4),
// scoop C(100), city C(6).
const std::vector<db::DbfField>& addressFileFields();

// The nodes of a source table, level by level; nothing when a district's or a road's parent is not
// found. A source without one of the six fields is an error.
db::Result<std::optional<std::vector<AddressFileNode>>> convertPostalTable(const db::DbfTable& source);

enum class ConversionOutcome {
    NothingAsked, // a blank path
    Missing,      // "W找不到檔案"
    Orphan,       // "錯誤" in the waiting status window, no file written
    Failed,       // a read or write failed and was said; the previous file kept
    Written,      // "S 地址轉檔處理完成。"
};

// Converts the source at `sourcePath` into `targetPath`, saying what happened.
ConversionOutcome convertPostalFile(core::MessageService& messages, const QString& sourcePath,
                                    const QString& targetPath);

enum class ImportOutcome {
    NothingAsked, // a blank path
    Missing,      // "W找不到檔案"
    BadFormat,    // "W所選擇的匯入檔格式不正確，請確認": ADDR unchanged
    Busy,         // "W檔案使用中(ADDR)": another writer held it, ADDR unchanged
    Failed,       // the write failed and was said: ADDR unchanged
    Replaced,     // "S 匯入資料成功。": ADDR holds the file's rows, in its order
};

ImportOutcome importAddressFile(db::Database& db, core::MessageService& messages, const QString& path);

// The file a dialog presets: `name` in the program folder, found in any case (as written when
// there is none).
QString presetAddressFile(const QString& programFolder, const QString& name);

} // namespace deruriro::admin
