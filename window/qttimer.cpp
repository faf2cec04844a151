#include "qttimer.h"

#include "monotonic.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace {

constexpr std::int64_t kLeadMax = 2000000; // 2 ms: beyond that the loop is busy, not slow to wake
constexpr std::int64_t kLeadStep = 2000;    // ns

} // namespace

QtTimer::QtTimer(QObject* parent) : QObject(parent)
{
    m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { expiration(); });
    }
    // Without a descriptor restart() raises TimerError, as a system out of
    // timers would.
}

QtTimer::~QtTimer()
{
    // The notifier must let go of the descriptor before it is closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void QtTimer::restart(std::uint32_t ms)
{
    if (m_fd < 0)
        throw TimerError();
    m_period = std::int64_t{ms} * 1000000;
    m_due = monotonicNowNs() + m_period;
    m_rearmed = false;
    // Arming also clears any expiration not yet read.
    if (!arme(m_due - m_lead))
        throw TimerError();
}

bool QtTimer::arme(std::int64_t ns) noexcept
{
    itimerspec armement{};
    armement.it_value = toTimespec(std::max<std::int64_t>(1, ns)); // 0 would disarm
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &armement, nullptr) == 0;
}

void QtTimer::stop() noexcept
{
    if (m_fd >= 0) {
        const itimerspec off{};
        timerfd_settime(m_fd, 0, &off, nullptr);
    }
}

void QtTimer::expiration()
{
    std::uint64_t expirations = 0;
    if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
        return; // disarmed or re-armed since it woke the loop
    std::int64_t t = monotonicNowNs();
    if (!m_rearmed) {
        // Learn how late the loop wakes: a fixed step up after a late
        // wake-up, three down after an early one, settles where a quarter
        // of the wake-ups are early. A quantile, unlike a mean, is not
        // pulled up by a busy moment's long wake-ups, after which most
        // wake-ups would come too early to wait for cheaply.
        m_lead = std::clamp<std::int64_t>(m_lead + (t < m_due ? -3 * kLeadStep : kLeadStep), 0,
                                            kLeadMax);
    }
    if (m_due - t > kAttenteActiveNs) {
        m_rearmed = arme(m_due);
        if (m_rearmed)
            return;
    }
    m_rearmed = false;
    while (t < m_due)
        t = monotonicNowNs();
    // The next due time on the same grid, past any the loop has missed:
    // a late tick is not caught up.
    m_due += m_period;
    if (m_due <= t)
        m_due += m_period * ((t - m_due) / m_period + 1);
    // Armed before the handler runs, so that a handler that blocks past the
    // due time finds the next tick waiting; a descriptor that armed once
    // does not refuse a valid time.
    arme(m_due - m_lead);
    fire();
}
