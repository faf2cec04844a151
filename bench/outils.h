#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <vector>

// What the benchmarks share to read their runs.

// The process's processor time so far, all threads, in ms.
inline double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The value at quantile q (0 to 1) of v, the nearest rank; 0 when empty.
inline double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

inline double median(const std::vector<double>& v) { return quantile(v, 0.5); }
