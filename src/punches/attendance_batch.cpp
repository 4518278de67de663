/*
 * Turns evaluated lines into one numbered batch, hands it to the sink and reports the outcome as a
 * status. The checks that need no number run first, because a number once taken is used up even if
 * the save fails. Filtering comes before the lines are numbered, so line_no runs 1, 2, 3 without
 * gaps over the lines kept.
 */
#include "punches/attendance_batch.h"

#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::punches {
namespace {

// The context here must equal the one in the callers' QT_TRANSLATE_NOOP marks, or the lookup finds
// no translation.
core::Message said(const char* text)
{
    return {core::MessageKind::Information, QCoreApplication::translate("punches::attendance_batch", text)};
}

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
        result.message = said(QT_TRANSLATE_NOOP("punches::attendance_batch", "傳輸資料有誤或無資料，請再確認##1"));
        return result;
    }
    if (!options.scheduleSerial) {
        result.status = BatchStatus::NumberingNotSerial;
        result.message = said(QT_TRANSLATE_NOOP("punches::attendance_batch", "請將排班序號調整為流水號"));
        return result;
    }
    // Taken before any line is filtered: a batch whose lines all drop out is still saved, empty.
    const std::optional<QString> number = takeNumber ? takeNumber(options.prefix) : std::nullopt;
    // An empty takeNumber function counts as no number too; the message stays empty.
    if (!number || isBlank(*number)) {
        result.status = BatchStatus::NoNumber;
        return result;
    }

    if (filters == LineFilters::Import) {
        const QString placeholder = text::trimRight(options.placeholder);
        if (options.importIncomplete)
            std::erase_if(lines, [&](const AttendanceLine& l) {
                // The addtime and outtime of such a line are not looked at.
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
    // Trimmed after the cut, so blanks left at the end by cutting at 80 go as well.
    result.header.importfile = text::trimRight(text::cutToWidth(importKey, 80));
    // Moved before the save, so a failed save still returns the lines that were tried.
    result.lines = std::move(lines);

    const SaveResult saved = sink.save(result.header, result.lines);
    if (!saved.ok) {
        result.status = BatchStatus::SaveFailed;
        result.message = said(QT_TRANSLATE_NOOP("punches::attendance_batch", "存檔不成功,請重存!"));
        result.detail = saved.detail;
        return result;
    }
    result.status = BatchStatus::Saved;
    result.message = said(QT_TRANSLATE_NOOP("punches::attendance_batch", "匯入存檔成功!"));
    return result;
}

} // namespace deruriro::punches
