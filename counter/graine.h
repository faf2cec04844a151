#pragma once

#include "compteur.h"

#include <cstdint>
#include <functional>

// Seeds. The counter's congruential generator turns close seeds (consecutive
// --graine values, clock readings a few hundred nanoseconds apart) into
// related sequences, so every seed the program uses goes through this mix
// first. The rule is public, so that anyone can replay a class data set:
//   count k (from 1) of a series based at B takes fmix32(B + (k - 1) * 0x9E3779B9),
//   fmix32(h): h ^= h >> 16; h *= 0x85EBCA6B; h ^= h >> 13; h *= 0xC2B2AE35; h ^= h >> 16
// all modulo 2^32.
constexpr std::uint32_t fmix32(std::uint32_t h) noexcept
{
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

inline constexpr std::uint32_t kPasGraine = 0x9E3779B9u; // 2^32 / golden ratio: spreads k apart

// The seed of count `k` (from 1) of a series based at `base`.
constexpr std::uint32_t graineComptage(std::uint32_t base, std::uint32_t k) noexcept
{
    return fmix32(base + (k - 1) * kPasGraine);
}

// Hands count k (its k-th call, from 1) the seed graineComptage(base(), k):
// `base` is a constant for --graine, the clock for everything else.
SeedClock grainesComptages(std::function<std::uint32_t()> base);

// The seed base G for --graine G.
SeedClock grainesFixes(std::uint32_t g);
