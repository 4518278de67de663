// A launcher that runs nothing: it records what it was asked to start or run and answers as told.
#pragma once
#include "platform/os/launcher.h"

#include <vector>

namespace deruriro::testing {

class RecordingLauncher : public os::Launcher {
public:
    os::LaunchResult runAndWait(const os::LaunchRequest& request) override
    {
        waited.push_back(request);
        return runAnswer;
    }
    os::LaunchResult start(const os::LaunchRequest& request) override
    {
        started.push_back(request);
        return startAnswer;
    }

    std::vector<os::LaunchRequest> waited;
    std::vector<os::LaunchRequest> started;
    os::LaunchResult runAnswer{os::LaunchStatus::Finished, 0, {}};
    os::LaunchResult startAnswer{os::LaunchStatus::Started, -1, {}};
};

} // namespace deruriro::testing
