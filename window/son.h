#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The click played for each disintegration when "Son" is checked.
class Son {
public:
    virtual ~Son() = default;
    // Plays a 1000 Hz tone of 10 ms and returns once it has played.
    virtual void bip() = 0;
};

inline constexpr int kFrequenceBip = 1000; // Hz
inline constexpr int kDureeBipMs = 10;
inline constexpr int kTauxEchantillons = 48000;

// The tone as signed 16-bit mono samples at `taux` Hz: kDureeBipMs of a
// kFrequenceBip sine, with 1 ms raised-cosine ends so that it does not
// crackle.
std::vector<std::int16_t> echantillonsBip(int taux = kTauxEchantillons);

// The tone through the PulseAudio server, on a stream opened at the first
// click and kept. Each bip() writes the tone and drains the stream, so it
// returns when the tone has been played. Without a reachable server the
// click is silent but still takes its 10 ms, so that counts behave the same;
// this is said once on standard error.
std::unique_ptr<Son> creeSonPulse();
