#include "punches/attendance_batch.h"

#include "platform/text/big5_width.h"

namespace deruriro::punches {
namespace {

bool isBlank(QStringView t)
{
    return t.trimmed().isEmpty();
}

} // namespace

BatchResult saveBatch(std::vector<AttendanceLine> lines, const QString& importKey, const QDate& today,
                      const BatchOptions& options, LineFilters filters, const TakeNumber& takeNumber,
                      BatchSink& sink)
{
    BatchResult result;
    if (lines.empty()) {
        result.status = BatchStatus::NoLines;
        result.message = kNoLinesMessage;
        return result;
    }
    if (!options.scheduleSerial) {
        result.status = BatchStatus::NumberingNotSerial;
        result.message = kNotSerialMessage;
        return result;
    }
    // Taken before any line is filtered: a batch whose lines all drop out is still saved, empty.
    const std::optional<QString> number = takeNumber ? takeNumber(options.prefix) : std::nullopt;
    if (!number || isBlank(*number)) {
        result.status = BatchStatus::NoNumber;
        return result;
    }

    if (filters == LineFilters::Import) {
        const QString placeholder = text::trimRight(options.placeholder);
        if (options.importIncomplete)
            std::erase_if(lines, [&](const AttendanceLine& l) {
                return isBlank(l.sttime) && text::trimRight(l.endtime) == placeholder;
            });
        std::erase_if(lines, [](const AttendanceLine& l) {
            return isBlank(l.sttime) && isBlank(l.endtime) && isBlank(l.addtime) && isBlank(l.outtime);
        });
    }
    int lineNo = 0;
    for (AttendanceLine& line : lines) {
        line.tradeno = *number;
        line.line_no = ++lineNo;
    }

    result.header.tradeno = *number;
    result.header.tradedate = today;
    result.header.nosum = 0;
    result.header.importfile = text::trimRight(text::cutToWidth(importKey, 80));
    result.lines = std::move(lines);

    const SaveResult saved = sink.save(result.header, result.lines);
    if (!saved.ok) {
        result.status = BatchStatus::SaveFailed;
        result.message = kSaveFailedMessage;
        result.detail = saved.detail;
        return result;
    }
    result.status = BatchStatus::Saved;
    result.message = kSavedMessage;
    return result;
}

} // namespace deruriro::punches
