#include "qttimer.h"

#include "monotonic.h"

#include <QPointer>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstdint>

namespace {

// Inside a tick of any of these timers: the instant on the counts'
// timeline, its due time (or its wake-up after a stall) plus the waits its
// handler has made so far; -1 when no tick runs. One thread: the event loop's.
std::int64_t s_instant = -1;
std::int64_t s_finHandler = 0; // when the last tick's handler returned, on the timeline

} // namespace

std::int64_t instantDesTicks() noexcept
{
    return s_instant >= 0 ? s_instant : monotonicNowNs();
}

void attendSurLesTicks(std::int64_t ns) noexcept
{
    const std::int64_t fin = instantDesTicks() + ns;
    if (s_instant >= 0)
        s_instant = fin;
    const timespec t = toTimespec(fin);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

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
    // From inside a tick: from its instant on the timeline; otherwise from now.
    m_due = instantDesTicks() + m_period;
    ++m_armements;
    m_desarme = false;
    // Arming also clears any expiration not yet read.
    if (!arme())
        throw TimerError();
}

bool QtTimer::arme() noexcept
{
    itimerspec armement{};
    armement.it_value = toTimespec(std::max<std::int64_t>(1, m_due)); // 0 would disarm
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &armement, nullptr) == 0;
}

void QtTimer::stop() noexcept
{
    ++m_armements;
    // Inside a tick the disarming waits for the handler's end: a restart
    // usually follows at once (a new interval), and arming replaces the old
    // due time anyway. A system call less in the handler's own time, which
    // every new interval counts.
    if (s_instant >= 0)
        m_desarme = true;
    else
        desarme();
}

void QtTimer::desarme() noexcept
{
    m_desarme = false;
    if (m_fd >= 0) {
        const itimerspec off{};
        timerfd_settime(m_fd, 0, &off, nullptr);
    }
}

bool QtTimer::isArmed() const noexcept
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
    const std::int64_t t = monotonicNowNs();
    // The kernel never wakes before an absolute due time on the same clock;
    // nor can a tick come before the handler that held the loop has
    // returned (the click): time counts from whichever is later, as on
    // virtual time.
    const std::int64_t attendu = std::max(m_due, s_finHandler);
    const bool stall = t - attendu > kCalageNs;
    const std::int64_t origine = stall ? t : attendu;
    ++m_ticks;
    m_stalls += stall;
    // An unchanged interval keeps its grid: the next due time past this
    // tick, none caught up.
    m_due += m_period;
    if (m_due <= t)
        m_due += m_period * ((t - m_due) / m_period + 1);
    const std::uint64_t armements = m_armements;
    const QPointer<QtTimer> vivant(this);
    // Saved and put back: a handler may run a nested loop (the error box)
    // in which other ticks come.
    const std::int64_t avant = s_instant;
    s_instant = origine;
    fire();
    s_finHandler = s_instant; // on the timeline, as on virtual time
    s_instant = avant;
    if (!vivant)
        return;
    // Unless the handler set a new interval or stopped the timer, the next
    // tick keeps the grid; a handler that blocked past the due time finds it
    // at once. A descriptor that armed once does not refuse a valid time.
    if (m_armements == armements)
        arme();
    else if (m_desarme)
        desarme();
}
