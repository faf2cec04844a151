#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// What the benchmarks share to read their runs.

// A kB field of a /proc/…/status file (VmHWM, VmRSS); -1 when missing.
inline long champStatus(const char* chemin, const char* nom)
{
    FILE* f = std::fopen(chemin, "r");
    if (!f)
        return -1;
    char ligne[256];
    long v = -1;
    const std::size_t n = std::strlen(nom);
    while (std::fgets(ligne, sizeof ligne, f))
        if (!std::strncmp(ligne, nom, n) && ligne[n] == ':') {
            v = std::strtol(ligne + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return v;
}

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
