/*
 * Turns the stored settings into the option structs of the attendance engines. The import options
 * are put together from the smaller builders, so a setting is interpreted the same way for the
 * whole import and for a caller that needs one part. No state is kept: each call reads the
 * settings again, and a struct built earlier does not follow a later change.
 */
#include "punches/options_from_settings.h"

#include "core/mark_catalogue.h"
#include "core/program_decimals.h"
#include "core/settings.h"

namespace deruriro::punches {
namespace {

using M = core::Mark;

} // namespace

shifts::ScheduleOptions scheduleOptionsFrom(const core::Settings& settings)
{
    shifts::ScheduleOptions o;
    // Mind the polarity of the marks: here '0' switches the option on, while the marks read
    // through isOn follow that method's own rule.
    o.multiShift = settings.character(M::ShiftMode) == u'0';
    o.timesFromSchedule = settings.isOn(M::TimesFromSchedule);
    // The mark speaks of the schedule and the member of the calendar, hence the test for '0' to
    // turn one into the other.
    o.restFromCalendar = settings.character(M::RestFromSchedule) == u'0';
    o.dateFormat = core::dateFormatFromSetting(settings.character(M::DateFormat));
    return o;
}

ClockLayout clockLayoutFrom(const core::Settings& settings)
{
    ClockLayout l;
    // Any character other than '0' selects the custom layout.
    l.custom = settings.character(M::CustomClockLayout) != u'0';
    l.cardStart = settings.countOrFallback(M::ClockCardStart);
    l.cardWidth = settings.countOrFallback(M::ClockCardWidth);
    l.yearStart = settings.countOrFallback(M::ClockYearStart);
    l.monthStart = settings.countOrFallback(M::ClockMonthStart);
    l.dayStart = settings.countOrFallback(M::ClockDayStart);
    l.hourStart = settings.countOrFallback(M::ClockHourStart);
    l.minuteStart = settings.countOrFallback(M::ClockMinuteStart);
    // Only '2' gives two-digit years; any other character counts as not two-digit.
    l.twoDigitYear = settings.character(M::ClockYearDigits) == u'2';
    l.taiwanYear = settings.character(M::ClockWesternYear) == u'0';
    l.positionStart = settings.countOrFallback(M::ClockPositionStart);
    l.positionWidth = settings.countOrFallback(M::ClockPositionWidth);
    l.dateFormat = core::dateFormatFromSetting(settings.character(M::DateFormat));
    return l;
}

DownloadOptions downloadOptionsFrom(const core::Settings& settings)
{
    DownloadOptions d;
    // Blanks around the typed folder, command and file name would otherwise become part of them.
    d.folder = settings.text(M::DownloadFolder).trimmed();
    d.command = settings.text(M::DownloadProgram).trimmed();
    d.outputFile = settings.text(M::DownloadFile).trimmed();
    d.waitSeconds = settings.countOrFallback(M::DownloadWaitSeconds);
    d.eraseAfter = settings.isOn(M::EraseDownloadAfterImport);
    return d;
}

PairingOptions pairingOptionsFrom(const core::Settings& settings)
{
    PairingOptions p;
    p.designatedClock = settings.isOn(M::DesignatedClock);
    // Taken as stored, blanks included, unlike the placeholder below.
    p.designatedPosition = settings.text(M::DesignatedClockPosition);
    p.keepNoonReturn = settings.isOn(M::KeepNoonReturn);
    p.importIncomplete = settings.isOn(M::ImportIncompleteDays);
    p.placeholder = settings.text(M::IncompletePlaceholder).trimmed();
    p.addCrossNightDays = settings.isOn(M::AddCrossNightDays);
    return p;
}

EvaluationOptions evaluationOptionsFrom(const core::Settings& settings)
{
    EvaluationOptions e;
    e.hourDecimals = core::hourDecimals(settings);
    // This mark and the next are also read by pairingOptionsFrom; the two must stay alike, or
    // pairing and evaluation would treat the same day by different rules.
    e.designatedClock = settings.isOn(M::DesignatedClock);
    e.keepNoonReturn = settings.isOn(M::KeepNoonReturn);
    return e;
}

BatchOptions batchOptionsFrom(const core::Settings& settings)
{
    BatchOptions b;
    b.scheduleSerial = settings.character(M::ScheduleNumbering) == u'0';
    b.prefix = settings.character(M::BatchPrefix);
    // The same two settings as in pairingOptionsFrom, so that both steps agree on incomplete days
    // and their placeholder.
    b.importIncomplete = settings.isOn(M::ImportIncompleteDays);
    b.placeholder = settings.text(M::IncompletePlaceholder).trimmed();
    return b;
}

ImportOptions importOptionsFrom(const core::Settings& settings)
{
    ImportOptions o;
    o.schedule = scheduleOptionsFrom(settings);
    o.layout = clockLayoutFrom(settings);
    o.useDownloadProgram = settings.character(M::ClockDownloadProgram) != u'0';
    o.download = downloadOptionsFrom(settings);
    o.pairing = pairingOptionsFrom(settings);
    o.evaluation = evaluationOptionsFrom(settings);
    o.batch = batchOptionsFrom(settings);
    return o;
}

LineEditOptions lineEditOptionsFrom(const core::Settings& settings, bool quickAdjust)
{
    LineEditOptions o;
    // With any character but '0', reevaluateLine stores the typed time and makes the fills but
    // leaves the computed columns alone.
    o.systemComputes = settings.character(M::TypedComputedColumns) == u'0';
    o.hourDecimals = core::hourDecimals(settings);
    // Reaches the shift calendar through fillFromEmployeeAndSchedule.
    o.allowScheduleTimes = !quickAdjust;
    return o;
}

} // namespace deruriro::punches
