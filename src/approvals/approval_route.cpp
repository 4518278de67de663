/*
 * Works out whose turn it is from a Route alone, with no database access. The load and the
 * sign-off both ask these functions, so they agree on what waiting means.
 */
#include "approvals/approval_route.h"

#include "platform/text/big5_width.h"

namespace deruriro::approvals {
namespace {

bool filled(const Route& route, int slot) { return !text::trimBlanks(route.approvers[size_t(slot - 1)]).isEmpty(); }
bool isSigned(const Route& route, int slot) { return route.dates[size_t(slot - 1)].isValid(); }

} // namespace

int decidingSlot(const Route& route, const QString& approver)
{
    const QString wanted = text::trimBlanks(approver);
    if (wanted.isEmpty())
        return 0;
    for (int k = 1; k <= kSlots; ++k)
        if (filled(route, k) && text::trimBlanks(route.approvers[size_t(k - 1)]) == wanted)
            return k;
    return 0;
}

int waitingSlot(const Route& route, const QString& approver)
{
    const int k = decidingSlot(route, approver);
    if (k == 0 || isSigned(route, k))
        return 0;
    // With A, B and C in slots 1 to 3 and only A signed, B gets 2 and C gets 0.
    if (k > 1 && !isSigned(route, k - 1))
        return 0;
    return k;
}

int nextSlot(const Route& route, int slot)
{
    // The upper bound is tested before `filled`, which would otherwise read past the array for
    // slot 5.
    if (slot < 1 || slot >= kSlots || !filled(route, slot + 1))
        return 0;
    return slot + 1;
}

} // namespace deruriro::approvals
