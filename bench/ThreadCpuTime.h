#pragma once

#include <QtGlobal>
#include <ctime>

// CPU time the calling thread has used, in nanoseconds: on a shared machine it counts the
// work alone, where the wall clock also counts the time other processes held the cores.
inline qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
