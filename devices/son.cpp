#include "son.h"

#include "monotonic.h"
#include "qttimer.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <dlfcn.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <type_traits>

std::vector<std::int16_t> echantillonsBip(int taux)
{
    const int n = taux * kDureeBipMs / 1000;
    const int rampe = taux / 1000; // 1 ms
    std::vector<std::int16_t> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double enveloppe = 1.0;
        const int bord = std::min(i, n - 1 - i);
        if (bord < rampe)
            enveloppe = 0.5 - 0.5 * std::cos(std::numbers::pi * bord / rampe);
        const double v = std::sin(2 * std::numbers::pi * kFrequenceBip * i / taux);
        s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(0.5 * 32767 * enveloppe * v));
    }
    return s;
}

namespace {

// The sound server's client library, loaded when "Son" is first ticked
// rather than linked: linked, it and its codecs (FLAC, Vorbis, Opus, MP3)
// were mapped at every start, 1.1 MiB and 1 ms before the window showed,
// for a click most lessons never play. Without it the clicks are silent,
// as without a server.
struct Pulse {
    decltype(&pa_context_connect) context_connect = nullptr;
    decltype(&pa_context_disconnect) context_disconnect = nullptr;
    decltype(&pa_context_errno) context_errno = nullptr;
    decltype(&pa_context_get_state) context_get_state = nullptr;
    decltype(&pa_context_new) context_new = nullptr;
    decltype(&pa_context_set_state_callback) context_set_state_callback = nullptr;
    decltype(&pa_context_unref) context_unref = nullptr;
    decltype(&pa_stream_connect_playback) stream_connect_playback = nullptr;
    decltype(&pa_stream_disconnect) stream_disconnect = nullptr;
    decltype(&pa_stream_get_state) stream_get_state = nullptr;
    decltype(&pa_stream_new) stream_new = nullptr;
    decltype(&pa_stream_set_state_callback) stream_set_state_callback = nullptr;
    decltype(&pa_stream_unref) stream_unref = nullptr;
    decltype(&pa_stream_writable_size) stream_writable_size = nullptr;
    decltype(&pa_stream_write) stream_write = nullptr;
    decltype(&pa_threaded_mainloop_free) threaded_mainloop_free = nullptr;
    decltype(&pa_threaded_mainloop_get_api) threaded_mainloop_get_api = nullptr;
    decltype(&pa_threaded_mainloop_lock) threaded_mainloop_lock = nullptr;
    decltype(&pa_threaded_mainloop_new) threaded_mainloop_new = nullptr;
    decltype(&pa_threaded_mainloop_start) threaded_mainloop_start = nullptr;
    decltype(&pa_threaded_mainloop_stop) threaded_mainloop_stop = nullptr;
    decltype(&pa_threaded_mainloop_unlock) threaded_mainloop_unlock = nullptr;
    bool present = false;
};

const Pulse& pulse()
{
    static const Pulse p = [] {
        Pulse r;
        void* bibliotheque = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque)
            return r;
        bool tout = true;
        const auto f = [&](auto& pointeur, const char* nom) {
            pointeur = reinterpret_cast<std::remove_reference_t<decltype(pointeur)>>(dlsym(bibliotheque, nom));
            tout = tout && pointeur;
        };
        f(r.context_connect, "pa_context_connect");
        f(r.context_disconnect, "pa_context_disconnect");
        f(r.context_errno, "pa_context_errno");
        f(r.context_get_state, "pa_context_get_state");
        f(r.context_new, "pa_context_new");
        f(r.context_set_state_callback, "pa_context_set_state_callback");
        f(r.context_unref, "pa_context_unref");
        f(r.stream_connect_playback, "pa_stream_connect_playback");
        f(r.stream_disconnect, "pa_stream_disconnect");
        f(r.stream_get_state, "pa_stream_get_state");
        f(r.stream_new, "pa_stream_new");
        f(r.stream_set_state_callback, "pa_stream_set_state_callback");
        f(r.stream_unref, "pa_stream_unref");
        f(r.stream_writable_size, "pa_stream_writable_size");
        f(r.stream_write, "pa_stream_write");
        f(r.threaded_mainloop_free, "pa_threaded_mainloop_free");
        f(r.threaded_mainloop_get_api, "pa_threaded_mainloop_get_api");
        f(r.threaded_mainloop_lock, "pa_threaded_mainloop_lock");
        f(r.threaded_mainloop_new, "pa_threaded_mainloop_new");
        f(r.threaded_mainloop_start, "pa_threaded_mainloop_start");
        f(r.threaded_mainloop_stop, "pa_threaded_mainloop_stop");
        f(r.threaded_mainloop_unlock, "pa_threaded_mainloop_unlock");
        r.present = tout;
        return r;
    }();
    return p;
}

