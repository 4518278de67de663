/*
 * Builds one attendance batch from punches through two entry points that share a chain: load
 * employees and shift calendar, make day records, evaluate them into lines, give the lines to
 * saveBatch. One entry takes clock text or stored punches; the other takes stored punches alone
 * and adds a cut-off and a shift filter. Tables, message boxes, the launcher and the batch number
 * are reached through ImportServices. Table reads report trouble through readFailure(), so a check
 * has to stand between a read and the first use of its rows.
 */
#include "punches/import_run.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "platform/text/big5_width.h"
#include "punches/card_resolution.h"
#include "punches/clock_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace deruriro::punches {
namespace {

core::Message said(const QString& text) { return {core::MessageKind::Information, text}; }

core::Message noDayRecords()
{
    return said(QCoreApplication::translate("punches::import_run", "傳輸資料有誤或無資料，請再確認##2"));
}

core::Message readFailedMessage(const QString& failure)
{
    return said(QCoreApplication::translate("punches::import_run", "資料讀取失敗,請確認!!\n%1").arg(failure));
}

// No default case, so a compiler can warn when BatchStatus gains a value. The return after the
// switch catches a value outside the list and reports it as a failed save, not as a saved batch.
ImportOutcome outcomeOf(BatchStatus status)
{
    switch (status) {
    case BatchStatus::Saved: return ImportOutcome::Saved;
    case BatchStatus::NoLines: return ImportOutcome::NoLines;
    case BatchStatus::NumberingNotSerial: return ImportOutcome::NumberingNotSerial;
    case BatchStatus::NoNumber: return ImportOutcome::NoNumber;
    case BatchStatus::SaveFailed: return ImportOutcome::SaveFailed;
    }
    return ImportOutcome::SaveFailed;
}

struct Loaded {
    personnel::EmployeeDirectory employees;
    shifts::ShiftCalendar calendar;
};

// The tables are read inside the constructor arguments and nothing here tests them: the caller
// must look at readFailure() before using the result. C++ leaves the order of the calendar's
// argument reads open, so none of them may depend on another.
Loaded load(AttendanceData& data, const shifts::ScheduleOptions& schedule)
{
    return {personnel::EmployeeDirectory(data.employees()),
            shifts::ShiftCalendar(data.shifts(), data.scheduleRows(), data.restDates(), schedule)};
}

} // namespace

QString getfilename(const QString& path)
{
    // lastIndexOf gives -1 for a missing separator, so the larger value is the later separator, or
    // -1 when the path has neither and is taken whole.
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    QString name = slash < 0 ? path : path.mid(slash + 1);
    // Searched in the remainder, so a drive matters only for a path without a slash: `C:punch.txt`
    // gives `punch.txt`. A path ending in a separator gives an empty name.
    const qsizetype colon = name.indexOf(u':');
    if (colon >= 0)
        name = name.mid(colon + 1);
    return name;
}

