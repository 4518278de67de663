// The script host's engine process: started on first need with its end of a socket, killed at once
// when a run passes its time limit (so no program can catch its stop), and started afresh for the
// next run. The process bounds its own memory; when it ends, `endReason` says why in words.
// Internal to the script host.
#pragma once
#include "platform/script/wire.h"

#include <QString>

#include <sys/types.h>

namespace deruriro::script {

class EngineProcess {
public:
    // The engine's memory may grow this far past what it holds when it starts.
    static constexpr int kMemoryMegabytes = 512;

    EngineProcess() = default;
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    bool running() const { return pid_ > 0; }
    // Starts the process; false, with the reason, when it cannot be started.
    bool start(QString* failure);
    wire::Channel& channel() { return channel_; }
    // Ends it at once.
    void kill();
    // After its socket closed: waits for its end and says why it ended.
    QString endReason();
    // Closes the socket and lets the process end by itself.
    void stop();

    // The engine program: beside the running program, else where the build made it.
    static QString programPath();

private:
    void reap(int* status);

    pid_t pid_ = -1;
    int fd_ = -1;
    wire::Channel channel_;
};

} // namespace deruriro::script
