// Start-up time and memory of the program against a bare Qt window with one
// label, and against the same window without it, each started RUNS times,
// interleaved, offscreen and under X (an Xvfb of its own with openbox,
// started here and stopped by their pids). Three measures a run: the time
// from fork to its first painted frame; its peak resident memory then; its
// resident memory 2 s later, the window shown and idle. All three are read
// from outside, in /proc/PID/status: the program stands still at its first
// frame until read (bench/premiere_image.h).
//
//   demarrage DIR [RUNS] [--plateforme offscreen|xcb|les-deux] [--etapes]
//
// DIR holds demarrage-radio, demarrage-nu and demarrage-texte. --etapes
// runs demarrage-etapes and demarrage-etapes-texte instead and prints the
// median time and memory at each step of their start-up.
//
// Goals, the program against the window with one label, on each platform:
// the first frame within 1.2 × its time, the peak and the idle memory
// within 1.1 × its memory (ratios of the medians). Exit status 1 when one
// is missed or a run fails.
#include "outils.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kAttenteMs = 2000;   // from the first frame to the idle reading
constexpr double kButTemps = 1.2;  // against the window with one label
constexpr double kButMemoire = 1.1;

double maintenantMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A kB field of /proc/PID/status; -1 when missing.
long champ(pid_t pid, const char* nom)
{
    return champStatus(("/proc/" + std::to_string(pid) + "/status").c_str(), nom);
}

// --- The X server and its window manager, the benchmark's own ---

pid_t g_xvfb = -1, g_wm = -1;
std::string g_dossier; // settings, runtime folder, the window manager's mark
int g_journal = -1;    // the programs' standard error, shown when one fails

void arreteX()
{
    // The window manager first: it would report the server's loss.
    for (pid_t* p : {&g_wm, &g_xvfb})
        if (*p > 0) {
            kill(*p, SIGTERM);
            waitpid(*p, nullptr, 0);
            *p = -1;
        }
}

void surSignal(int)
{
    arreteX();
    _exit(1);
}

pid_t lance(const std::vector<std::string>& argv, int sortie, int garde = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (sortie >= 0) {
            dup2(sortie, 1);
            dup2(sortie, 2);
        }
        if (garde >= 0 && garde != 3) {
            dup2(garde, 3);
            close(garde);
        }
        std::vector<char*> a;
        for (const std::string& s : argv)
            a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        execvp(a[0], a.data());
        _exit(127);
    }
    return pid;
}

