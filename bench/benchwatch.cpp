// benchwatch: the measuring half of the start-up benchmark. It watches the X server from outside
// the measured program and reads the kernel's accounting of the program's process tree.
//
//   benchwatch launch [--timeout S] [--quiet-ms M] [--rss-after-ms R] -- PROGRAM [ARGS...]
//       Selects SubstructureNotify on the root window (and makes sure the server has it) before
//       starting PROGRAM, notes the start time (CLOCK_MONOTONIC) just before fork/exec, and
//       blocks on the X connection until the first top-level window is mapped. Prints
//         mapped map_ms=<ms> pid=<pid> window=<id> realtime=<epoch s> map_sched_ms=<CPU so far>
//       Then it samples the program's process tree every 50 ms until its CPU time has not grown
//       for M ms (default 1000) and R ms (default 3000) have passed since the map, and prints
//         settled cpu_ms=<ms> sched_ms=<ms> settle_after_ms=<ms since map> rss_kib=<KiB at R ms>
//                 procs=<n>
//       and waits for PROGRAM to end; its exit status is the program's.
//   benchwatch idle PID SECONDS
//       CPU time and wake-ups of the tree rooted at PID over SECONDS:
//         idle cpu_ms=<ms, utime+stime> cpu_pct=<% of one core> sched_ms=<ms, scheduler clock>
//              sched_pct=<%> wakeups_per_s=<context switches per second>
//   benchwatch tree PID
//       One sample: tree cpu_ms=... rss_kib=... ctxt=... procs=...
//
// CPU time is utime+stime of /proc/PID/stat (clock ticks, counting every thread, the living and
// the ended, and reaped children); "sched" is the sum of the scheduler's nanosecond clock of the
// living threads (/proc/PID/task/TID/schedstat), finer than one tick, used for the idle figures.
#include <xcb/xcb.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double realtimeS()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

void sleepMs(double ms)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ms / 1000);
    ts.tv_nsec = static_cast<long>((ms - ts.tv_sec * 1000.0) * 1e6);
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

bool readFile(const std::string &path, std::string &out)
{
    FILE *f = fopen(path.c_str(), "re");
    if (!f)
        return false;
    char buf[4096];
    out.clear();
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    fclose(f);
    return true;
}

struct ProcStat {
    int ppid = 0;
    long long ticks = 0; // utime + stime + cutime + cstime
};

bool procStat(int pid, ProcStat &st)
{
    std::string s;
    if (!readFile("/proc/" + std::to_string(pid) + "/stat", s))
        return false;
    // The command name may hold blanks and parentheses: the fields start after the last ')'.
    const size_t close = s.rfind(')');
    if (close == std::string::npos)
        return false;
    std::vector<long long> f;
    const char *p = s.c_str() + close + 2;
    // Field 3 (state) is a letter; skip it.
    while (*p && *p != ' ')
        ++p;
    while (*p) {
        char *end;
        f.push_back(strtoll(p, &end, 10));
        if (end == p)
            break;
        p = end;
    }
    // f[0] is field 4 (ppid); utime, stime, cutime, cstime are fields 14..17.
    if (f.size() < 14)
        return false;
    st.ppid = static_cast<int>(f[0]);
    st.ticks = f[10] + f[11] + f[12] + f[13];
    return true;
}

long long statusField(const std::string &status, const char *key)
{
    const size_t at = status.find(key);
    if (at == std::string::npos)
        return 0;
    return strtoll(status.c_str() + at + strlen(key), nullptr, 10);
}

std::vector<int> numericEntries(const std::string &dir)
{
    std::vector<int> out;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            char *end;
            const long v = strtol(e->d_name, &end, 10);
            if (*e->d_name && !*end)
                out.push_back(static_cast<int>(v));
        }
        closedir(d);
    }
    return out;
}

// The process tree rooted at root: the root and every descendant now living.
std::vector<int> processTree(int root)
{
    std::map<int, std::vector<int>> children;
    for (int pid : numericEntries("/proc")) {
        ProcStat st;
        if (procStat(pid, st))
            children[st.ppid].push_back(pid);
    }
    std::vector<int> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (int c : children[tree[i]])
            tree.push_back(c);
    return tree;
}

