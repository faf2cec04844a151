#pragma once

#include "timer.h"

#include <QObject>

class QSocketNotifier;
class QTimer;

// The counter's timer on the Qt event loop. The default source is a kernel
// timer (timerfd) watched by the event loop: Qt's own timers round every
// wait up to the millisecond, which at a 10 ms coefficient loses about 2 %
// of the disintegrations. The kernel timer is also armed a little early, by
// a running estimate of how late the loop wakes up, so that ticks arrive on
// time on average instead of always late; a tick may therefore come a
// fraction of a millisecond early. A precise or coarse QTimer can be chosen
// instead (for comparison). QTimer restarts on every setInterval() or start(), even with
// the same value; the Timer base class filters those calls, so an unchanged
// interval keeps its phase whatever the source.
class QtTimer : public QObject, public Timer {
    Q_OBJECT
public:
    enum class Source { Noyau, Precise, Grossiere };

    explicit QtTimer(Source source = Source::Noyau, QObject* parent = nullptr);
    ~QtTimer() override;

    Source source() const noexcept { return m_source; }
    // How early the kernel timer is armed, in ns.
    std::int64_t avance() const noexcept { return m_avance; }
    // The QTimer behind a Precise or Grossiere source; null for Noyau.
    QTimer* qtimer() const noexcept { return m_timer; }

protected:
    void restart(std::uint32_t ms) override;
    void stop() noexcept override;

private:
    void expiration();

    Source m_source;
    QTimer* m_timer = nullptr;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::uint64_t m_periode = 0;  // ns
    std::int64_t m_echeance = 0;  // when the next tick is due, ns on CLOCK_MONOTONIC
    std::int64_t m_avance = 0;
};
