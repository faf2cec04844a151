#pragma once

#include "compteur.h"
#include "monotonic.h"

#include <cstdint>
#include <memory>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// The click played for each disintegration when "Son" is checked.
class Son {
public:
    virtual ~Son() = default;
    // Gets ready to play, without blocking: a backend that needs a
    // connection starts opening it, so that the first click does not wait
    // for it. The window calls it when "Son" is ticked and at start-up if it
    // is. Harmless when already ready; a backend that needs nothing keeps
    // this default.
    virtual void prepare() {}
    // Plays a 1000 Hz tone of 10 ms and returns once it has played.
    virtual void bip() = 0;
    // Whether the last click was silent because no sound server took it;
    // a backend that always plays keeps this default.
    virtual bool muet() const { return false; }
};

inline constexpr int kFrequenceBip = 1000; // Hz
inline constexpr int kDureeBipMs = kDureeClicMs;
inline constexpr int kTauxEchantillons = 48000;

// The tone as signed 16-bit mono samples at `taux` Hz: kDureeBipMs of a
// kFrequenceBip sine, with 1 ms raised-cosine ends so that it does not
// crackle.
std::vector<std::int16_t> echantillonsBip(int taux = kTauxEchantillons);

// The tone through a PulseAudio server. The server's I/O runs on libpulse's
// own thread; the caller's thread only hands the tone over (microseconds,
// under that thread's lock) and waits out the tone's 10 ms on the counts'
// timeline (attendSurLesTicks: inside a timer's tick, 10 ms after the tick's
// due time plus earlier waits; outside, 10 ms after the call), so that
// whatever the server does, the next interval is lengthened by exactly
// kDureeBipMs:
//  - prepare() starts connecting and returns at once; bip() does so itself
//    when prepare() was not called. A click before the stream is open is
//    silent.
//  - A click the server has no room for (server frozen, sink suspended) or
//    that has no stream (no server, connection lost) is silent.
//  - A lost or failed connection is tried again by the next prepare(), or
//    by a bip() kRetryMs or more after the last attempt; an attempt still
//    pending after kRetryMs (a frozen server) is given up and made again.
//    A server is never started on the program's behalf.
// Each outage is said once on standard error.
class SonPulse : public Son {
public:
    static constexpr int kRetryMs = 3000;

    SonPulse();
    ~SonPulse() override;
    SonPulse(const SonPulse&) = delete;
    SonPulse& operator=(const SonPulse&) = delete;

    void prepare() override;
    void bip() override;
    bool muet() const override { return m_dernierMuet; }

    // Whether the stream is open: a click now is heard if the server takes it.
    bool pret() const;
    // Clicks handed to the server, and silent clicks, since construction.
    std::uint64_t joues() const noexcept { return m_joues; }
    std::uint64_t muets() const noexcept { return m_muets; }

private:
    enum class State { Closed, Connecting, Ready, Lost };

    // These run with the loop's lock held.
    State state() const;
    void connecte();
    void libere() noexcept;
    void signale(const char* cause);
    bool joue();
    static void surContexte(pa_context* contexte, void* self);
    static void surFlux(pa_stream* flux, void* self);

    std::vector<std::int16_t> m_bip;
    // The same preceded by 25 ms of silence, for a click into a stream that
    // has run dry: the server has already mixed the next few milliseconds,
    // so what lands there is lost; silence is lost instead.
    std::vector<std::int16_t> m_bipApresSilence;
    std::int64_t m_finDernierBipNs = 0; // when the last click written ends playing, on the monotonic clock
    pa_threaded_mainloop* m_boucle = nullptr;
    bool m_dernierMuet = false;
    pa_context* m_contexte = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_streamRefused = false;   // the server refused the stream
    std::int64_t m_attempt = 0; // last attempt, ns on CLOCK_MONOTONIC
    bool m_everReady = false;      // a stream has been open since start-up
    bool m_panneSignalee = false;
    std::uint64_t m_joues = 0;
    std::uint64_t m_muets = 0;
};

std::unique_ptr<SonPulse> creeSonPulse();