ImportResult runImport(const ImportRequest& request, const ImportOptions& options, ImportServices& services)
{
    ImportResult result;
    // Shows the message unless its text is empty, then moves `result` out. As `result` is spent
    // afterwards, a call to stop belongs in a return statement.
    const auto stop = [&](ImportOutcome outcome, const core::Message& message) {
        result.outcome = outcome;
        result.message = message;
        if (!message.text.isEmpty())
            core::msgbox(services.messages, message);
        return std::move(result); // every stop ends the run: its lines are not copied
    };

    // Rows read after a failure are incomplete: a batch evaluated from them would be wrong.
    const auto readFailed = [&] { return !services.data.readFailure().isEmpty(); };
    const auto stopRead = [&] { return stop(ImportOutcome::ReadFailed, readFailedMessage(services.data.readFailure())); };

    const QString key = getfilename(request.fileBox.trimmed()).trimmed();
    const bool fromClock = request.source == ImportSource::Settings;
    // With the download program the box need not name an existing file, so the path test below is
    // limited to a file the user chose.
    const bool chosenFile = fromClock && !options.useDownloadProgram;
    const QString path = request.fileBox.trimmed();
    if (chosenFile && (path.isEmpty() || !QFileInfo(path).isFile()))
        return stop(ImportOutcome::PathMissing, pathMissingMessage());
    // Stands before the load and the launcher, so a file imported earlier ends the run without a
    // download.
    if (fromClock) {
        if (const std::optional<BatchHeader> earlier = services.data.batchImportedAs(key)) {
            return stop(ImportOutcome::AlreadyImported,
                        said(QCoreApplication::translate("punches::import_run", "此檔案重複匯入,請確認後再行匯入<單號:%1 日期:%2>")
                                 .arg(earlier->tradeno.trimmed(),
                                      core::formatDate(earlier->tradedate, options.schedule.dateFormat))));
        }
        // Finding no earlier batch means a new file only if the lookup itself could be read.
        if (readFailed())
            return stopRead();
    }

    const Loaded loaded = load(services.data, options.schedule);
    if (readFailed())
        return stopRead(); // before the download program runs
    std::vector<DayRecord> records;
    QString downloaded; // the download file, erased only once its batch is saved
    if (fromClock) {
        ClockText text = readClockText({!chosenFile, path, &options.download, services.programFolder},
                                       services.launcher, services.messages, services.pause);
        switch (text.failure) {
        case ClockTextFailure::None: break;
        case ClockTextFailure::PathMissing: return stop(ImportOutcome::PathMissing, text.message);
        case ClockTextFailure::UnreadableFile: return stop(ImportOutcome::UnreadableFile, text.message);
        case ClockTextFailure::NoDownload: return stop(ImportOutcome::NoDownload, text.message);
        case ClockTextFailure::DownloadFailed: return stop(ImportOutcome::DownloadFailed, text.message);
        }
        downloaded = text.downloadFile;
        const ClockLines& file = text.file;

        // A copy, because options is const. The lines are then parsed with the same date format
        // that sortDayRecords gets below.
        ClockLayout layout = options.layout;
        layout.dateFormat = options.schedule.dateFormat;
        const CardIndex cards(loaded.employees.rows(), services.data.temporaryCards());
        if (readFailed())
            return stopRead();
        if (!layout.custom) {
            for (size_t i = 0; i < file.size(); ++i) {
                const std::optional<FixedDayLine> line = parseFixedLine(rawLine(file.line(i)), layout);
                // A line that does not parse gives an empty employee as well, so the one test
                // below counts either kind of failure once.
                const QString employee = line ? cards.resolve(line->card, line->date, CardRule::FixedLayout) : QString();
                if (employee.isEmpty()) {
                    ++result.skippedLines;
                    continue;
                }
                records.push_back({employee, line->date, line->card, line->sttime, line->endtime, {}, {}});
            }
            // evaluateDays expects sorted records, and a fixed-layout file gives them in file
            // order. This layout has in- and out-time on one line, so no pairing takes place.
            sortDayRecords(records, options.schedule.dateFormat);
        } else {
            PairingInput input;
            input.source = PunchSource::ClockFile;
            input.punches.reserve(file.size());
            ClockPunchReader reader(layout);
            for (size_t i = 0; i < file.size(); ++i) {
                std::optional<ClockPunch> punch = reader.read(file.line(i));
                if (!punch) {
                    ++result.skippedLines;
                    continue;
                }
                const QString employee = cards.resolve(punch->card, punch->date, CardRule::CustomLayout);
                // Counted as skipped, yet the punch still goes on to pairing with an empty
                // employee, unlike the fixed layout, which drops the line. resolve must run before
                // the push, which moves the card out of the punch.
                if (employee.isEmpty())
                    ++result.skippedLines;
                input.punches.push_back({employee, std::move(punch->card), punch->date, std::move(punch->time),
                                         std::move(punch->position)});
            }
            records = pairPunches(input, options.pairing, loaded.calendar, loaded.employees);
        }
    } else {
        // The day after the range lets a cross-midnight window on the last date see its morning.
        const std::vector<StoredPunch> stored = services.data.storedPunches(request.dateFrom, request.dateTo.addDays(1));
        if (readFailed())
            return stopRead();
        PairingInput input;
        input.source = PunchSource::StoredPunches;
        input.punches = selectStoredPunches(stored, request.employeeFrom, request.employeeTo, request.dateFrom,
                                            request.dateTo);
        // Points at the unfiltered rows, the extra day included, while input.punches holds the
        // selection. `stored` has to stay alive and unchanged until pairPunches returns.
        input.storedLines = &stored;
        input.dateFrom = request.dateFrom;
        input.dateTo = request.dateTo;
        records = pairPunches(input, options.pairing, loaded.calendar, loaded.employees);
    }

    if (records.empty())
        return stop(ImportOutcome::NoDayRecords, noDayRecords());

    std::vector<AttendanceLine> lines =
        evaluateDays(records, DayRules::Import, options.evaluation, loaded.calendar, loaded.employees);
    // The lines are moved in and come back through batch.lines, so `lines` must not be read after
    // this call.
    BatchResult batch = saveBatch(std::move(lines), key, request.today, options.batch, LineFilters::Import,
                                  services.takeNumber, services.sink);
    result.header = batch.header;
    result.lines = std::move(batch.lines);
    // After a failed save the downloaded file stays on disk. A failed erase only sets its flag:
    // the batch is stored by then, and the outcome remains Saved.
    if (batch.status == BatchStatus::Saved && options.download.eraseAfter && !downloaded.isEmpty())
        result.downloadEraseFailed = !QFile::remove(downloaded);
    return stop(outcomeOf(batch.status), batch.message);
}

