// The script host's engine process: started by the host with its end of a socket as a file
// descriptor, serving the host's calls until the host closes the socket. It ends itself at once when
// its memory passes its bound, and dies with the host.
#include "platform/script/runner/engine.h"
#include "platform/script/wire.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// What the host reads from the exit status: the program's memory passed its bound.
constexpr int kOutOfMemoryExit = 86;

long residentBytes()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

// A program that allocates without end is stopped before it takes the machine's memory: the engine
// offers no bound of its own, and a builtin that fills a huge array never looks at an interrupt.
void watchMemory(long limit)
{
    std::thread([limit] {
        for (;;) {
            if (residentBytes() > limit)
                std::_Exit(kOutOfMemoryExit);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }).detach();
}

int argument(int argc, char** argv, const char* name, int otherwise)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return otherwise;
}

} // namespace

int main(int argc, char** argv)
{
    const int fd = argument(argc, argv, "--socket", -1);
    const int parent = argument(argc, argv, "--parent", -1);
    const int memoryMegabytes = argument(argc, argv, "--memory-mb", 512);
    if (fd < 0)
        return 2;
    // Dies with the host, even when the host is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (parent > 0 && ::getppid() != parent)
        return 0;
    QCoreApplication app(argc, argv);
    deruriro::script::wire::Channel channel(fd);
    deruriro::script::runner::Engine engine(channel);
    watchMemory(residentBytes() + long(memoryMegabytes) * 1024 * 1024);
    engine.serve();
    return 0;
}
