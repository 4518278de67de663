// Which payroll field a leave line's days go to, by its leave name: the eight fixed kinds, comp
// leave, then the six custom names of the settings, the first matching row deciding. Names compare
// trimmed; a custom row with a blank name matches nothing, and its switch is never read. Shared by
// the day settlement and the leave-only transfer.
#pragma once
#include "core/leave_types.h"
#include "payroll_transfer/payroll_day.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace deruriro::payroll_transfer {

// In the order the map tries them.
enum class LeaveKind : std::uint8_t {
    Sick,       // 病假 sday
    Personal,   // 事假 eday
    Funeral,    // 喪假 dday
    WorkInjury, // 公傷假 hday
    Official,   // 公假 fday
    Annual,     // 特休 spday
    Marriage,   // 婚假 maday
    Maternity,  // 產假 pday
    CompLeave,  // 補休 dother1 or dother2, by 1:318
    Custom1,    // ud1day .. ud6day
    Custom2,
    Custom3,
    Custom4,
    Custom5,
    Custom6,
};
inline constexpr int kLeaveKindCount = 15;

class LeaveKindMap {
public:
    explicit LeaveKindMap(const core::CustomLeaveTypes& custom = {});

    // nullopt: the name matches no row, and its days are counted nowhere.
    std::optional<LeaveKind> kindOf(QStringView srtype) const;

private:
    std::array<QString, 6> custom_; // trimmed
};

// Days per kind, summed on their written decimals.
class LeaveDays {
public:
    void add(LeaveKind kind, double days);
    double of(LeaveKind kind) const { return days_[size_t(kind)]; }
    // L: every kind together.
    double total() const;

    // Writes each kind's days into its field of the row, comp leave into `compLeave`.
    void writeTo(PayrollDay& day, OtherField compLeave) const;

private:
    std::array<double, kLeaveKindCount> days_{};
};

} // namespace deruriro::payroll_transfer