ClockImportResult runClockPunchImport(const ClockImportRequest& request, const ImportOptions& options,
                                      ImportServices& services)
{
    ClockImportResult result;
    const auto stop = [&](ClockImportOutcome outcome, const core::Message& message) {
        result.outcome = outcome;
        result.message = message;
        if (!message.text.isEmpty())
            core::msgbox(services.messages, message);
        return std::move(result);
    };

    // Compared as text, character by character: 2459 passes, 2500 stops. The test comes before any
    // table is read.
    const QString cutoff = text::padToWidth(request.lastDayCutoff.trimmed(), 4);
    if (cutoff >= u"2500")
        return stop(ClockImportOutcome::BadCutoff, said(QCoreApplication::translate("punches::import_run", "終止時間不正確")));

    const Loaded loaded = load(services.data, options.schedule);
    const std::vector<StoredPunch> stored = services.data.storedPunches(request.dateFrom, request.dateTo);
    // Covers the load and the stored punches together, before either is used for pairing.
    if (const QString failure = services.data.readFailure(); !failure.isEmpty())
        return stop(ClockImportOutcome::ReadFailed, readFailedMessage(failure));
    PairingInput input;
    input.source = PunchSource::SoftwareClock;
    input.punches = selectStoredPunches(stored, request.employeeFrom, request.employeeTo, request.dateFrom,
                                        request.dateTo, text::trimRight(cutoff));
    PairingOptions pairing = options.pairing;
    // Switched off on a copy, whatever the settings say. The punches above are likewise read to
    // dateTo only, without the extra day that runImport asks for.
    pairing.addCrossNightDays = false;
    const std::vector<DayRecord> records = pairPunches(input, pairing, loaded.calendar, loaded.employees);
    if (records.empty())
        return stop(ClockImportOutcome::NoDayRecords, noDayRecords());

    std::vector<AttendanceLine> lines =
        evaluateDays(records, DayRules::SoftwareClockImport, options.evaluation, loaded.calendar, loaded.employees);
    // Works on the evaluated lines because it compares their worktype, so it has to follow
    // evaluateDays. Trailing blanks on either side do not count. If no line is left, the empty
    // list still goes to saveBatch, whose status decides the outcome.
    const QString filter = text::trimRight(request.shiftFilter);
    if (!filter.isEmpty())
        std::erase_if(lines, [&](const AttendanceLine& l) { return text::trimRight(l.worktype) != filter; });

    BatchResult batch = saveBatch(std::move(lines), QString(), request.today, options.batch, LineFilters::None,
                                  services.takeNumber, services.sink);
    result.header = batch.header;
    result.lines = std::move(batch.lines);
    switch (batch.status) {
    case BatchStatus::Saved: return stop(ClockImportOutcome::Saved, batch.message);
    case BatchStatus::NoLines: return stop(ClockImportOutcome::NoLines, batch.message);
    case BatchStatus::NumberingNotSerial: return stop(ClockImportOutcome::NumberingNotSerial, batch.message);
    case BatchStatus::NoNumber: return stop(ClockImportOutcome::NoNumber, batch.message);
    case BatchStatus::SaveFailed: return stop(ClockImportOutcome::SaveFailed, batch.message);
    }
    return result;
}

} // namespace deruriro::punches
