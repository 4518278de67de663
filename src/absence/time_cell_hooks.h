// What leaving a start-time or end-time cell of a leave line does: the one rule both leave grids
// call, as two named variants. The leave document acts only while adding or editing, refuses an
// invalid time, counts the typed value against the other stored time and refreshes the document's
// total; the batch entry acts in any state on the stored row, only warns about an invalid time and
// keeps no total. The fraction itself is the same for both.
#pragma once
#include "absence/shift_day_fraction.h"
#include "core/messages.h"

#include <QString>
#include <optional>
#include <span>

namespace deruriro::absence {

// The fields of a leave line the hooks read and write.
struct LeaveLine {
    QString worktype; // the line's shift code
    QString sttime;
    QString endtime;
    double srday = 0;
    bool deleted = false; // deleted in the grid: not counted in the total
};

enum class TimeCell { Start, End };

enum class TimeCellHook {
    LeaveDocument, // runs before the typed value is stored; the cell stores it once accepted
    BatchEntry,    // runs after the value is stored: the hook stores it itself
};

struct TimeCellOutcome {
    bool accepted = true;        // false: the cell is not left (the leave document's refusal)
    core::Message message;       // shown with msgbox when it has a text
    bool daysWritten = false;    // the line's srday holds the new fraction
    std::optional<double> total; // the header's srtday, when the leave document refreshed it
};

// Leaving `cell` of lines[current] with the text `typed`. `pCondflag` is the screen's state (the
// leave document acts in 1 and 3 only). A blank time, a blank or unknown shift code and a divisor
// of 0 leave the days and the total as they are, without a message.
TimeCellOutcome timeCellLeft(TimeCellHook hook, std::span<LeaveLine> lines, std::size_t current, TimeCell cell,
                             const QString& typed, int pCondflag, const shifts::ShiftCalendar& shifts,
                             const FractionOptions& options);

} // namespace deruriro::absence
