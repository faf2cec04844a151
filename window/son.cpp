#include "son.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>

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

class SonPulse : public Son {
public:
    ~SonPulse() override
    {
        if (m_flux)
            pa_simple_free(m_flux);
    }

    void bip() override
    {
        if (!m_flux && !m_muet)
            ouvre();
        int err = 0;
        if (m_flux && pa_simple_write(m_flux, m_bip.data(), m_bip.size() * sizeof(std::int16_t), &err) == 0 &&
            pa_simple_drain(m_flux, &err) == 0)
            return;
        if (m_flux) {
            // The server went away: fall back to silence for the rest of the run.
            std::fprintf(stderr, "radioactivite: le son est coupé (%s)\n", pa_strerror(err));
            pa_simple_free(m_flux);
            m_flux = nullptr;
            m_muet = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kDureeBipMs));
    }

private:
    void ouvre()
    {
        pa_sample_spec format{};
        format.format = PA_SAMPLE_S16LE;
        format.rate = kTauxEchantillons;
        format.channels = 1;
        // A small buffer keeps the wait close to the tone's own length.
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(m_bip.size() * sizeof(std::int16_t) * 2);
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        int err = 0;
        m_flux = pa_simple_new(nullptr, "Radioactivité", PA_STREAM_PLAYBACK, nullptr, "clic", &format, nullptr,
                               &attr, &err);
        if (!m_flux) {
            std::fprintf(stderr, "radioactivite: pas de serveur de son, les clics seront muets (%s)\n",
                         pa_strerror(err));
            m_muet = true;
        }
    }

    std::vector<std::int16_t> m_bip = echantillonsBip();
    pa_simple* m_flux = nullptr;
    bool m_muet = false;
};

} // namespace

std::unique_ptr<Son> creeSonPulse()
{
    return std::make_unique<SonPulse>();
}
