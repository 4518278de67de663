// The calls are taken over by name: this executable's definitions come before the C library's for
// every library it loads. No header that declares them is included here.
#include "support/kill_points.h"
#include "support/crash_vfs.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <atomic>

namespace deruriro::testing {
namespace {

// Constant-initialised, so calls made while the program is still loading find it false and simply
// pass through. Atomic because the replaced calls can come from several threads.
std::atomic<bool> installed{false};

// Relaxed order is enough, as the flag guards no other data.
void point()
{
    if (installed.load(std::memory_order_relaxed))
        db::testing::countChange();
}

// Looks up the next definition after this executable's, normally the C library's. Calling the
// function by its plain name would return to the replacement and recurse without end. F must match
// the real signature, which the cast cannot check.
template <typename F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Only lets the calls be counted; the process dies from them only if armCrashAt has set a
// countdown.
void installLibcKillPoints() { installed = true; }

} // namespace deruriro::testing

using deruriro::testing::point;
using deruriro::testing::real;

extern "C" {

// The real function is looked up once, at the first call. The point comes before the forwarding,
// so at the fatal count nothing is written. The replacements below work the same way.
ssize_t write(int fd, const void* buf, size_t n)
{
    static const auto f = real<ssize_t (*)(int, const void*, size_t)>("write");
    point();
    return f(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at)
{
    static const auto f = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    point();
    return f(fd, buf, n, at);
}

// A separate symbol that code built for 64-bit file offsets calls directly; without it those
// writes would go uncounted.
ssize_t pwrite64(int fd, const void* buf, size_t n, off_t at)
{
    static const auto f = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    point();
    return f(fd, buf, n, at);
}

int ftruncate(int fd, off_t size)
{
    static const auto f = real<int (*)(int, off_t)>("ftruncate");
    point();
    return f(fd, size);
}

int ftruncate64(int fd, off_t size)
{
    static const auto f = real<int (*)(int, off_t)>("ftruncate64");
    point();
    return f(fd, size);
}

int fsync(int fd)
{
    static const auto f = real<int (*)(int)>("fsync");
    point();
    return f(fd);
}

int fdatasync(int fd)
{
    static const auto f = real<int (*)(int)>("fdatasync");
    point();
    return f(fd);
}

// Dying here leaves both names as they were before the move.
int rename(const char* from, const char* to)
{
    static const auto f = real<int (*)(const char*, const char*)>("rename");
    point();
    return f(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static const auto f = real<int (*)(int, const char*, int, const char*)>("renameat");
    point();
    return f(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    static const auto f = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    point();
    return f(fromDir, from, toDir, to, flags);
}

int unlink(const char* path)
{
    static const auto f = real<int (*)(const char*)>("unlink");
    point();
    return f(path);
}

int unlinkat(int dir, const char* path, int flags)
{
    static const auto f = real<int (*)(int, const char*, int)>("unlinkat");
    point();
    return f(dir, path, flags);
}

int rmdir(const char* path)
{
    static const auto f = real<int (*)(const char*)>("rmdir");
    point();
    return f(path);
}

int mkdir(const char* path, mode_t mode)
{
    static const auto f = real<int (*)(const char*, mode_t)>("mkdir");
    point();
    return f(path, mode);
}

// Permission changes count too, though no file content changes.
int chmod(const char* path, mode_t mode)
{
    static const auto f = real<int (*)(const char*, mode_t)>("chmod");
    point();
    return f(path, mode);
}

int fchmod(int fd, mode_t mode)
{
    static const auto f = real<int (*)(int, mode_t)>("fchmod");
    point();
    return f(fd, mode);
}

} // extern "C"
