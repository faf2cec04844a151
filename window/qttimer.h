#pragma once

#include "monotonic.h"
#include "timer.h"

#include <QObject>

class QSocketNotifier;

// The counter's timer on the Qt event loop: a kernel timer (timerfd)
// watched by the event loop. Qt's own timers round every wait up to the
// millisecond, which at a 10 ms coefficient loses about 2 % of the
// disintegrations. Each wait is armed a little early, by a running estimate
// of how late the loop wakes (waits of 50 ms or more, 2 ms early); a
// wake-up that comes early by more than a short sleep's own lateness arms
// once more, nearer the due time, and the last tens of microseconds are
// waited out busily, so that a tick is never early and seldom more than a
// few microseconds late. Each tick arms the next one on the grid of the
// current interval, skipping the due times a busy loop has missed (Timer's
// rules).
class QtTimer : public QObject, public Timer {
    Q_OBJECT
public:
    explicit QtTimer(QObject* parent = nullptr);
    ~QtTimer() override;

    // Whether the kernel timer is armed: a disabled timer must cost no
    // wake-up.
    bool enAttente() const noexcept;

    // What the precision has cost since construction, for the benchmarks:
    // the time spent in busy waits, the second armings after an early
    // wake-up, and the ticks.
    std::int64_t attenteActiveNs() const noexcept { return m_attenteActive; }
    std::uint64_t secondesArmees() const noexcept { return m_secondes; }
    std::uint64_t ticks() const noexcept { return m_ticks; }

protected:
    void restart(std::uint32_t ms) override;
    void stop() noexcept override;

private:
    void expiration();
    // Arms the kernel timer once, at `ns` on CLOCK_MONOTONIC.
    bool arme(std::int64_t ns) noexcept;
    // Arms the first wait for m_due.
    bool armeProchain() noexcept;

    // Which wait for m_due is armed: kLoin ahead (long waits), the first
    // one, or the second, short one after an early wake-up.
    enum class Etape { Loin, Premiere, Seconde };

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::int64_t m_period = 0;               // ns
    std::int64_t m_due = 0;                  // when the next tick is due, ns on CLOCK_MONOTONIC
    Avance m_lead{Avance::kDepart};          // how early the first wait is armed
    Avance m_leadCourt;                      // the same for the second, short one
    std::uint64_t m_armements = 0;           // restarts and stops, to tell whether a handler made one
    Etape m_etape = Etape::Premiere;
    std::int64_t m_attenteActive = 0;
    std::uint64_t m_secondes = 0;
    std::uint64_t m_ticks = 0;
};
