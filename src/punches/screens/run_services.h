// What both import screens hand their run: the stores over the program's database, the counter,
// the message service, the launcher and the pause of the download wait.
#pragma once
#include "core/services.h"
#include "punches/attendance_store.h"
#include "punches/batch_numbering.h"
#include "punches/batch_store.h"
#include "punches/import_run.h"

namespace deruriro::punches {

// One run's stores: a store keeps the first failed read, so each run gets its own.
struct RunServices {
    RunServices(core::Services& s, Pause pause)
        : data(s.database), sink(s.database),
          services{data, sink, batchNumbering(s.database, s.messages), s.messages, s.launcher,
                   std::move(pause), s.environment.programFolder()}
    {
    }
    AttendanceStore data;
    BatchStore sink;
    ImportServices services;
};

} // namespace deruriro::punches
