// Saving an import's evaluated lines as one numbered attendance batch: the refusals that come before
// the number, the two line filters, line numbering and the all-or-nothing write through a sink.
// A refused batch reaches the sink not at all.
#pragma once
#include "core/messages.h"
#include "punches/punch_records.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace deruriro::punches {

struct BatchOptions {
    bool scheduleSerial = true;    // 1:253 '0': the import refuses to number otherwise
    QChar prefix = u'D';           // 1:256
    bool importIncomplete = false; // 2:14 '1'
    QString placeholder;           // 2:15(4)
};

struct SaveResult {
    bool ok = false;
    QString detail; // what failed, when it did
};

// Where a batch goes: header then lines in one transaction, nothing kept when either fails.
class BatchSink {
public:
    virtual ~BatchSink() = default;
    virtual SaveResult save(const BatchHeader& header, const std::vector<AttendanceLine>& lines) = 0;
};

// Takes the next attendance-batch number for the prefix, under the counter's lock; the number is
// used up whatever happens next. nullopt when none can be taken (the numbering has said why).
using TakeNumber = std::function<std::optional<QString>(QChar prefix)>;

enum class BatchStatus { Saved, NoLines, NumberingNotSerial, NoNumber, SaveFailed };

struct BatchResult {
    BatchStatus status = BatchStatus::NoLines;
    core::Message message; // what the box of the outcome shows; no text for NoNumber
    BatchHeader header;
    std::vector<AttendanceLine> lines; // as handed to the sink
    QString detail;
};

enum class LineFilters {
    Import, // drop the placeholder-only lines and the lines without any time after numbering
    None,   // the software clock's import keeps every line
};


BatchResult saveBatch(std::vector<AttendanceLine> lines, const QString& importKey, const QDate& today,
                      const BatchOptions& options, LineFilters filters, const TakeNumber& takeNumber,
                      BatchSink& sink);

} // namespace deruriro::punches
