// "帶人才" on the employee screen: the applicant number asked through `getint`
// (applicant_number_dialog.h); the take then asks before it replaces previous-employment lines and
// copies the applicant into the screen's buffers.
#pragma once
#include "personnel/applicant_copy.h"
#include "personnel/screens/applicant_number_dialog.h"

#include <optional>

namespace deruriro::personnel {

// Runs `getint` over `parent`; nothing when it was cancelled or left blank.
std::optional<QString> askApplicantNumber(framework::ScreenHost& host, QWidget* parent);

// The whole press, on a screen that is adding or editing (otherwise nothing happens): true when the
// applicant was copied, so that the screen shows its grids afresh and puts the focus on the name.
bool takeApplicant(framework::StdScreen& screen, const EmployeeBuffers& into);

} // namespace deruriro::personnel
