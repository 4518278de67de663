/*
 * Fills a punch document from the text of a time clock and keeps its rows in order. The import
 * asks its questions, reads the text, matches each card to an employee and returns finished lines
 * without touching the row set. Replacing the rows is a separate call, so a declined or failed
 * import leaves the document as it was if the caller goes on only after success. A last step drops
 * unusable rows and stamps the document number on the rest.
 */
#include "punches/punch_document.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "punches/options_from_settings.h"
#include "platform/text/big5_width.h"
#include "punches/card_resolution.h"
#include "punches/clock_text.h"

#include <QCoreApplication>
#include <QHash>

namespace deruriro::punches {
namespace {

core::Message replaceQuestion()
{
    return {core::MessageKind::YesNo, QCoreApplication::translate("punches::punch_document", "明細有資料是否代入資料?")};
}

core::Message noLines()
{
    return {core::MessageKind::Information, QCoreApplication::translate("punches::punch_document", "匯入無資料!!!")};
}

} // namespace

// Fills only the parts of the import options that reading the clock text needs; the other members
// keep their defaults.
PunchDocumentOptions punchDocumentOptionsFrom(const core::Settings& settings)
{
    PunchDocumentOptions o;
    o.hourDecimals = core::hourDecimals(settings);
    o.import.layout = clockLayoutFrom(settings);
    o.import.useDownloadProgram = settings.character(core::Mark::ClockDownloadProgram) != u'0';
    o.import.download = downloadOptionsFrom(settings);
    return o;
}

// The whole text is at most five characters, point included: 0 decimals allow five digits, and 2
// decimals allow two digits, a point and two more, as in 12.25. The whole part gets 4 minus
// decimals places, so decimals must not exceed 4. Empty text matches too.
QString hoursPattern(int decimals)
{
    if (decimals <= 0)
        return u"[0-9]{0,5}"_qs;
    return u"[0-9]{0,%1}(\\.[0-9]{0,%2})?"_qs.arg(4 - decimals).arg(decimals);
}

const QStringList& punchLeaveNames()
{
    // Split once, on the first call; the reference handed out stays valid afterwards.
    static const QStringList names = u"病假,事假,特休,補休,喪假,公傷假,公假,婚假,產假"_qs.split(u',');
    return names;
}

PunchImportResult importPunchLines(const PunchImportRequest& request, const PunchImportOptions& options,
                                   PunchImportServices& services)
{
    PunchImportResult result;
    // The way out for every outcome but success: no lines are returned, and a box is shown only
    // when the message has text. It moves the result away, so nothing may read `result` after the
    // call.
    const auto stop = [&](PunchImportOutcome outcome, const core::Message& message) {
        result.outcome = outcome;
        result.message = message;
        result.lines.clear();
        if (!message.text.isEmpty())
            core::msgbox(services.messages, message);
        return std::move(result);
    };

    // Asked before a path is chosen or the clock text read, so a refusal has no effect.
    if (request.documentHasLines && core::msgbox(services.messages, replaceQuestion()) != core::kYes)
        return stop(PunchImportOutcome::Declined, {});

    ClockTextSource source{options.useDownloadProgram, {}, &options.download, services.programFolder};
    if (!options.useDownloadProgram) {
        // No chooser, a cancelled choice and a blank path all end as declined, without a box.
        const std::optional<QString> chosen = request.choosePath ? request.choosePath() : std::nullopt;
        if (!chosen || chosen->trimmed().isEmpty())
            return stop(PunchImportOutcome::Declined, {});
        source.path = chosen->trimmed();
    }
    ClockText text = readClockText(source, services.launcher, services.messages, services.pause);
    // There is no default case, so a compiler can warn when a new failure kind is not handled
    // here.
    switch (text.failure) {
    case ClockTextFailure::None: break;
    case ClockTextFailure::PathMissing: return stop(PunchImportOutcome::PathMissing, text.message);
    case ClockTextFailure::UnreadableFile: return stop(PunchImportOutcome::UnreadableFile, text.message);
    case ClockTextFailure::NoDownload: return stop(PunchImportOutcome::NoDownload, text.message);
    case ClockTextFailure::DownloadFailed: return stop(PunchImportOutcome::DownloadFailed, text.message);
    }
    result.downloadFile = text.downloadFile;
    const ClockLines& file = text.file;

    // A copy, so the caller's options keep their own custom flag.
    ClockLayout layout = options.layout;
    layout.custom = true; // the fixed layout's day lines are no punches
    const CardIndex cards(services.employees, services.temporaryCards);
    QHash<QString, QString> names;
    names.reserve(qsizetype(services.employees.size()));
    for (const personnel::EmployeeRecord& e : services.employees) {
        // The first record under a number gives the name; later ones with the same number are
        // passed over.
        const QString number = text::trimRight(e.salesno);
        if (!names.contains(number))
            names.insert(number, text::trimRight(e.salesname));
    }

    result.lines.reserve(file.size());
    ClockPunchReader reader(layout);
    for (size_t i = 0; i < file.size(); ++i) {
        std::optional<ClockPunch> punch = reader.read(file.line(i));
        // Empty both when the line is no punch and when no employee is found for its card on that
        // date, so the skipped count covers both. The card is used here before it is moved into
        // the line below.
        const QString employee =
            punch ? text::trimRight(cards.resolve(punch->card, punch->date, CardRule::CustomLayout)) : QString();
        if (employee.isEmpty()) {
            ++result.skippedLines;
            continue;
        }
        PunchDocumentLine line;
        // Counts the lines kept, not those of the file: if the second of three file lines is
        // skipped, the other two get numbers 1 and 2.
        line.line_no = double(result.lines.size() + 1);
        line.incardno = std::move(punch->card);
        line.salesno = employee;
        line.salesname = names.value(employee);
        // The line carries two dates: this one is the header's, while datadate is the day of the
        // punch itself.
        line.brdate = request.headerDate;
        line.brtime = std::move(punch->time);
        line.datadate = punch->date;
        line.brushad = std::move(punch->position);
        result.lines.push_back(std::move(line));
    }
    if (result.lines.empty()) {
        // Read before `stop` moves the result away.
        const int skipped = result.skippedLines;
        PunchImportResult none = stop(PunchImportOutcome::NoLines, noLines());
        none.skippedLines = skipped;
        return none;
    }
    result.outcome = PunchImportOutcome::Imported;
    return result;
}

void replacePunchLines(db::RowSet& lines, const std::vector<PunchDocumentLine>& imported)
{
    const auto C = [](const QString& s) { return db::Value::character(s); };
    const auto N = [](double v) { return db::Value::numeric(v); };
    const auto D = [](const QDate& d) { return db::Value::date(d); };
    // Field numbers are looked up once, outside the loop. They pair by index with the values built
    // for each line, so both lists must keep the same order.
    const int fields[] = {lines.fieldIndex("line_no"), lines.fieldIndex("incardno"), lines.fieldIndex("salesno"),
                          lines.fieldIndex("salesname"), lines.fieldIndex("brdate"), lines.fieldIndex("brtime"),
                          lines.fieldIndex("datadate"), lines.fieldIndex("brushad")};
    // The old rows go first, whatever the list holds: an empty list leaves the document without
    // lines.
    lines.deleteAllRows();
    for (const PunchDocumentLine& l : imported) {
        lines.appendRow();
        const db::Value values[] = {N(l.line_no), C(l.incardno), C(l.salesno), C(l.salesname),
                                    D(l.brdate),  C(l.brtime),   D(l.datadate), C(l.brushad)};
        for (size_t i = 0; i < std::size(fields); ++i)
            (void)lines.setValue(fields[i], values[i]);
    }
    lines.top();
}

void preparePunchLines(db::RowSet& lines, const QString& brcno)
{
    const int lineField = lines.fieldIndex("line_no");
    const int salesField = lines.fieldIndex("salesno");
    const int numberField = lines.fieldIndex("brcno");
    // Compared without trailing blanks, so a row whose number differs only in padding is not
    // written again.
    const QString stored = text::trimRight(brcno);
    // Runs from the last row to the first, so that a deletion cannot shift a row still to be
    // visited.
    for (int p = lines.rowCount() - 1; p >= 0; --p) {
        lines.goTo(p);
        // A row needs both a line number other than 0 and an employee; lacking either, it is
        // dropped.
        if (lines.valueAt(p, lineField).toNumber() == 0 || text::trimBlanks(lines.valueAt(p, salesField).toText()).isEmpty())
            (void)lines.deleteRow();
        else if (text::trimRight(lines.valueAt(p, numberField).toText()) != stored)
            (void)lines.setValue(numberField, db::Value::character(brcno));
    }
    lines.top();
}

} // namespace deruriro::punches
