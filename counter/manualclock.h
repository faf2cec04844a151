#pragma once

#include "timer.h"

#include <cstdint>
#include <vector>

class ManualTimer;

// Virtual time, in milliseconds, for tests and for replaying counts without
// waiting (the screenshot). Timers made from it tick only
// inside advance()/advanceTo(), at exactly their due times, in time order.
// Rule for ticks due at the same instant: they fire in the order in which
// their waits began (a restart, or the previous tick of a periodic timer);
// so a period timer armed at the start of a count fires before an event
// timer re-armed later for the same instant. A handler may re-arm, enable or
// disable any timer during a tick; the next tick is chosen afterwards.
// elapse() lets time pass inside a handler (a blocking click) without firing
// anything: ticks that fall due meanwhile fire late, at the end of the wait,
// and a late periodic timer does not catch up but keeps its phase, as the
// program's kernel timer does: its next tick is the first due time of its
// grid (start + k * period) after the instant the late tick fired.
class ManualClock {
public:
    ManualClock() = default;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    std::uint64_t now() const noexcept { return m_now; }

    // Fires every tick due up to now() + ms, then sets now() there.
    void advance(std::uint64_t ms) { advanceTo(m_now + ms); }
    void advanceTo(std::uint64_t t);
    // Time passes without firing: for a handler that blocks.
    void elapse(std::uint64_t ms) noexcept { m_now += ms; }
    // Moves time to the next due tick and fires it; false when none is due.
    bool step();

private:
    friend class ManualTimer;
    ManualTimer* earliest() const;

    std::uint64_t m_now = 0;
    std::uint64_t m_sequence = 0;
    std::vector<ManualTimer*> m_timers;
};

class ManualTimer : public Timer {
public:
    explicit ManualTimer(ManualClock& clock);
    ~ManualTimer() override;

    bool running() const noexcept { return m_running; }
    std::uint64_t due() const noexcept { return m_due; }
    // Number of times the backend was (re)started: lets a test tell a kept
    // phase from a restart.
    int restarts() const noexcept { return m_restarts; }
    // Makes the next restart fail as a system out of timers would.
    void failNextStart() noexcept { m_failNext = true; }

protected:
    void restart(std::uint32_t ms) override;
    void stop() noexcept override { m_running = false; }

private:
    friend class ManualClock;
    void tick();

    ManualClock& m_clock;
    bool m_running = false;
    bool m_failNext = false;
    std::uint32_t m_period = 0;
    std::uint64_t m_due = 0;
    std::uint64_t m_order = 0;
    int m_restarts = 0;
};
