#include "graine.h"

#include <utility>

SeedClock grainesComptages(std::function<std::uint32_t()> base)
{
    return [base = std::move(base), k = std::uint32_t{0}]() mutable { return graineComptage(base(), ++k); };
}

SeedClock grainesFixes(std::uint32_t g)
{
    return grainesComptages([g] { return g; });
}
