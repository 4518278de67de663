#include "shifts/shift_timeline.h"

#include "core/clock_time.h"

namespace deruriro::shifts {
namespace {

constexpr int kMinutesPerDay = 1440;

} // namespace

ShiftTimeline::ShiftTimeline(const ShiftRecord& shift, const DayTimes& times)
    : crossesMidnight_(shift.dayout == 1)
{
    if (crossesMidnight_)
        cutoffClock_ = core::minuteOfDay(shift.lasttime).value_or(kNoTime);
    byCutoff_ = cutoffClock_ != kNoTime;
    cutoff_ = punch(shift.lasttime);
    start_ = punch(times.start);
    end_ = workingDayTime(times.end);
    restFrom_ = workingDayTime(shift.lbtime);
    restTo_ = workingDayTime(shift.letime);
    // The overtime window is judged against the cut-off alone, as the day's punches are.
    overtimeIn_ = punch(times.overtimeIn);
    overtimeOut_ = punch(times.overtimeOut);
}

int ShiftTimeline::punch(const QString& time) const
{
    const std::optional<int> clock = core::minuteOfDay(time);
    if (!clock)
        return kNoTime;
    if (byCutoff_ && *clock <= cutoffClock_)
        return *clock + kMinutesPerDay;
    return *clock;
}

// A cut-off inside the working day would put its end (or its rest) before its start.
int ShiftTimeline::workingDayTime(const QString& time) const
{
    const int at = punch(time);
    if (byCutoff_ && at != kNoTime && start_ != kNoTime && at < start_)
        return at + kMinutesPerDay;
    return at;
}

int ShiftTimeline::minutes(int from, int to) const
{
    if (from == kNoTime || to == kNoTime)
        return 0;
    const int length = to - from;
    if (crossesMidnight_ && !byCutoff_ && length < 0)
        return length + kMinutesPerDay;
    return length;
}

} // namespace deruriro::shifts
