#include "qttimer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>

namespace {

std::int64_t maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

timespec versTimespec(std::int64_t ns)
{
    timespec t{};
    t.tv_sec = static_cast<time_t>(ns / 1000000000);
    t.tv_nsec = static_cast<long>(ns % 1000000000);
    return t;
}

constexpr std::int64_t kAvanceMax = 2000000; // 2 ms: beyond that the loop is busy, not slow to wake
constexpr std::int64_t kPasAvance = 2000;    // ns

} // namespace

QtTimer::QtTimer(Source source, QObject* parent) : QObject(parent), m_source(source)
{
    if (m_source == Source::Noyau) {
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd >= 0) {
            m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, [this] { expiration(); });
        }
        // Without a descriptor restart() raises TimerError, as a system out
        // of timers would.
        return;
    }
    m_timer = new QTimer(this);
    m_timer->setTimerType(m_source == Source::Precise ? Qt::PreciseTimer : Qt::CoarseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { fire(); });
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
    if (m_timer) {
        const auto capped = ms > static_cast<std::uint32_t>(std::numeric_limits<int>::max())
                                ? std::numeric_limits<int>::max()
                                : static_cast<int>(ms);
        m_timer->start(capped);
        if (!m_timer->isActive())
            throw TimerError();
        return;
    }
    if (m_fd < 0)
        throw TimerError();
    m_periode = std::int64_t{ms} * 1000000;
    m_echeance = maintenant() + m_periode;
    m_reprise = false;
    // Arming also clears any expiration not yet read.
    if (!arme(m_echeance - m_avance))
        throw TimerError();
}

bool QtTimer::arme(std::int64_t ns) noexcept
{
    itimerspec armement{};
    armement.it_value = versTimespec(std::max<std::int64_t>(1, ns)); // 0 would disarm
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &armement, nullptr) == 0;
}

void QtTimer::stop() noexcept
{
    if (m_timer) {
        m_timer->stop();
        return;
    }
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
    std::int64_t t = maintenant();
    if (!m_reprise) {
        // Learn how late the loop wakes: a fixed step up after a late
        // wake-up, three down after an early one, settles where a quarter
        // of the wake-ups are early. A quantile, unlike a mean, is not
        // pulled up by a busy moment's long wake-ups, after which most
        // wake-ups would come too early to wait for cheaply.
        m_avance = std::clamp<std::int64_t>(m_avance + (t < m_echeance ? -3 * kPasAvance : kPasAvance), 0,
                                            kAvanceMax);
    }
    if (m_echeance - t > kAttenteActiveNs) {
        m_reprise = arme(m_echeance);
        if (m_reprise)
            return;
    }
    m_reprise = false;
    while (t < m_echeance)
        t = maintenant();
    // The next due time on the same grid, past any the loop has missed:
    // a late tick is not caught up.
    m_echeance += m_periode;
    if (m_echeance <= t)
        m_echeance += m_periode * ((t - m_echeance) / m_periode + 1);
    // Armed before the handler runs, so that a handler that blocks past the
    // due time finds the next tick waiting; a descriptor that armed once
    // does not refuse a valid time.
    arme(m_echeance - m_avance);
    fire();
}
