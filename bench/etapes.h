#pragma once

#include "outils.h"

#include <QCoreApplication>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A start-up step's mark on standard error: the time since the driver's
// fork (DEMARRAGE_T0_NS on the monotonic clock, else since the first mark)
// and the process's resident memory then, as /proc/self/status gives it.
namespace etapes {

inline double depuisFork()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const double maintenant = double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    static const double t0 = [maintenant] {
        const char* v = std::getenv("DEMARRAGE_T0_NS");
        return v ? std::strtod(v, nullptr) / 1e6 : maintenant;
    }();
    return maintenant - t0;
}

// A kB field of /proc/self/status; -1 when missing.
inline long champ(const char* nom)
{
    return champStatus("/proc/self/status", nom);
}

// With ETAPES_CARTE=STEP:FILE, the mappings' memory at that step (a copy
// of /proc/self/smaps) goes to FILE.
inline void carte(const char* nom)
{
    const char* v = std::getenv("ETAPES_CARTE");
    const char* deux = v ? std::strchr(v, ':') : nullptr;
    if (!deux || std::strncmp(v, nom, std::size_t(deux - v)) || nom[deux - v])
        return;
    FILE* de = std::fopen("/proc/self/smaps", "r");
    FILE* vers = std::fopen(deux + 1, "w");
    char bloc[4096];
    std::size_t n;
    while (de && vers && (n = std::fread(bloc, 1, sizeof bloc, de)) > 0)
        std::fwrite(bloc, 1, n, vers);
    if (de)
        std::fclose(de);
    if (vers)
        std::fclose(vers);
}

inline void etape(const char* nom)
{
    const double ms = depuisFork();
    carte(nom);
    std::fprintf(stderr, "etape %-14s %8.2f ms  rss %6.2f  anon %6.2f  file %6.2f  hwm %6.2f MiB\n", nom, ms,
                 double(champ("VmRSS")) / 1024, double(champ("RssAnon")) / 1024, double(champ("RssFile")) / 1024,
                 double(champ("VmHWM")) / 1024);
}

// At the first frame: its mark, and one more 2 s later, the window idle.
inline void premiereImage()
{
    etape("first frame");
    QTimer::singleShot(2000, Qt::PreciseTimer, [] {
        etape("idle");
        QCoreApplication::quit();
    });
}

} // namespace etapes
