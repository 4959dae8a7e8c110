#pragma once

#include "bench/report.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The processor time an action costs the program and the database server together, which
// on a shared machine says more than the time waited: the server runs on this machine,
// and the kernel keeps each process's time on a processor to the nanosecond.
namespace bench {

// This process's time on a processor (every thread), in milliseconds.
inline double programCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The time on a processor of the server process `pid` (a connection's backend), in
// milliseconds: the first figure of /proc/<pid>/schedstat, in nanoseconds.
inline double serverCpuMs(long long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    if (!(stat >> ns))
        throw std::runtime_error("cannot read the processor time of server process " +
                                 std::to_string(pid));
    return ns / 1e6;
}

// The median and 95th percentile of the processor time of the program and of the
// server process `serverPid` together, over `rounds` runs of `work(round)`, each after
// an untimed `prepare(round)`.
template <typename Prepare, typename Work>
Figures cpuRounds(int rounds, long long serverPid, Prepare prepare, Work work)
{
    std::vector<double> ms;
    for (int round = 0; round < rounds; ++round) {
        prepare(round);
        const double program = programCpuMs();
        const double server = serverCpuMs(serverPid);
        work(round);
        ms.push_back(programCpuMs() - program + serverCpuMs(serverPid) - server);
    }
    return figuresOf(std::move(ms));
}

} // namespace bench
