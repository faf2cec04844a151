#pragma once

#include <cstdint>
#include <ctime>

// The monotonic clock in nanoseconds, shared by the timer and the click,
// which both wait for instants on it.
inline std::int64_t monotonicNowNs() noexcept
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

inline timespec toTimespec(std::int64_t ns) noexcept
{
    timespec t{};
    t.tv_sec = static_cast<time_t>(ns / 1000000000);
    t.tv_nsec = static_cast<long>(ns % 1000000000);
    return t;
}