struct TreeSample {
    long long ticks = 0;
    long long schedNs = 0;
    long long rssKib = 0;
    long long ctxt = 0;
    int procs = 0;
};

TreeSample sampleProcesses(const std::vector<int> &pids)
{
    TreeSample t;
    for (int pid : pids) {
        ProcStat st;
        if (!procStat(pid, st))
            continue;
        ++t.procs;
        t.ticks += st.ticks;
        std::string status;
        if (readFile("/proc/" + std::to_string(pid) + "/status", status))
            t.rssKib += statusField(status, "VmRSS:");
        const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
        for (int tid : numericEntries(tasks)) {
            std::string s;
            if (readFile(tasks + std::to_string(tid) + "/schedstat", s))
                t.schedNs += strtoll(s.c_str(), nullptr, 10);
            if (readFile(tasks + std::to_string(tid) + "/status", s))
                t.ctxt += statusField(s, "voluntary_ctxt_switches:") +
                          statusField(s, "nonvoluntary_ctxt_switches:");
        }
    }
    return t;
}

TreeSample sampleTree(int root)
{
    return sampleProcesses(processTree(root));
}

double ticksToMs(long long ticks)
{
    static const long hz = sysconf(_SC_CLK_TCK);
    return ticks * 1000.0 / hz;
}

int usage()
{
    fprintf(stderr,
            "usage: benchwatch launch [--timeout S] [--quiet-ms M] [--rss-after-ms R] -- PROGRAM [ARGS...]\n"
            "       benchwatch idle PID SECONDS\n"
            "       benchwatch tree PID\n");
    return 2;
}

int waitChild(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

int launch(int argc, char **argv)
{
    double timeoutS = 30, quietMs = 1000, rssAfterMs = 3000;
    int i = 0;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            return usage();
        if (!strcmp(argv[i], "--timeout"))
            timeoutS = atof(argv[++i]);
        else if (!strcmp(argv[i], "--quiet-ms"))
            quietMs = atof(argv[++i]);
        else if (!strcmp(argv[i], "--rss-after-ms"))
            rssAfterMs = atof(argv[++i]);
        else
            return usage();
    }
    if (i >= argc)
        return usage();

    int screenNo = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNo);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "benchwatch: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNo; ++s)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t ck = xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
    // The checked request is answered only once the server has handled it, so no map can slip
    // past before the selection is in force.
    if (xcb_generic_error_t *err = xcb_request_check(c, ck)) {
        fprintf(stderr, "benchwatch: cannot watch the root window (error %d)\n", err->error_code);
        free(err);
        return 2;
    }

    fflush(stdout);
    const double t0 = monotonicMs();
    const pid_t child = fork();
    if (child == -1) {
        perror("benchwatch: fork");
        return 2;
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(argv[i], argv + i);
        perror("benchwatch: exec");
        _exit(127);
    }

    // Block on the X connection until the first top-level map: poll() sleeps until the server
    // writes, the program ends (its pidfd becomes readable) or the time runs out.
    const int fd = xcb_get_file_descriptor(c);
#ifdef SYS_pidfd_open
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
#else
    const int pidfd = -1;
