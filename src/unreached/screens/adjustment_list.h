// `looksalmv`, the browse list of personnel adjustments over rows its opener gathered: the
// adjustment number, the employee's code and name and the date of the change. It answers the first
// 10 characters of the chosen adjustment's number, or what it was handed when nothing is chosen.
#pragma once
#include "framework/screens/std_screen.h"
#include "platform/db/row_set.h"

namespace deruriro::unreached {

// `rows` must hold `tradeno`, `salesno`, `salesname` and `tradedate`, and outlive the list.
QString looksalmv(framework::ScreenHost& host, db::RowSet& rows, const QString& cSalesno, QWidget* parent);

} // namespace deruriro::unreached
