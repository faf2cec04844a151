// Memory of a long decay series from the command line: a day's source at
// 2000 detected decays per second, 1000 intervals of 60 s (1.2 * 10^8
// decays), written as CSV to /dev/null. Each run is a child process, its
// peak resident memory and processor time read by wait4(). The ideal is a
// bare loop in this program's own child: the same draws (its own generator
// and seed mix, one logarithm per draw, background then source), a line
// printed per interval, nothing kept. Runs interleaved, so that the
// machine's drift affects both; the series' memory at 10 intervals beside
// that at 1000 shows whether it grows with them.
//
//   memoire [--programme PATH] [RUNS]   (default 3); exit status 1 when a goal is missed:
//   at most 64 MiB, and at most 1.5 times the bare loop's processor time.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kDemiVie = 86400, kActivite = 2000, kBruit = 0.4, kIntervalle = 60;

// The generator and the seed rule of the manual page, written anew.
std::uint32_t melange(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

int boucleNue(int intervalles)
{
    const double lambda = std::log(2.0) / kDemiVie;
    auto restants = static_cast<std::int64_t>(std::floor(kActivite / lambda + 0.5));
    for (int k = 1; k <= intervalles; ++k) {
        std::uint32_t x = melange(1u + static_cast<std::uint32_t>(k - 1) * 0x9E3779B9u);
        const auto u = [&x] {
            x = x * 134775813u + 1u;
            return x / 4294967296.0;
        };
        std::int64_t coups = 0;
        for (double t = -std::log(1 - u()) / kBruit; t < kIntervalle; t += -std::log(1 - u()) / kBruit)
            ++coups;
        double t = 0;
        for (; restants > 0; --restants) {
            t += -std::log(1 - u()) / (static_cast<double>(restants) * lambda);
            if (!(t < kIntervalle))
                break;
            ++coups;
        }
        std::printf("%d;%lld\n", k, static_cast<long long>(coups));
    }
    return 0;
}

struct Mesure {
    double cpuS = 0;
    double mio = 0;
    bool ok = false;
};

Mesure lance(const std::vector<std::string>& args)
{
    Mesure m;
    const pid_t pid = fork();
    if (pid == 0) {
        const int nul = open("/dev/null", O_WRONLY);
        dup2(nul, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int statut = 0;
    rusage u{};
    if (pid < 0 || wait4(pid, &statut, 0, &u) != pid)
        return m;
    m.ok = WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    m.cpuS = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    m.mio = double(u.ru_maxrss) / 1024; // KiB on Linux
    return m;
}

std::vector<std::string> serie(const std::string& programme, int intervalles, bool tempsMort = false)
{
    std::vector<std::string> a{programme,     "--decroissance", "--demi-vie", "86400", "--activite", "2000",
                               "--intervalle", "60",           "--intervalles", std::to_string(intervalles),
                               "--graine",     "1"};
    if (tempsMort) // the path that merges the instants and applies the dead time
        a.insert(a.end(), {"--temps-mort", "500"});
    return a;
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    std::string moi = argv[0];
    std::string programme = moi.substr(0, moi.rfind('/') + 1) + "../app/radioactivite";
    int courses = 3;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--nue") && i + 1 < argc)
            return boucleNue(std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--programme") && i + 1 < argc)
            programme = argv[++i];
        else if (std::atoi(argv[i]) > 0)
            courses = std::atoi(argv[i]);
        else {
            std::printf("memoire [--programme PATH] [RUNS]: peak memory and processor time of a day's decay series\n");
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    std::vector<double> cpuSerie, cpuNue, mioSerie, mioNue, mioCourte, rapports, mioMort, cpuMort;
    for (int r = 0; r < courses; ++r) {
        const Mesure s = lance(serie(programme, 1000));
        const Mesure n = lance({moi, "--nue", "1000"});
        const Mesure c = lance(serie(programme, 10));
        const Mesure m = lance(serie(programme, 1000, true));
        if (!s.ok || !n.ok || !c.ok || !m.ok) {
            std::printf("run failed (%s)\n", programme.c_str());
            return 1;
        }
        std::printf("run %d: series %.2f s %.1f MiB | bare loop %.2f s %.1f MiB | 10 intervals %.1f MiB | "
                    "500 us dead time %.2f s %.1f MiB\n",
                    r + 1, s.cpuS, s.mio, n.cpuS, n.mio, c.mio, m.cpuS, m.mio);
        mioMort.push_back(m.mio);
        cpuMort.push_back(m.cpuS);
        cpuSerie.push_back(s.cpuS);
        cpuNue.push_back(n.cpuS);
        mioSerie.push_back(s.mio);
        mioNue.push_back(n.mio);
        mioCourte.push_back(c.mio);
        rapports.push_back(s.cpuS / n.cpuS);
    }
    const double pire = *std::max_element(rapports.begin(), rapports.end());
    const double mio = std::max(*std::max_element(mioSerie.begin(), mioSerie.end()),
                                *std::max_element(mioMort.begin(), mioMort.end()));
    std::printf("\nseries / bare loop, processor time: median %.3f, worst %.3f (goal <= 1.5)\n", mediane(rapports), pire);
    std::printf("peak memory: series %.1f MiB worst (bare loop %.1f, series of 10 intervals %.1f; goal <= 64)\n", mio,
                mediane(mioNue), mediane(mioCourte));
    std::printf("growth from 10 to 1000 intervals: %.1f MiB\n", mediane(mioSerie) - mediane(mioCourte));
    std::printf("with 500 us of dead time: %.2f s (%.3f x the bare loop), %.1f MiB\n", mediane(cpuMort),
                mediane(cpuMort) / mediane(cpuNue), mediane(mioMort));
    bool rate = false;
    if (pire > 1.5) {
        std::printf("  GOAL MISSED: at most 1.5 times the bare loop's time\n");
        rate = true;
    }
    if (mio > 64) {
        std::printf("  GOAL MISSED: at most 64 MiB\n");
        rate = true;
    }
    return rate ? 1 : 0;
}
