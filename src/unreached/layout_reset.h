// `allrptset`'s walk over the report layouts of rpt/: each numbered in the status line as it is
// taken, in folder order. A layout here keeps its page set-up as part of its design and no printer
// (the run's report printer is chosen as it prints), so there is nothing to clear: every layout stays
// byte for byte as it was. A layout the loader refuses is named and passed over; a folder without
// layouts still ends with "重置已完成".
#pragma once
#include "core/message_service.h"

#include <QString>
#include <QStringList>

namespace deruriro::unreached {

struct LayoutResetOutcome {
    int walked = 0;
    QStringList refused; // file names, each said in a message of its own
};

LayoutResetOutcome resetLayouts(core::MessageService& messages, const QString& layoutFolder);

} // namespace deruriro::unreached
