// Attendance batches in the attendance database: a header in DAYIN and its lines in DAYITEM, written
// together in one transaction with prepared inserts, so a failed save leaves neither; and the look-up
// of an earlier batch by its imported file name.
#pragma once
#include "platform/db/database.h"
#include "punches/attendance_batch.h"

#include <optional>

namespace deruriro::punches {

// The container that holds the attendance tables, as the databases are attached.
inline const QString kAttendanceContainer = u"VK"_qs;

class BatchStore final : public BatchSink {
public:
    explicit BatchStore(db::Database& db, QString container = kAttendanceContainer)
        : db_(db), container_(std::move(container))
    {
    }

    // Takes a transaction of its own; none may be open. A value a field cannot hold, a busy
    // database or a refused insert rolls everything back and comes back in `detail`.
    SaveResult save(const BatchHeader& header, const std::vector<AttendanceLine>& lines) override;
    // The same writes inside the caller's open transaction, for a caller that writes more with them;
    // the caller commits or rolls back.
    db::Status write(db::Transaction& tx, const BatchHeader& header, const std::vector<AttendanceLine>& lines);

private:

    db::Database& db_;
    QString container_;
};

// The first batch in number order (then entry order) whose import file, without surrounding blanks,
// equals `key` as the field stores it (cut to its width), letter case included. A blank key finds a
// batch stored without a file name.
db::Result<std::optional<BatchHeader>> findImportedBatch(db::Database& db, const QString& key,
                                                         const QString& container = kAttendanceContainer);

} // namespace deruriro::punches
