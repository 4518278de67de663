// The settings the approval chain and its notices read, taken in one place when a screen runs a
// load or a sign-off, so a change shows at the next one.
#pragma once
#include "platform/mail/mail_transport.h"
#include "shifts/shift_lookup.h"

#include <QChar>
#include <QString>

namespace deruriro::core {
class Settings;
}

namespace deruriro::approvals {

struct ApprovalOptions {
    QChar approverDefault = u'0'; // 5:160: '0' free, '1' the user's number locked, '2' editable
    bool passwordControl = false; // 1:40 '1'
    bool approvalModule = false;  // 5:2 '1'
    bool sendsNotices = false;    // 5:161 '1'
    QString user;                 // `_xnowuser`, the logged-in user's id
    mail::SmtpServer mailServer;  // the notices' server, its password sealed
};

ApprovalOptions approvalOptionsFrom(const core::Settings& settings);

// What the overtime application's line rules read, taken as the screen opens.
struct OvertimeOptions {
    int hourDecimals = 0;             // 1:274, 0 to 2
    shifts::ScheduleOptions schedule; // 1:257 chooses the scheduled row
};

OvertimeOptions overtimeOptionsFrom(const core::Settings& settings);

} // namespace deruriro::approvals
