// A document's route as the chain reads it: five approver slots, each with its sign-off date, and
// the rules that say for one approver which slot is his, whether the document waits for him and
// whether his signature ends the route. Numbers compare without leading and trailing blanks; a
// slot is filled when its number is not blank and signed when its date is filled.
#pragma once
#include "approvals/approval_kinds.h"

#include <QDate>
#include <QString>

#include <array>

namespace deruriro::approvals {

struct Route {
    std::array<QString, kSlots> approvers;
    std::array<QDate, kSlots> dates; // an invalid date: not signed
};

// Slots count from 1; 0 means none.
// The lowest filled slot holding the approver's number; 0 for a blank approver or one not on it.
int decidingSlot(const Route& route, const QString& approver);
// The approver's deciding slot while the document waits for him: that slot unsigned and, past the
// first, the slot before it signed (a blank slot before his is never signed). 0 otherwise.
int waitingSlot(const Route& route, const QString& approver);
// The slot asked after `slot`, or 0 when signing `slot` ends the route (slot 5, or a blank next).
int nextSlot(const Route& route, int slot);

} // namespace deruriro::approvals
