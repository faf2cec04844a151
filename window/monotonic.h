#pragma once

#include <algorithm>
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

// How early to arm a wait so that the wake-up comes before the instant
// wanted, the rest being waited out busily: learned from the wake-ups
// themselves, a step down after an early one and three up after a late one,
// it settles where three wake-ups in four are early. A quantile, unlike a
// mean, is not pulled up for long by a busy moment's late wake-ups.
class Avance {
public:
    explicit constexpr Avance(std::int64_t ns, std::int64_t max = kMax) noexcept : m_ns(ns), m_max(max) {}
    constexpr std::int64_t ns() const noexcept { return m_ns; }
    constexpr void apprend(bool tot) noexcept
    {
        m_ns = std::clamp(m_ns + (tot ? -kPas : 3 * kPas), std::int64_t{0}, m_max);
    }

    static constexpr std::int64_t kPas = 4000;     // ns
    static constexpr std::int64_t kMax = 2000000;  // 2 ms: beyond that the loop is busy, not slow to wake
    static constexpr std::int64_t kDepart = 100000; // a common wake-up time, refined from the first ones

private:
    std::int64_t m_ns;
    std::int64_t m_max;
};
