#include "qttimer.h"

#include "monotonic.h"

#include <QPointer>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

namespace {

constexpr std::int64_t kSommeilMin = 20000; // ns: a shorter second arming would wake no earlier
// A long sleep now and then wakes a millisecond or more late, where a
// short one taken just after a wake-up seldom does. Waits this long or
// longer first wake kLoin ahead, at the cost of one more wake-up.
constexpr std::int64_t kLongue = 50000000; // ns
constexpr std::int64_t kLoin = 2000000;    // ns

} // namespace

// The short lead stays below half of kLoin, so that a long wait's first
// wake-up always leaves room for the second arming and the short lead keeps
// learning: above that it would never be armed again.
QtTimer::QtTimer(QObject* parent) : QObject(parent), m_leadCourt(Avance::kDepart / 2, kLoin / 2)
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
    ++m_armements;
    // Arming also clears any expiration not yet read.
    if (!armeProchain())
        throw TimerError();
}

bool QtTimer::armeProchain() noexcept
{
    m_etape = m_period >= kLongue ? Etape::Loin : Etape::Premiere;
    return arme(m_due - (m_etape == Etape::Loin ? kLoin : m_lead.ns()));
}

bool QtTimer::arme(std::int64_t ns) noexcept
{
    itimerspec armement{};
    armement.it_value = toTimespec(std::max<std::int64_t>(1, ns)); // 0 would disarm
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &armement, nullptr) == 0;
}

void QtTimer::stop() noexcept
{
    ++m_armements;
    if (m_fd >= 0) {
        const itimerspec off{};
        timerfd_settime(m_fd, 0, &off, nullptr);
    }
}

bool QtTimer::enAttente() const noexcept
{
    itimerspec reste{};
    return m_fd >= 0 && timerfd_gettime(m_fd, &reste) == 0 &&
           (reste.it_value.tv_sec != 0 || reste.it_value.tv_nsec != 0);
}

void QtTimer::expiration()
{
    std::uint64_t expirations = 0;
    if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
        return; // disarmed or re-armed since it woke the loop
    std::int64_t t = monotonicNowNs();
    // A long sleep wakes later than a short one taken just after a wake-up,
    // so each learns its own lead.
    if (m_etape == Etape::Premiere)
        m_lead.apprend(t < m_due);
    else if (m_etape == Etape::Seconde)
        m_leadCourt.apprend(t < m_due);
    const std::int64_t plusPres = m_due - m_leadCourt.ns(); // the second arming
    if (m_etape != Etape::Seconde && plusPres - t > kSommeilMin && arme(plusPres)) {
        m_etape = Etape::Seconde;
        ++m_secondes;
        return;
    }
    // What is left is shorter than a wake-up: cheaper waited out here.
    const std::int64_t debut = t;
    while (t < m_due)
        t = monotonicNowNs();
    m_attenteActive += t - debut;
    ++m_ticks;
    // The next due time on the same grid, past any the loop has missed:
    // a late tick is not caught up.
    m_due += m_period;
    if (m_due <= t)
        m_due += m_period * ((t - m_due) / m_period + 1);
    const std::uint64_t armements = m_armements;
    const QPointer<QtTimer> vivant(this);
    fire();
    // Unless the handler set a new interval or stopped the timer, the next
    // tick keeps the grid; a handler that blocked past the due time finds it
    // at once. A descriptor that armed once does not refuse a valid time.
    if (vivant && m_armements == armements)
        armeProchain();
}
