// What an import run reads, taken from the tables: employees (SALES) and shifts (WITEM) of the
// personnel database; schedule rows (STITEM), rest dates (RSTITEM), temporary cards (TPCITEM), stored
// punches (BRCITEM) and earlier batches (DAYIN) of the attendance database. Every call is one query
// giving its rows in entry order, never one per punch or line. The first failed read is kept and
// reported through readFailure(), so one store serves one run.
#pragma once
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "punches/attendance_data.h"
#include "punches/batch_store.h"

#include <optional>

namespace deruriro::punches {

// The container that holds the personnel tables, as the databases are attached.
inline const QString kPersonnelContainer = u"RZ"_qs;

// The fields a schedule row (STITEM) is read with, and the row a read of them with row ids gives:
// for readers of schedule rows other than the store's own.
const QStringList& scheduleRowFields();
shifts::ScheduleRow scheduleRowWithId(const db::Row& r);

class AttendanceStore final : public AttendanceData {
public:
    explicit AttendanceStore(db::Database& db, QString attendance = kAttendanceContainer,
                             QString personnel = kPersonnelContainer)
        : db_(db), attendance_(std::move(attendance)), personnel_(std::move(personnel))
    {
    }

    std::vector<personnel::EmployeeRecord> employees() override;
    std::vector<shifts::ShiftRecord> shifts() override;
    std::vector<shifts::ScheduleRow> scheduleRows() override;
    std::vector<shifts::RestDate> restDates() override;
    std::vector<TemporaryCard> temporaryCards() override;
    std::vector<StoredPunch> storedPunches(const QDate& from, const QDate& to) override;
    std::optional<BatchHeader> batchImportedAs(const QString& key) override;

    // The reads of one edited line, each one query of the few rows it needs, in entry order: the
    // employees stored under a number, that employee's schedule rows (of every document and date)
    // and the rest dates of one day. Read afresh for each line, so a schedule saved meanwhile counts.
    // The schedule rows carry their row ids, so a change of one goes by its id.
    std::vector<personnel::EmployeeRecord> employeesNumbered(const QString& salesno);
    std::vector<shifts::ScheduleRow> scheduleRowsOf(const QString& salesno);
    // That employee's rows of one day only (a valid date), for a change of a few days' rows.
    std::vector<shifts::ScheduleRow> scheduleRowsOf(const QString& salesno, const QDate& day);
    std::vector<shifts::RestDate> restDatesOn(const QDate& day);
    // The employees and the temporary-card lines holding one card, in entry order: a punch at a
    // terminal resolves its card over these few rows, so a card given out today counts.
    std::vector<personnel::EmployeeRecord> employeesWithCard(const QString& card);
    std::vector<TemporaryCard> temporaryCardsOf(const QString& card);

    // The schedule rows of the employees numbered from `first` to `last` (Big5 order, both included,
    // each cut to the number's width), and only of the days from `from` to `to` when a period is
    // given: one query, in entry order.
    std::vector<shifts::ScheduleRow> scheduleRowsBetween(const QString& first, const QString& last,
                                                         const std::optional<std::pair<QDate, QDate>>& period);

    // The message of the first failed read in the database's words (Chinese); blank when none.
    QString readFailure() const override;
    const std::optional<db::Error>& failure() const { return failure_; }

private:
    // The listed fields of a table, in entry order.
    db::Select select(const QString& container, const char* table, const QStringList& fields) const;
    template <typename Record, typename ReadRow>
    std::vector<Record> read(const db::Select& select, ReadRow readRow);
    void fail(const db::Error& e);

    db::Database& db_;
    QString attendance_;
    QString personnel_;
    std::optional<db::Error> failure_;
};

} // namespace deruriro::punches