// The loop's lock for one scope.
class Verrou {
public:
    explicit Verrou(pa_threaded_mainloop* boucle) : m_boucle(boucle) { pulse().threaded_mainloop_lock(m_boucle); }
    ~Verrou() { pulse().threaded_mainloop_unlock(m_boucle); }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

private:
    pa_threaded_mainloop* m_boucle;
};

// The sound server's errors in French, as every line the program writes.
const char* raisonSon(int e)
{
    switch (e) {
    case PA_ERR_CONNECTIONREFUSED:
        return QT_TRANSLATE_NOOP("Son", "connexion refusée");
    case PA_ERR_CONNECTIONTERMINATED:
        return QT_TRANSLATE_NOOP("Son", "connexion interrompue");
    case PA_ERR_TIMEOUT:
        return QT_TRANSLATE_NOOP("Son", "le serveur ne répond pas");
    case PA_ERR_ACCESS:
        return QT_TRANSLATE_NOOP("Son", "accès refusé");
    case PA_ERR_INVALIDSERVER:
        return QT_TRANSLATE_NOOP("Son", "adresse du serveur invalide");
    case PA_ERR_NOENTITY:
        return QT_TRANSLATE_NOOP("Son", "serveur introuvable");
    case PA_ERR_KILLED:
        return QT_TRANSLATE_NOOP("Son", "le serveur a été arrêté");
    default:
        return QT_TRANSLATE_NOOP("Son", "erreur du serveur de son");
    }
}

constexpr std::int64_t kRetryNs = std::int64_t{SonPulse::kRetryMs} * 1000000;

} // namespace

SonPulse::SonPulse() : m_bip(echantillonsBip())
{
    // 25 ms: on a null sink 10 ms of silence left 45 % of such clicks still
    // cut (by up to 8 ms), the server having mixed up to about 20 ms ahead.
    m_bipApresSilence.assign(static_cast<std::size_t>(kTauxEchantillons) * 25 / 1000, 0);
    m_bipApresSilence.insert(m_bipApresSilence.end(), m_bip.begin(), m_bip.end());
}

SonPulse::~SonPulse()
{
    if (!m_boucle)
        return;
    {
        Verrou v(m_boucle);
        libere();
    }
    pulse().threaded_mainloop_stop(m_boucle);
    pulse().threaded_mainloop_free(m_boucle);
}

void SonPulse::prepare()
{
    if (!pulse().present) {
        signale(QT_TRANSLATE_NOOP("Son", "la bibliothèque du serveur de son (libpulse) est absente"));
        return;
    }
    if (!m_boucle) {
        m_boucle = pulse().threaded_mainloop_new();
        if (m_boucle && pulse().threaded_mainloop_start(m_boucle) < 0) {
            pulse().threaded_mainloop_free(m_boucle);
            m_boucle = nullptr;
        }
        if (!m_boucle) {
            signale(QT_TRANSLATE_NOOP("Son", "pas de thread pour le son"));
            return;
        }
    }
    Verrou v(m_boucle);
    const State e = state();
    if (e == State::Ready || (e == State::Connecting && monotonicNowNs() - m_attempt < kRetryNs))
        return;
    libere();
    connecte();
}

void SonPulse::bip()
{
    m_dernierMuet = !joue();
    if (m_dernierMuet)
        ++m_muets;
    else
        ++m_joues;
    // The click's 10 ms on the counts' timeline, from the tick's due time:
    // exactly what the next interval is lengthened by.
    attendSurLesTicks(std::int64_t{kDureeBipMs} * 1000000);
}

bool SonPulse::pret() const
{
    if (!m_boucle)
        return false;
    Verrou v(m_boucle);
    return state() == State::Ready;
}