// Starts `Xvfb :NN` on the first free display from 80 and openbox on it;
// returns the display, empty on failure.
std::string demarreX()
{
    const int nul = open("/dev/null", O_WRONLY);
    for (int n = 80; n < 100; ++n) {
        const std::string num = std::to_string(n);
        struct stat st{};
        if (stat(("/tmp/.X" + num + "-lock").c_str(), &st) == 0 || stat(("/tmp/.X11-unix/X" + num).c_str(), &st) == 0)
            continue;
        // -displayfd: the server writes its number there once it accepts clients.
        int fd[2];
        if (pipe(fd) != 0)
            break;
        g_xvfb = lance({"Xvfb", ":" + num, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-displayfd", "3"}, nul,
                       fd[1]);
        close(fd[1]);
        pollfd p{fd[0], POLLIN, 0};
        char lu[16] = {};
        const bool pret = poll(&p, 1, 10000) == 1 && read(fd[0], lu, sizeof lu - 1) > 0;
        close(fd[0]);
        if (!pret) { // taken meanwhile, or no Xvfb
            kill(g_xvfb, SIGTERM);
            waitpid(g_xvfb, nullptr, 0);
            g_xvfb = -1;
            continue;
        }
        const std::string display = ":" + num;
        setenv("DISPLAY", display.c_str(), 1);
        // Openbox runs its start-up command once it manages the screen.
        const std::string marque = g_dossier + "/openbox-pret";
        g_wm = lance({"openbox", "--startup", "touch " + marque}, nul);
        for (int k = 0; k < 1000 && stat(marque.c_str(), &st) != 0; ++k)
            usleep(10000);
        close(nul);
        if (stat(marque.c_str(), &st) != 0) {
            arreteX();
            return {};
        }
        return display;
    }
    close(nul);
    return {};
}

// --- One run ---

struct Run {
    double ms = -1;     // fork to first frame
    long peakKb = -1;   // peak resident memory at the first frame
    long idleKb = -1;   // resident memory kAttenteMs later
};

[[noreturn]] void echec(const std::string& program, const char* quoi)
{
    const std::string montre = "tail -n 20 '" + g_dossier + "/journal' >&2";
    if (std::system(montre.c_str()) != 0)
        std::fprintf(stderr, "(no log)\n");
    std::fprintf(stderr, "%s: %s\n", program.c_str(), quoi);
    arreteX();
    std::exit(1);
}

// Waits for "painted" on fd; false at end of file.
bool attendPeinte(int fd, std::string& lu)
{
    char buf[256];
    ssize_t n;
    while (lu.find("painted\n") == std::string::npos) {
        n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        lu.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

Run once(const std::string& program)
{
    int sortie[2], entree[2];
    if (pipe(sortie) != 0 || pipe(entree) != 0)
        echec(program, "no pipe");
    const double t0 = maintenantMs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(sortie[1], 1);
        dup2(entree[0], 0);
        dup2(g_journal, 2);
        close(sortie[0]);
        close(entree[1]);
        setenv("DEMARRAGE_ATTENTE", "1", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(sortie[1]);
    close(entree[0]);
    Run r;
    std::string lu;
    if (!attendPeinte(sortie[0], lu)) {
        waitpid(pid, nullptr, 0);
        echec(program, "did not paint");
    }
    r.ms = maintenantMs() - t0;
    // It stands still until told to go on: its peak so far is the start-up's.
    r.peakKb = champ(pid, "VmHWM");
    if (write(entree[1], "c", 1) != 1)
        echec(program, "ended at its first frame");
    const double idle = r.ms + kAttenteMs - (maintenantMs() - t0);
    if (idle > 0)
        usleep(static_cast<useconds_t>(idle * 1000));
    r.idleKb = champ(pid, "VmRSS");
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(sortie[0]);
    close(entree[1]);
    if (r.peakKb < 0 || r.idleKb < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM)
        echec(program, "ended before its idle reading");
    return r;
}

double pire(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// --- The three programs compared, on one platform ---

struct Mesures {
    std::vector<double> t, peak, idle; // ms, MiB, MiB
};

bool compare(const std::string& dir, const std::string& plateforme, int runs)
{
    const char* programs[] = {"demarrage-radio", "demarrage-nu", "demarrage-texte"};
    const char* names[] = {"radioactivite", "bare Qt window", "bare + one label"};
    Mesures m[3];
    for (const char* p : programs) // warm the page cache
        once(dir + "/" + p);
    for (int k = 0; k < runs; ++k) // interleaved, so that drift hits all
        for (int i = 0; i < 3; ++i) {
            const Run r = once(dir + "/" + programs[i]);
            m[i].t.push_back(r.ms);
            m[i].peak.push_back(double(r.peakKb) / 1024);
            m[i].idle.push_back(double(r.idleKb) / 1024);
        }
    std::printf("\n%s, %d runs each (median / worst run)\n", plateforme.c_str(), runs);
    std::printf("%-18s %17s %21s %21s\n", "", "first frame ms", "peak at start MiB", "idle after 2 s MiB");
    for (int i = 0; i < 3; ++i)
        std::printf("%-18s %8.1f / %6.1f %10.1f / %8.1f %10.1f / %8.1f\n", names[i], median(m[i].t), pire(m[i].t),
                    median(m[i].peak), pire(m[i].peak), median(m[i].idle), pire(m[i].idle));

    // Each round's program against that round's window: the worst round is
    // the unfavourable side of the medians' ratio.
    const auto ratios = [&](const std::vector<double> Mesures::*mesure, int contre) {
        std::vector<double> r;
        for (int k = 0; k < runs; ++k)
            r.push_back((m[0].*mesure)[std::size_t(k)] / (m[contre].*mesure)[std::size_t(k)]);
        return r;
    };
    struct But {
        const char* nom;
        std::vector<double> Mesures::*mesure;
        double but;
    } buts[] = {{"first frame", &Mesures::t, kButTemps},
                {"peak memory at start", &Mesures::peak, kButMemoire},
                {"memory when idle", &Mesures::idle, kButMemoire}};
    bool ok = true;
    std::printf("against the window with one label:\n");
    for (const But& b : buts) {
        const double r = median(m[0].*b.mesure) / median(m[2].*b.mesure);
        const std::vector<double> tours = ratios(b.mesure, 2);
        const bool atteint = r <= b.but;
        ok = ok && atteint;
        std::printf("  %-21s %.3f (goal <= %.1f: %s, %.0f %% %s), rounds %.3f to %.3f\n", b.nom, r, b.but,
                    atteint ? "met" : "MISSED", std::abs(r / b.but - 1) * 100, atteint ? "under" : "over",
                    *std::min_element(tours.begin(), tours.end()), pire(tours));
    }
    // The earlier comparison, kept: the bare window shows no text, so it
    // loads no font, which any window with text must.
    std::printf("against the bare window: time %.3f (goal <= 1.3), peak memory %.3f (goal <= 1.2), idle %.3f\n",
                median(m[0].t) / median(m[1].t), median(m[0].peak) / median(m[1].peak),
                median(m[0].idle) / median(m[1].idle));
    std::printf("the window with one label against the bare one: time %.3f, peak memory %.3f\n",
                median(m[2].t) / median(m[1].t), median(m[2].peak) / median(m[1].peak));
    std::fflush(stdout);
    return ok;
}

// --- --etapes: the medians of each step's marks ---

void etapes(const std::string& dir, const std::string& plateforme, int runs)
{
    const char* programs[] = {"demarrage-etapes", "demarrage-etapes-texte"};
    std::printf("\n%s, steps of the start-up, medians of %d runs\n", plateforme.c_str(), runs);
    for (const char* p : programs) {
        std::vector<std::string> ordre;
        std::map<std::string, std::vector<std::vector<double>>> vals; // step -> [ms, rss, anon, file, hwm]
        for (int k = 0; k <= runs; ++k) { // the first warms the page cache
            int fd[2];
            if (pipe(fd) != 0)
                echec(p, "no pipe");
            char t0[32];
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::snprintf(t0, sizeof t0, "%lld", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
            const std::string chemin = dir + "/" + p;
            const pid_t pid = fork();
            if (pid == 0) {
                dup2(fd[1], 2);
                close(fd[0]);
                const int nul = open("/dev/null", O_WRONLY);
                dup2(nul, 1);
                setenv("DEMARRAGE_T0_NS", t0, 1);
                execl(chemin.c_str(), chemin.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            close(fd[1]);
            std::string lu;
            char buf[512];
            ssize_t n;
            while ((n = read(fd[0], buf, sizeof buf)) > 0)
                lu.append(buf, static_cast<std::size_t>(n));
            close(fd[0]);
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                echec(p, "failed");
            if (k == 0)
                continue;
            std::size_t debut = 0;
            while ((debut = lu.find("etape ", debut)) != std::string::npos) {
                char nom[64];
                double v[5];
                if (std::sscanf(lu.c_str() + debut, "etape %63[^0-9] %lf ms rss %lf anon %lf file %lf hwm %lf", nom,
                                &v[0], &v[1], &v[2], &v[3], &v[4]) == 6) {
                    std::string s = nom;
                    s.erase(s.find_last_not_of(' ') + 1);
                    if (!vals.count(s))
                        ordre.push_back(s);
                    vals[s].push_back({v, v + 5});
                }
                debut += 6;
            }
        }
        std::printf("%s\n  %-14s %9s %9s %9s %9s %9s\n", p, "step", "ms", "rss MiB", "anon", "file", "peak");
        for (const std::string& s : ordre) {
            std::printf("  %-14s", s.c_str());
            for (int c = 0; c < 5; ++c) {
                std::vector<double> col;
                for (const auto& v : vals[s])
                    col.push_back(v[std::size_t(c)]);
                std::printf(" %9.2f", median(col));
            }
            std::printf("\n");
        }
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string dir;
    int runs = 15;
    std::string plateforme = "les-deux";
    bool parEtapes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--plateforme" && i + 1 < argc)
            plateforme = argv[++i];
        else if (a == "--etapes")
            parEtapes = true;
        else if (dir.empty() && a[0] != '-')
            dir = a;
        else if (a[0] != '-' && std::atoi(a.c_str()) > 0)
            runs = std::atoi(a.c_str());
        else
            dir.clear(), i = argc;
    }
    if (dir.empty() || (plateforme != "offscreen" && plateforme != "xcb" && plateforme != "les-deux")) {
        std::fprintf(stderr, "usage: demarrage DIR [RUNS] [--plateforme offscreen|xcb|les-deux] [--etapes]\n");
        return 2;
    }
    // A first start: settings of its own, none kept from the user's runs.
    char modele[] = "/tmp/demarrage-XXXXXX";
    if (!mkdtemp(modele))
        return 1;
    g_dossier = modele;
    g_journal = open((g_dossier + "/journal").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    setenv("XDG_CONFIG_HOME", g_dossier.c_str(), 1);
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", g_dossier.c_str(), 1);
    signal(SIGINT, surSignal);
    signal(SIGTERM, surSignal);
    signal(SIGPIPE, SIG_IGN);
    const char* lc = std::getenv("LC_ALL");
    std::printf("locale %s; settings in %s\n", lc && *lc ? lc : std::getenv("LANG") ? std::getenv("LANG") : "C",
                modele);

    bool ok = true;
    if (plateforme != "xcb") {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (parEtapes)
            etapes(dir, "offscreen", runs);
        else
            ok = compare(dir, "offscreen", runs) && ok;
    }
    if (plateforme != "offscreen") {
        const std::string display = demarreX();
        if (display.empty()) {
            std::fprintf(stderr, "no X server: Xvfb and openbox are needed\n");
            return 1;
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const std::string nom = "xcb, Xvfb " + display + " with openbox";
        if (parEtapes)
            etapes(dir, nom, runs);
        else
            ok = compare(dir, nom, runs) && ok;
        arreteX();
    }
    const std::string marque = g_dossier + "/openbox-pret";
    unlink(marque.c_str());
    // What the programs left there: their runtime folder, Qt's caches.
    const std::string nettoie = "rm -rf '" + g_dossier + "'";
    if (std::system(nettoie.c_str()) != 0)
        std::fprintf(stderr, "%s left behind\n", modele);
    if (!parEtapes)
        std::printf("\n%s\n", ok ? "all start-up goals met" : "GOAL MISSED (start-up)");
    return ok ? 0 : 1;
}
