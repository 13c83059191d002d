// Loaded into the built program with LD_PRELOAD by a benchmark, never linked into it: notes the
// moment each child program is started, with nothing of the program changed. In the program
// named "pellidor" whose environment names PELLIDOR_EXEC_PROBE_LOG, every execv/execve made in
// a child it forks is appended to that file as "TIME PATH" (CLOCK_MONOTONIC nanoseconds just
// before the exec, the program's path), one line each, written at once. LD_PRELOAD is taken
// out of the program's environment as it starts, so that its children run without the probe.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

using Exec = int (*)(const char*, char* const*, char* const*);
using ExecV = int (*)(const char*, char* const*);

int logFd = -1;
Exec realExecve = nullptr;
ExecV realExecv = nullptr;

// Written by hand: a forked child may not take the locks that stdio's formatting takes.
void note(const char* path) {
    if (logFd < 0 || !path)
        return;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long long ns =
        (unsigned long long)now.tv_sec * 1'000'000'000ULL + (unsigned long long)now.tv_nsec;
    char line[4200];
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + ns % 10);
        ns /= 10;
    } while (ns > 0);
    size_t length = 0;
    while (count > 0)
        line[length++] = digits[--count];
    line[length++] = ' ';
    const size_t pathLength = std::strlen(path);
    if (pathLength > sizeof line - length - 2)
        return;
    std::memcpy(line + length, path, pathLength);
    length += pathLength;
    line[length++] = '\n';
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(logFd, line, length);
    errno = saved;
}

__attribute__((constructor)) void startProbe() {
    const char* path = std::getenv("PELLIDOR_EXEC_PROBE_LOG");
    if (!path || !*path || std::strcmp(program_invocation_short_name, "pellidor") != 0)
        return;
    realExecve = reinterpret_cast<Exec>(::dlsym(RTLD_NEXT, "execve"));
    realExecv = reinterpret_cast<ExecV>(::dlsym(RTLD_NEXT, "execv"));
    logFd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ::unsetenv("LD_PRELOAD");
}

} // namespace

extern "C" int execve(const char* path, char* const argv[], char* const envp[]) {
    note(path);
    if (!realExecve)
        realExecve = reinterpret_cast<Exec>(::dlsym(RTLD_NEXT, "execve"));
    return realExecve(path, argv, envp);
}

extern "C" int execv(const char* path, char* const argv[]) {
    note(path);
    if (!realExecv)
        realExecv = reinterpret_cast<ExecV>(::dlsym(RTLD_NEXT, "execv"));
    return realExecv(path, argv);
}
