// Start-up time and peak memory of the program against a bare Qt window:
// each is started RUNS times; the time runs from fork to its first painted
// frame, the memory is the child's peak resident set.
//
//   demarrage DIR [RUNS]    (DIR holds demarrage-radio and demarrage-nu)
#include "outils.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double ms;
    long rssKb;
};

Run once(const std::string& program)
{
    int fd[2];
    if (pipe(fd) != 0)
        std::exit(1);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd[1]);
    char buf[64];
    double ms = -1;
    std::string got;
    ssize_t n;
    while ((n = read(fd[0], buf, sizeof buf)) > 0) {
        got.append(buf, static_cast<std::size_t>(n));
        if (ms < 0 && got.find("painted") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    close(fd[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    if (ms < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not paint\n", program.c_str());
        std::exit(1);
    }
    return {ms, ru.ru_maxrss};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: demarrage DIR [RUNS]\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string dir = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
    const char* programs[] = {"demarrage-radio", "demarrage-nu", "demarrage-texte"};
    std::vector<double> t[3], m[3];
    for (const char* p : programs) // warm the page cache
        once(dir + "/" + p);
    for (int k = 0; k < runs; ++k) // interleaved, so that drift hits all
        for (int i = 0; i < 3; ++i) {
            const Run r = once(dir + "/" + programs[i]);
            t[i].push_back(r.ms);
            m[i].push_back(static_cast<double>(r.rssKb));
        }
    const char* names[] = {"radioactivite", "bare Qt window", "bare + one label"};
    std::printf("%-18s %14s %14s\n", "", "first frame ms", "peak RSS MiB");
    for (int i = 0; i < 3; ++i)
        std::printf("%-18s %14.1f %14.1f\n", names[i], median(t[i]), median(m[i]) / 1024);
    std::printf("against the bare window: time %.3f (goal <= 1.3), memory %.3f (goal <= 1.2)\n",
                median(t[0]) / median(t[1]), median(m[0]) / median(m[1]));
    std::printf("against the window with text: time %.3f, memory %.3f\n", median(t[0]) / median(t[2]),
                median(m[0]) / median(m[2]));
    return 0;
}
