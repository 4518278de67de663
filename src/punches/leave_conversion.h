// Leave and outside-work hours on punch lines: the end of the stretch worked out against the
// employee's shift while a line is edited, and at the save the lines not yet converted turned into
// new leave (SREST/SRITEM) and outside-work (OUTSIDE/OUTSITEM) documents linked back to the lines.
// Nothing here writes a table: the screen appends the rows and saves them with the punch document.
#pragma once
#include "core/leave_document.h"
#include "platform/db/database.h"
#include "punches/punch_document.h"
#include "shifts/shift_lookup.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace deruriro::core {
class Settings;
}

namespace deruriro::punches {

inline const QString kBadPunchTimeMessage = QStringLiteral("S時間格式不合請確認(2400)");

// The cell of a punch line just left.
enum class HoursCell { Leave, Outside };

struct EndTimeVerdict {
    enum Kind { Keep, Clear, Set, BadTime };
    Kind kind = Keep;
    QString outtime; // with Set
};

// The end time of the line after `hours` were left in `cell`. The shift is the employee's of the
// punch date as `calendar` answers it, always with the shift's own times.
EndTimeVerdict punchEndTime(const PunchDocumentLine& line, HoursCell cell, double hours,
                            const shifts::ShiftCalendar& calendar);

// The shift that answers for a group, found by the caller: its code and day hours.
struct GroupShift {
    QString worktype;
    double worktime = 0;
};

enum class DocumentKind { Leave, Outside };

// The approvers 1 to 5 of a document's route (employee numbers); blank = no step.
using ApprovalRoute = std::array<QString, 5>;

struct ConversionServices {
    // The employee's shift on the date; nullopt without one.
    std::function<std::optional<GroupShift>(const QString& salesno, const QDate& date)> shiftOf;
    std::function<QString(const QString& salesno)> departmentOf;
    // A new number from the kind's counter (taken, never given back).
    std::function<db::Result<QString>(DocumentKind)> takeNumber;
    // The route a new document of the kind takes: the one of the user who saves the punch document,
    // as a document typed on its own screen would. Asked once per kind, when one is made.
    std::function<db::Result<ApprovalRoute>(DocumentKind)> routeOf;
    int dayDecimals = 0;                  // 1:273
    bool outsideHeaderEmployee = false;   // 3:45 other than '0'
};

// A line's number, employee and type are its header's (core/leave_document.h), stamped as it is written.
struct LeaveItem {
    QString sttime, endtime, worktype;
    double line_no = 0, srhour = 0, srday = 0;
    QDate tradedate;
};
struct LeaveDocument {
    QString srno, salesno, deptno, srtype;
    QDate datadate;
    // srtday, srbdate, sredate: what a leave header keeps of its lines (core/leave_document.h).
    double srtday = 0;
    QDate srbdate, sredate;
    ApprovalRoute route; // rsalesno1 .. rsalesno5
    std::vector<LeaveItem> items;
};
struct OutsideItem {
    QString salesno, sttime, endtime, worktype;
    double line_no = 0, oshour = 0, srday = 0;
    QDate outdate;
};
struct OutsideDocument {
    QString outsno, salesno;
    QDate datadate;
    ApprovalRoute route; // osalesno1 .. osalesno5
    std::vector<OutsideItem> items;
};
// A link to write on the punch line at `line` (its index among the document's lines).
struct PunchLink {
    int line = 0;
    DocumentKind kind = DocumentKind::Leave;
    QString number;
};

struct ConversionPlan {
    std::vector<LeaveDocument> leave;
    std::vector<OutsideDocument> outside;
    std::vector<PunchLink> links;
    std::optional<db::Error> failure; // a number or a route could not be had: nothing is to be written
};

// The documents the save makes of `lines` (in stored order), with their numbers taken.
ConversionPlan planConversion(const std::vector<PunchDocumentLine>& lines, const ConversionServices& services);

// The hours as a fraction of the day hours, rounded half away from zero to `decimals`.
double dayFraction(double hours, double dayHours, int decimals);

// What the conversion reads from the settings.
struct ConversionSettings {
    int dayDecimals = 0;        // 1:273, 0 to 5
    bool outsideHeaderEmployee = false; // 3:45 other than '0'
    shifts::ScheduleOptions schedule;
};
ConversionSettings conversionSettingsFrom(const core::Settings& settings);

// The document's lines as the line view holds them, in stored order; one line at its position.
std::vector<PunchDocumentLine> punchLinesOf(const db::RowSet& lines);
PunchDocumentLine punchLineAt(const db::RowSet& lines, int position);

// The plan's rows appended to the four document tables and its links written on the punch lines.
void applyConversion(const ConversionPlan& plan, db::RowSet& lines, db::RowSet& srest, db::RowSet& sritem,
                     db::RowSet& outside, db::RowSet& outsitem);

} // namespace deruriro::punches
