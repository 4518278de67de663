// The stored lines of a period that the runs over recorded attendance read (the payroll settlement,
// the attendance reports): attendance lines (DAYITEM) with their row ids, leave lines (SRITEM) and
// outside-work lines (OUTSITEM) each with the approval of the first document stored under its
// number, and the approved overtime lines (OVERITEM). One bound query per table, rows in entry
// order; the first failed read is kept for the run, and the rows read are then incomplete.
#pragma once
#include "platform/db/database.h"
#include "punches/batch_store.h"
#include "punches/punch_records.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::punches {

// An attendance line with the row id it is stored under.
struct PeriodLine : AttendanceLine {
    qint64 rowId = 0;
};

// A leave line; `approved` is its document's (SREST) flag.
struct LeaveLine {
    qint64 rowId = 0;
    QString srno;
    double line_no = 0;
    QString salesno;
    QDate tradedate;
    QString worktype;
    QString srtype;
    double srday = 0;
    int clsmark = 0;
    bool approved = false;
    QString sttime{}, endtime{};
    QString srnote{};
};

// An outside-work line; `approved` is its document's (OUTSIDE) flag.
struct OutsideLine {
    QString outsno;
    QString salesno;
    QDate outdate;
    double srday = 0;
    bool approved = false;
    double line_no = 0;
    QString sttime{}, endtime{};
    QString srnote{};
    QString worktype{};
};

// An approved overtime line; `hours` is its `srday`.
struct OvertimeLine {
    QString srno;
    QString salesno;
    QDate tradedate;
    double hours = 0;
};

// The days from `from` to `to`, both included, and, when given, only the employees whose number lies
// from `firstEmployee` to `lastEmployee` (Big5 order, both included, each cut to the number's width).
struct PeriodScope {
    QDate from, to;
    std::optional<std::pair<QString, QString>> employees;
};

class PeriodData {
public:
    virtual ~PeriodData() = default;
    virtual std::vector<PeriodLine> dayLines(const PeriodScope& scope) = 0;
    virtual std::vector<LeaveLine> leaveLines(const PeriodScope& scope) = 0;
    virtual std::vector<OutsideLine> outsideLines(const PeriodScope& scope) = 0;
    virtual std::vector<OvertimeLine> approvedOvertimeLines(const PeriodScope& scope) = 0;
    // What made a read fail, blank when none did.
    virtual QString readFailure() const { return {}; }
};

class PeriodStore final : public PeriodData {
public:
    explicit PeriodStore(db::Database& db, QString attendance = kAttendanceContainer)
        : db_(db), attendance_(std::move(attendance))
    {
    }

    std::vector<PeriodLine> dayLines(const PeriodScope& scope) override;
    std::vector<LeaveLine> leaveLines(const PeriodScope& scope) override;
    std::vector<OutsideLine> outsideLines(const PeriodScope& scope) override;
    std::vector<OvertimeLine> approvedOvertimeLines(const PeriodScope& scope) override;

    // The first failed read in the database's words (Chinese); blank when none failed.
    QString readFailure() const override;
    const std::optional<db::Error>& failure() const { return failure_; }

private:
    void fail(const db::Error& e);
    // The approval flag of the first header stored under each number of a document table.
    QHash<QString, bool> approvals(const char* headers, const char* key);

    db::Database& db_;
    QString attendance_;
    std::optional<db::Error> failure_;
};

// A failure of the data layer as a run reports it: its words, and the detail when they lack it.
QString readFailureText(const db::Error& e);

} // namespace deruriro::punches
