/*
 * Decides from the settings and the approved flag how the approval block behaves, and copies a
 * route into a new header. Settings are read once into switches, from which the inputs and the
 * edit refusal follow without further lookups. The field names are built once and shared by
 * reference.
 */
#include "absence/approval_block_rules.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::absence {

const ApprovalFields& leaveApprovalFields()
{
    static const ApprovalFields fields{u"rsalesno"_qs, u"rsdate"_qs, u"sender"_qs, u"chkmk"_qs, u"chkdate"_qs};
    return fields;
}

const ApprovalFields& outsideApprovalFields()
{
    static const ApprovalFields fields{u"osalesno"_qs, u"osdate"_qs, u"sender"_qs, u"chkmk"_qs, u"chkdate"_qs};
    return fields;
}

// The two marks are on only when they hold exactly '1'; any other character counts as off.
ApprovalSwitches approvalSwitchesFrom(const core::Settings& settings)
{
    ApprovalSwitches s;
    s.module = settings.character(core::Mark::ApprovalModule) == u'1';
    s.passwordControl = settings.character(core::Mark::PasswordControl) == u'1';
    s.mayEditApprovals = settings.number(u"_xsmmark") == 1;
    return s;
}

ApprovalInputs approvalInputs(const ApprovalSwitches& switches)
{
    ApprovalInputs in;
    if (!switches.module)
        return in;
    in.shown = true;
    if (switches.passwordControl) {
        // Under password control the four inputs open or close together with the user's right;
        // approvalDate stays false on both paths.
        in.approvers = in.approverDates = in.finalApprover = in.approvedFlag = switches.mayEditApprovals;
    } else {
        // Without a login nobody owns a route: only the final approver is typed.
        in.finalApprover = true;
    }
    return in;
}

std::optional<core::Message> approvedEditRefusal(double approved, const ApprovalSwitches& switches)
{
    // Both conditions must hold: a flag of 1 with the right to edit passes, and so does a flag of
    // 0 without it.
    if (approvedStampShown(approved) && !switches.mayEditApprovals)
        return core::Message{core::MessageKind::Information,
                             QCoreApplication::translate("absence::approval_block_rules", "無修改已審核單據之權限")};
    return std::nullopt;
}

bool approvedStampShown(double approved) { return approved == 1; }

db::Status copyRoute(db::RowSet& header, const ApprovalFields& fields, const shell::SignOffRoute& route)
{
    // Slots count from 1 and the route from 0, so route[0] goes to slotPrefix + "1". A failed
    // write stops the copy and leaves the earlier slots written.
    for (int k = 1; k <= kApproverSlots; ++k) {
        const QString& approver = route[size_t(k - 1)];
        if (text::trimBlanks(approver).isEmpty())
            continue;
        if (db::Status s = header.setValue(fields.slot(k), db::Value::character(approver)); !s)
            return s;
    }
    return {};
}

} // namespace deruriro::absence