bool SonPulse::joue()
{
    if (!m_boucle) {
        prepare();
        return false;
    }
    Verrou v(m_boucle);
    switch (state()) {
    case State::Ready: {
        m_panneSignalee = false;
        // A click right after the last one follows it in the stream; one
        // into a stream gone quiet comes after 25 ms of silence,
        // which the server's mixing ahead eats instead of the tone's start
        // (measured on a null sink: without it, starts cut by 0 to 9.5 ms,
        // uniformly; 95 % of clicks after a quiet spell cut).
        const std::int64_t maintenant = monotonicNowNs();
        const bool enSuite = maintenant <= m_finDernierBipNs;
        const std::vector<std::int16_t>& bip = enSuite ? m_bip : m_bipApresSilence;
        const std::size_t octets = bip.size() * sizeof(std::int16_t);
        // No room means the server is not playing what it has: skip this
        // click rather than wait for it.
        const std::size_t place = pulse().stream_writable_size(m_stream);
        if (place == static_cast<std::size_t>(-1) || place < octets)
            return false;
        if (pulse().stream_write(m_stream, bip.data(), octets, nullptr, 0, PA_SEEK_RELATIVE) != 0)
            return false;
        const std::int64_t duree = static_cast<std::int64_t>(bip.size()) * 1'000'000'000 / kTauxEchantillons;
        m_finDernierBipNs = (enSuite ? m_finDernierBipNs : maintenant) + duree;
        return true;
    }
    case State::Connecting:
        if (monotonicNowNs() - m_attempt < kRetryNs)
            return false;
        signale(raisonSon(PA_ERR_TIMEOUT));
        break;
    case State::Lost:
        signale(raisonSon(m_contexte ? pulse().context_errno(m_contexte) : PA_ERR_UNKNOWN));
        if (monotonicNowNs() - m_attempt < kRetryNs)
            return false;
        break;
    case State::Closed:
        if (monotonicNowNs() - m_attempt < kRetryNs)
            return false;
        break;
    }
    libere();
    connecte();
    return false;
}

SonPulse::State SonPulse::state() const
{
    if (!m_contexte)
        return State::Closed;
    const pa_context_state_t c = pulse().context_get_state(m_contexte);
    if (!PA_CONTEXT_IS_GOOD(c) || m_streamRefused)
        return State::Lost;
    if (!m_stream)
        return State::Connecting;
    const pa_stream_state_t f = pulse().stream_get_state(m_stream);
    if (!PA_STREAM_IS_GOOD(f))
        return State::Lost;
    return f == PA_STREAM_READY ? State::Ready : State::Connecting;
}

void SonPulse::connecte()
{
    m_attempt = monotonicNowNs();
    m_contexte = pulse().context_new(pulse().threaded_mainloop_get_api(m_boucle), "Radioactivité");
    if (!m_contexte)
        return;
    pulse().context_set_state_callback(m_contexte, &SonPulse::surContexte, this);
    // A failed connect shows as a failed context.
    pulse().context_connect(m_contexte, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void SonPulse::surContexte(pa_context* contexte, void* self)
{
    // On the loop's thread, with its lock held.
    auto* son = static_cast<SonPulse*>(self);
    if (pulse().context_get_state(contexte) != PA_CONTEXT_READY || son->m_stream)
        return;
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16LE;
    format.rate = kTauxEchantillons;
    format.channels = 1;
    son->m_stream = pulse().stream_new(contexte, "clic", &format, nullptr);
    if (!son->m_stream) {
        son->m_streamRefused = true;
        return;
    }
    pulse().stream_set_state_callback(son->m_stream, &SonPulse::surFlux, son);
    // Room for four clicks (each, into a quiet stream, with its silence
    // before), so that clicks in a row never find the buffer full, and a
    // frozen server leaves at most four to play late. Playback starts as
    // soon as one whole click is in.
    const auto octets = static_cast<std::uint32_t>(son->m_bipApresSilence.size() * sizeof(std::int16_t));
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = 4 * octets;
    attr.prebuf = octets;
    attr.minreq = octets;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    if (pulse().stream_connect_playback(son->m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        son->m_streamRefused = true;
}

void SonPulse::surFlux(pa_stream* flux, void* self)
{
    if (pulse().stream_get_state(flux) == PA_STREAM_READY)
        static_cast<SonPulse*>(self)->m_everReady = true;
}

void SonPulse::libere() noexcept
{
    if (m_stream) {
        pulse().stream_set_state_callback(m_stream, nullptr, nullptr);
        pulse().stream_disconnect(m_stream);
        pulse().stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_contexte) {
        pulse().context_set_state_callback(m_contexte, nullptr, nullptr);
        pulse().context_disconnect(m_contexte);
        pulse().context_unref(m_contexte);
        m_contexte = nullptr;
    }
    m_streamRefused = false;
}

void SonPulse::signale(const char* cause)
{
    if (m_panneSignalee)
        return;
    m_panneSignalee = true;
    // In the program's language: the reasons are listed for translation.
    const QString raison = QCoreApplication::translate("Son", cause);
    const QString ligne = m_everReady
                              ? QCoreApplication::translate("Son", "radioactivite : le son est coupé (%1)").arg(raison)
                              : QCoreApplication::translate("Son", "radioactivite : pas de serveur de son, les clics seront muets (%1)").arg(raison);
    std::fprintf(stderr, "%s\n", ligne.toUtf8().constData());
}

std::unique_ptr<SonPulse> creeSonPulse()
{
    return std::make_unique<SonPulse>();
}
