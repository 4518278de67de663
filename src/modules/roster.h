// The scheduling wizard's roster: a month of stored schedule rows as one row per employee and one
// cell per day, with the rows behind the cells (the detail rows, each keeping the stored row it came
// from) and a snapshot of them as the last load left them. Nothing here writes the database; a cell
// holds at most five Big5 bytes, and every redraw reports exactly the cells whose text it changed.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"
#include "platform/db/row_set.h"
#include "shifts/schedule_records.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <array>
#include <vector>

namespace deruriro::core {
class Settings;
}

namespace deruriro::modules {

inline constexpr int kRosterDays = 31;
inline constexpr int kRosterCellWidth = 5; // day1 .. day31, C(5)

// What the roster reads of the settings when it is made.
struct RosterSettings {
    bool restMarksShown = false;    // 2:43 not '0': rest days come from the rows' rest flag
    bool timesFromSchedule = false; // 2:42 '1': the rows' own times
    QString restMarker;             // trimmed; blank adds nothing
    QString leaveMarker;
    core::DateFormat dateFormat = core::DateFormat::TaiwanYear;
};
RosterSettings rosterSettings(const core::Settings& settings);

// A typed list of keys: split at commas, each item trimmed, blanks dropped. A key belongs to it when
// its trimmed value equals an item, so "A1,B2" holds neither "1" nor "A".
QStringList listItems(const QString& list);
bool inList(const QStringList& items, QStringView key);

// What a load or the browse reads from the screen; the year is the Western year.
struct RosterChoice {
    int year = 0;
    int month = 0;
    QString rangeFrom, rangeTo; // used only without an employee list
    QString employees;          // keys joined by commas
    QString departments;
};

struct RosterRow {
    QString salesno;
    std::array<QString, kRosterDays> cells; // day 1 at 0
};

struct RosterCell {
    int row = 0; // in rows()
    int day = 1; // 1 .. 31
    friend bool operator==(const RosterCell&, const RosterCell&) = default;
};

class Roster {
public:
    // The loaded month starts as today's.
    Roster(db::Database& db, RosterSettings settings, const QDate& today);

    // Replaces the roster, the detail rows and the snapshot by the chosen month. Listed are the
    // active punching employees of the choice that have no schedule row at all or one in the month;
    // one whose every row lies in another month is not. On a failed read the roster is left empty.
    db::Status load(const RosterChoice& choice);

    int year() const { return year_; }
    int month() const { return month_; }
    int lastDay() const { return firstDay().daysInMonth(); }
    QDate firstDay() const { return QDate(year_, month_, 1); }
    // The date of a day of the loaded month; invalid outside it.
    QDate dateOf(int day) const;

    const std::vector<RosterRow>& rows() const { return rows_; }
    // The roster row of the key, -1 for none (and for a blank key).
    int rowOf(QStringView salesno) const;
    const QString& cell(int row, int day) const { return rows_.at(row).cells.at(day - 1); }

    // The rows behind the cells in the order they entered; operations and the detail window change
    // them. A row of an employee-day acted on is always its first.
    std::vector<shifts::ScheduleRow>& detail() { return detail_; }
    const std::vector<shifts::ScheduleRow>& detail() const { return detail_; }
    const std::vector<shifts::ScheduleRow>& snapshot() const { return snapshot_; }
    // The index in detail() of the first row of the employee and date; -1 for none.
    int firstDetailRow(QStringView salesno, const QDate& date) const;

    // The cell built anew from its first detail row and the day's leave line of that shift.
    db::Result<std::vector<RosterCell>> redrawCell(QStringView salesno, int day);
    // Every day of the loaded month of the employee's row; nothing for a blank or unlisted key.
    db::Result<std::vector<RosterCell>> redrawRow(QStringView salesno);
    // Every row.
    db::Result<std::vector<RosterCell>> redrawAll();

    // The employee leaves the roster with every detail row of his; the snapshot keeps his rows.
    void removeEmployee(QStringView salesno);
    // The employee's department in SALES as the last load read it; blank for one it did not read.
    QString departmentOf(QStringView salesno) const { return departments_.value(salesno.trimmed().toString()); }

    // A work table (salesno, deptno, salesname, day1 .. day31) that mirrors the roster: a load
    // writes it whole, a redraw only the cells it changed, so a grid over it repaints only those.
    void mirrorInto(db::RowSet* table) { table_ = table; }

    const RosterSettings& settings() const { return settings_; }
    // The settings as they stand now: every reader takes a position when it needs it.
    void setSettings(RosterSettings settings) { settings_ = std::move(settings); }

private:
    QString cellText(const QString& shift, bool rest, bool leave) const;
    bool setCell(int row, int day, const QString& text);
    void writeTable();

    db::Database& db_;
    RosterSettings settings_;
    int year_;
    int month_;
    std::vector<RosterRow> rows_;
    std::vector<shifts::ScheduleRow> detail_;
    std::vector<shifts::ScheduleRow> snapshot_;
    QHash<QString, QString> departments_;
    db::RowSet* table_ = nullptr;
};

} // namespace deruriro::modules
