/*
 * Starts the script engine as a child process joined to the host by a socket pair, and ends it
 * again. start() sets pid_, fd_ and channel_ together, and the three ways of ending clear them,
 * after which start() can launch a new engine. kill() ends the child at once; stop() closes the
 * socket and waits about a second before it kills; endReason() waits about two and turns the exit
 * status into words.
 */
#include "platform/script/engine_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace deruriro::script {
namespace {

constexpr auto kProgramName = "deruriro-script-runner";
// The engine's exit status when its memory passed the bound (see runner/main.cpp).
constexpr int kOutOfMemoryExit = 86;
// The descriptor the engine finds its end of the socket on.
constexpr int kEngineFd = 3;

} // namespace

EngineProcess::~EngineProcess()
{
    stop();
}

QString EngineProcess::programPath()
{
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kProgramName));
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    return QStringLiteral(DERURIRO_SCRIPT_RUNNER);
}

bool EngineProcess::start(QString* failure)
{
    if (running())
        return true;
    // fds[0] stays with the host, fds[1] goes to the engine. Close-on-exec keeps the host's end
    // out of the child, and the host closes its copy of fds[1] after the spawn; otherwise neither
    // side would see the socket end when the other goes.
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        *failure = u"the script engine cannot be started: %1"_qs.arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const QByteArray program = QFile::encodeName(programPath());
    const QByteArray socket = QByteArray::number(kEngineFd);
    const QByteArray parent = QByteArray::number(qint64(::getpid()));
    const QByteArray memory = QByteArray::number(kMemoryMegabytes);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("--socket"), const_cast<char*>(socket.constData()),
                    const_cast<char*>("--parent"), const_cast<char*>(parent.constData()), const_cast<char*>("--memory-mb"),
                    const_cast<char*>(memory.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so only the engine's end reaches it.
    posix_spawn_file_actions_adddup2(&actions, fds[1], kEngineFd);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, so `spawned` is what strerror
    // gets below.
    const int spawned = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        *failure = u"the script engine %1 cannot be started: %2"_qs
                       .arg(QString::fromLocal8Bit(program), QString::fromLocal8Bit(std::strerror(spawned)));
        return false;
    }
    pid_ = pid;
    fd_ = fds[0];
    channel_ = wire::Channel(fd_);
    return true;
}

void EngineProcess::reap(int* status)
{
    if (pid_ <= 0)
        return;
    int s = 0;
    // Blocks until the child ends, so callers send SIGKILL first; a wait broken by a signal is
    // taken up again.
    while (::waitpid(pid_, &s, 0) < 0 && errno == EINTR) {
    }
    if (status)
        *status = s;
    pid_ = -1;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    channel_ = wire::Channel();
}

void EngineProcess::kill()
{
    // The check matters: with a pid of -1 the call would signal every process the host may signal.
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
    reap(nullptr);
}

QString EngineProcess::endReason()
{
    if (pid_ <= 0)
        return u"the script engine is not running"_qs;
    // The socket closed: the process is at its end, or no longer to be trusted (it sent what
    // cannot be read), and then it is ended.
    int status = 0;
    bool ended = false;
    // 400 tries 5 ms apart, about two seconds; with WNOHANG waitpid returns 0 while the child
    // still runs.
    for (int i = 0; i < 400 && !ended; ++i) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        ended = done == pid_;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!ended) {
        kill();
        return u"the script engine stopped answering"_qs;
    }
    // waitpid has already collected the child, so the fields are cleared here rather than by
    // reap(), which would wait for it again.
    pid_ = -1;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    channel_ = wire::Channel();
    if (WIFEXITED(status) && WEXITSTATUS(status) == kOutOfMemoryExit)
        return u"the program used more than %1 MB of memory"_qs.arg(kMemoryMegabytes);
    if (WIFSIGNALED(status))
        return u"the script engine stopped (signal %1)"_qs.arg(WTERMSIG(status));
    return u"the script engine ended (status %1)"_qs.arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

void EngineProcess::stop()
{
    if (pid_ <= 0)
        return;
    ::close(fd_);
    // Cleared so that reap() below does not close the same descriptor twice.
    fd_ = -1;
    channel_ = wire::Channel();
    // It ends as soon as it reads the end of its socket; a process that does not is killed.
    for (int i = 0; i < 200; ++i) {
        int s = 0;
        const pid_t done = ::waitpid(pid_, &s, WNOHANG);
        // An error other than EINTR means there is no child left to wait for.
        if (done == pid_ || (done < 0 && errno != EINTR)) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid_, SIGKILL);
    reap(nullptr);
}

} // namespace deruriro::script
