// One attendance day of a shift as a line of minutes from midnight of its date, so that its times
// compare and subtract as they lie, on either side of midnight. A same-day shift keeps the clock. On
// a cross-midnight shift a time at or before the cut-off lies on the next day, as the pairing takes
// such a punch into the day, and the end and the rest of the working day never lie before its start.
// A cross-midnight shift without a cut-off has nothing to place its times by: they keep the clock,
// and a length whose end reads earlier than its start runs to the next day. A blank time, or one
// that is no clock time, lies before every time.
#pragma once
#include "shifts/shift_lookup.h"
#include "shifts/shift_record.h"

#include <QString>

namespace deruriro::shifts {

class ShiftTimeline {
public:
    static constexpr int kNoTime = -1;

    // `times` are the day's start, end and overtime window (the shift's, or the schedule row's).
    ShiftTimeline(const ShiftRecord& shift, const DayTimes& times);

    // A punch of the attendance day.
    int punch(const QString& time) const;

    int start() const { return start_; }
    int end() const { return end_; }
    int restFrom() const { return restFrom_; }
    int restTo() const { return restTo_; }
    int overtimeIn() const { return overtimeIn_; }
    int overtimeOut() const { return overtimeOut_; }
    int cutoff() const { return cutoff_; }

    // Minutes from one placed time to another, negative when `to` lies before `from`; 0 when
    // either is no time.
    int minutes(int from, int to) const;

private:
    int workingDayTime(const QString& time) const;

    bool crossesMidnight_;
    int cutoffClock_ = kNoTime;
    bool byCutoff_ = false;
    int start_, end_, restFrom_, restTo_, overtimeIn_, overtimeOut_, cutoff_;
};

} // namespace deruriro::shifts
