#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

// A millisecond timer as the counter needs it: an interval and an enabled
// flag. While enabled with a non-zero interval it ticks repeatedly, once per
// interval. The contract below is enforced here, once, so every backend
// (the Qt adapter, the tests' manual clock) behaves the same:
//  - a new interval while enabled restarts the wait from that moment;
//  - setting the current interval again changes nothing (the phase is kept);
//  - enabling an enabled timer or disabling a disabled one changes nothing;
//  - an interval of 0 never ticks, even when enabled;
//  - a tick never comes before it is due: the first one interval after the
//    wait began, each next one interval after the previous due time;
//  - a tick may come late (a busy event loop, a handler that blocks). A late
//    tick is one tick however many due times it covers: missed ticks are not
//    caught up, and the phase is kept, so the next tick is due at the first
//    time of the same grid (start + k * interval) after the late one.
// Backends implement only restart() and stop() and call fire() on each tick;
// the timing rules are theirs to keep.
class Timer {
public:
    using Handler = std::function<void()>;

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    virtual ~Timer() = default;

    std::uint32_t interval() const noexcept { return m_interval; }
    bool enabled() const noexcept { return m_enabled; }

    // Throws TimerError when the backend cannot start the timer; the timer
    // is then left disabled and stopped.
    void setInterval(std::uint32_t ms);
    void setEnabled(bool on);

    // Called on the event loop's thread on every tick.
    void setOnTick(Handler handler) { m_onTick = std::move(handler); }
    const Handler& onTick() const noexcept { return m_onTick; }

protected:
    // Begin waiting `ms` (> 0) from now, then tick every `ms`. Replaces any
    // wait in progress. Throws TimerError when no timer can be had.
    virtual void restart(std::uint32_t ms) = 0;
    // Cancel any wait in progress. Stopping a stopped backend is harmless.
    virtual void stop() noexcept = 0;

    // Backends call this when a tick is due; ignored when disabled.
    void fire();

private:
    void update();

    std::uint32_t m_interval = 1000;
    bool m_enabled = false;
    Handler m_onTick;
};

// Raised when the system will not give the program a timer.
class TimerError : public std::runtime_error {
public:
    TimerError() : std::runtime_error("Pas assez de timers disponibles") {}
};
