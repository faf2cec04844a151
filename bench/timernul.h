#pragma once

#include "timer.h"

// A timer that never ticks: for replaying a count's draws offline.
class NullTimer : public Timer {
protected:
    void restart(std::uint32_t) override {}
    void stop() noexcept override {}
};
