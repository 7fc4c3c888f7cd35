/*
 * Runs a function in a forked child that reports progress as single bytes through a pipe, while
 * the parent can wait for a number of them and then kill the child.
 */
#include "Engine/Core/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace varnel {

ChildProcess::ChildProcess(const std::function<void(const Tick& tick)>& body) {
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("No pipe for a child process");
    _pid = ::fork();
    if (_pid < 0)
        throw std::runtime_error("Cannot fork a child process");
    if (_pid == 0) {
        ::close(ends[0]);
        const int out = ends[1];
        body([out] {
            const char tick = 1;
            if (::write(out, &tick, 1) != 1)
                ::_exit(1);
        });
        // Skips the parent's exit handlers and destructors, which belong to threads that do not exist here.
        ::_exit(0);
    }
    ::close(ends[1]);
    _ticks = ends[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    ::close(_ticks);
}

bool ChildProcess::WaitForTicks(int ticks) const {
    char tick = 0;
    // Blocks until a byte comes. The parent has closed its own writing end, so a child that ends
    // early gives end of file, and false, instead of an endless wait.
    for (int seen = 0; seen < ticks; ++seen)
        if (::read(_ticks, &tick, 1) != 1)
            return false;
    return true;
}

bool ChildProcess::Kill() {
    // A pid of -1 would make kill signal every process it may reach.
    if (_pid <= 0)
        return false;
    ::kill(_pid, SIGKILL);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    // False when the child had already ended by itself.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace varnel
