#pragma once

#include <cstdint>

// The counter's congruential generator, the one recurrence every draw of the
// program goes through:
//   x <- 134775813 x + 1 (mod 2^32), and the uniform U = x / 2^32 in [0, 1)
// taken after the step. Its seed comes from the seed rule (graine.h).
constexpr std::uint32_t lcgSuivant(std::uint32_t x) noexcept
{
    return x * 134775813u + 1u;
}

class Lcg {
public:
    explicit constexpr Lcg(std::uint32_t graine) noexcept : m_x(graine) {}

    // Steps the state and returns it.
    constexpr std::uint32_t next() noexcept { return m_x = lcgSuivant(m_x); }
    // Steps the state and returns x / 2^32, exact in a double.
    constexpr double uniform() noexcept { return static_cast<double>(next()) * 0x1p-32; }

    constexpr std::uint32_t state() const noexcept { return m_x; }

private:
    std::uint32_t m_x;
};
