/*
 * Finds who holds a card on a date and which shift the clock shows for that employee. A raw entry
 * is cut to a card, the card is resolved over the rows holding it, and the resulting number can
 * then be used to look up the shift. A store failure is tested after the reads and returned in
 * place of a result.
 */
#include "modules/clock_card.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "punches/attendance_store.h"
#include "punches/card_resolution.h"
#include "shifts/shift_lookup.h"

namespace deruriro::modules {

QString clockCardOf(const QString& entry)
{
    // The cut comes before the blank test, so ten blanks followed by digits also give an empty
    // card.
    const QString card = entry.left(10);
    return card.trimmed().isEmpty() ? QString() : card;
}

db::Result<ClockCardHolder> resolveClockCard(db::Database& db, const QString& card, const QDate& date)
{
    punches::AttendanceStore store(db);
    std::vector<personnel::EmployeeRecord> owners = store.employeesWithCard(card);
    std::vector<punches::TemporaryCard> lent = store.temporaryCardsOf(card);
    if (store.failure())
        return *store.failure();
    const punches::CardIndex index(owners, std::move(lent));
    ClockCardHolder holder;
    holder.salesno = index.resolve(card, date, punches::CardRule::SoftwareClock);
    if (holder.salesno.isEmpty())
        return holder;
    for (const personnel::EmployeeRecord& e : owners)
        if (e.salesno.trimmed() == holder.salesno.trimmed())
            holder.salesname = e.salesname;
    // A number resolved through a temporary card need not be among the card's owners, so its name
    // takes a second read, with its own failure test. Without a match the name stays blank and the
    // number is still returned.
    if (holder.salesname.isEmpty()) {
        const std::vector<personnel::EmployeeRecord> named = store.employeesNumbered(holder.salesno);
        if (store.failure())
            return *store.failure();
        if (!named.empty())
            holder.salesname = named.front().salesname;
    }
    return holder;
}

db::Result<QString> clockShiftOf(db::Database& db, const QString& salesno, const QDate& date, bool multiShift)
{
    punches::AttendanceStore store(db);
    std::vector<shifts::ScheduleRow> rows = store.scheduleRowsOf(salesno);
    if (store.failure())
        return *store.failure();
    shifts::ScheduleOptions options;
    options.multiShift = multiShift;
    const shifts::ShiftCalendar calendar({}, std::move(rows), {}, options);
    const shifts::ScheduleRow* row = calendar.scheduledRow(salesno, date, shifts::RowChoice::LatestRow);
    return row ? row->worktype.trimmed() : QString();
}

bool clockShowsSeveralShifts(const core::Settings& settings)
{
    return settings.character(core::Mark::ShiftMode) == u'0';
}

} // namespace deruriro::modules