#endif
    double mapMs = -1, mapReal = 0;
    xcb_window_t mapped = 0;
    while (mapMs < 0) {
        while (xcb_generic_event_t *ev = xcb_poll_for_event(c)) {
            if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY && mapMs < 0) {
                auto *m = reinterpret_cast<xcb_map_notify_event_t *>(ev);
                if (m->event == root && !m->override_redirect) {
                    mapMs = monotonicMs() - t0;
                    mapReal = realtimeS();
                    mapped = m->window;
                }
            }
            free(ev);
        }
        if (mapMs >= 0)
            break;
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "benchwatch: lost the display\n");
            kill(child, SIGKILL);
            waitChild(child);
            return 2;
        }
        const double left = timeoutS * 1000 - (monotonicMs() - t0);
        int st;
        if (left <= 0 || waitpid(child, &st, WNOHANG) == child) {
            printf("failed reason=%s pid=%d\n", left <= 0 ? "timeout" : "exited", child);
            fflush(stdout);
            kill(child, SIGKILL);
            waitpid(child, &st, 0);
            return 3;
        }
        pollfd p[2] = {{fd, POLLIN, 0}, {pidfd, POLLIN, 0}};
        // Without a pidfd (old kernels) it wakes every 200 ms to notice an early exit.
        const double wait = pidfd >= 0 ? left : (left < 200 ? left : 200);
        poll(p, pidfd >= 0 ? 2 : 1, static_cast<int>(wait) + 1);
    }
    if (pidfd >= 0)
        close(pidfd);
    // The CPU time the program has used by now, its threads' scheduler clock (finer than ticks).
    const TreeSample atMap = sampleTree(child);
    xcb_disconnect(c);
    const double tMap = monotonicMs();
    printf("mapped map_ms=%.2f pid=%d window=%" PRIu32 " realtime=%.6f map_sched_ms=%.2f\n", mapMs, child,
           mapped, mapReal, atMap.schedNs / 1e6);
    fflush(stdout);

    // Settling: CPU time of the tree until it stops growing for quietMs; RSS at rssAfterMs.
    long long lastTicks = -1, lastSchedNs = 0;
    double lastChange = 0, rssKib = -1;
    int procs = 0;
    std::vector<int> tree;
    double treeAge = -1e9;
    for (;;) {
        const double now = monotonicMs() - tMap;
        // Looking through every process for the tree is the dear part of a sample: it is done
        // twice a second, so that the watcher itself stays small beside the program it watches.
        if (now - treeAge >= 500) {
            tree = processTree(child);
            treeAge = now;
        }
        const TreeSample s = sampleProcesses(tree);
        if (s.procs == 0)
            break;
        if (s.ticks != lastTicks) {
            lastTicks = s.ticks;
            lastChange = now;
        }
        lastSchedNs = s.schedNs;
        if (rssKib < 0 && now >= rssAfterMs) {
            rssKib = static_cast<double>(s.rssKib);
            procs = s.procs;
        }
        if ((now - lastChange >= quietMs && rssKib >= 0) || now > 60000)
            break;
        sleepMs(50);
    }
    printf("settled cpu_ms=%.0f sched_ms=%.2f settle_after_ms=%.0f rss_kib=%.0f procs=%d\n",
           ticksToMs(lastTicks), lastSchedNs / 1e6, lastChange, rssKib, procs);
    fflush(stdout);
    return waitChild(child);
}

int idle(int argc, char **argv)
{
    if (argc != 2)
        return usage();
    const int pid = atoi(argv[0]);
    const double seconds = atof(argv[1]);
    const TreeSample a = sampleTree(pid);
    const double t0 = monotonicMs();
    sleepMs(seconds * 1000);
    const TreeSample b = sampleTree(pid);
    const double elapsedMs = monotonicMs() - t0;
    if (a.procs == 0 || b.procs == 0) {
        fprintf(stderr, "benchwatch: process %d is gone\n", pid);
        return 1;
    }
    const double cpuMs = ticksToMs(b.ticks - a.ticks);
    const double schedMs = (b.schedNs - a.schedNs) / 1e6;
    printf("idle cpu_ms=%.0f cpu_pct=%.3f sched_ms=%.2f sched_pct=%.4f wakeups_per_s=%.2f\n", cpuMs,
           100.0 * cpuMs / elapsedMs, schedMs, 100.0 * schedMs / elapsedMs,
           (b.ctxt - a.ctxt) * 1000.0 / elapsedMs);
    return 0;
}

int tree(int argc, char **argv)
{
    if (argc != 1)
        return usage();
    const TreeSample s = sampleTree(atoi(argv[0]));
    printf("tree cpu_ms=%.0f rss_kib=%lld ctxt=%lld procs=%d\n", ticksToMs(s.ticks), s.rssKib, s.ctxt,
           s.procs);
    return s.procs ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const std::string cmd = argv[1];
    if (cmd == "launch")
        return launch(argc - 2, argv + 2);
    if (cmd == "idle")
        return idle(argc - 2, argv + 2);
    if (cmd == "tree")
        return tree(argc - 2, argv + 2);
    return usage();
}
