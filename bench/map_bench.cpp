// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up as a whole process: from the start of `vortan` until
// its main window is mapped on an X display, and until its first frame is
// painted, against a Qt hello window started the same way (a program that
// loads its window part through QLibrary). The benchmark runs an Xvfb of its
// own; each process is ended once its window is painted.

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#if !defined(VORTAN_PROGRAM) || !defined(HELLO_WINDOW_PROGRAM)
#error "VORTAN_PROGRAM and HELLO_WINDOW_PROGRAM are the programs timed"
#endif

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> argumentVector(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return argv;
}

// A private X display for the length of the benchmark, without a window
// manager, watched for the windows mapped on it; and a home of its own, so
// that the window reads and writes none of the user's settings.
class Display {
public:
    Display() {
        char folder[] = "/tmp/vortan-map-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            return;
        }
        home_ = folder;
        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        std::vector<std::string> command{"Xvfb",      "-displayfd", std::to_string(ends[1]),
                                         "-screen",   "0",          "1280x1024x24",
                                         "-nolisten", "tcp",        "-br"};
        const std::vector<char*> argv = argumentVector(command);
        const bool started =
            posix_spawnp(&server_, "Xvfb", nullptr, nullptr, argv.data(), environ) == 0;
        close(ends[1]);
        char number[16] = {};
        const ssize_t got = started ? read(ends[0], number, sizeof number - 1) : 0;
        close(ends[0]);
        if (!started) {
            server_ = 0;
            return;
        }
        if (got <= 0) {
            return;
        }
        name_ = ":" + std::string(number, std::strcspn(number, "\n"));
        connection_ = xcb_connect(name_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) {
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        environment_ = childEnvironment();
        ready_ = true;
    }
    ~Display() {
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        if (!home_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(home_, ignored);
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ready() const { return ready_; }

    // Seconds from the start of `command` until its first top-level window
    // is mapped, and until the window's pixel (2, 2) is no longer the black
    // of an unpainted window. False when the program failed.
    bool timeWindow(const std::vector<std::string>& command, double& mapped, double& painted) {
        std::vector<std::string> words = command;
        const std::vector<char*> argv = argumentVector(words);
        std::vector<char*> envp;
        for (std::string& entry : environment_) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
            return false;
        }
        const xcb_window_t window = waitForMap(child);
        mapped = std::chrono::duration<double>(Clock::now() - start).count();
        const bool drawn = window != XCB_NONE && waitForPaint(window, child);
        painted = std::chrono::duration<double>(Clock::now() - start).count();
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return drawn;
    }

private:
    std::vector<std::string> childEnvironment() const {
        std::vector<std::string> environment;
        const std::vector<std::string> replaced{
            "DISPLAY",       "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "HOME",
            "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string key = text.substr(0, text.find('='));
            if (std::find(replaced.begin(), replaced.end(), key) == replaced.end()) {
                environment.push_back(text);
            }
        }
        environment.push_back("DISPLAY=" + name_);
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("HOME=" + home_);
        environment.push_back("XDG_DATA_HOME=" + home_ + "/data");
        environment.push_back("XDG_CONFIG_HOME=" + home_ + "/config");
        environment.push_back("XDG_CACHE_HOME=" + home_ + "/cache");
        environment.push_back("XDG_RUNTIME_DIR=" + home_);
        return environment;
    }

    static bool alive(pid_t child) { return waitpid(child, nullptr, WNOHANG) == 0; }

    xcb_window_t waitForMap(pid_t child) {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                if (xcb_connection_has_error(connection_) || !alive(child)) {
                    return XCB_NONE;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                continue;
            }
            xcb_window_t window = XCB_NONE;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    window = map->window;
                }
            }
            std::free(event);
            if (window != XCB_NONE) {
                return window;
            }
        }
        return XCB_NONE;
    }

    bool waitForPaint(xcb_window_t window, pid_t child) {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline && alive(child)) {
            xcb_get_image_reply_t* image = xcb_get_image_reply(
                connection_,
                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 2, 2, 1, 1, ~0u),
                nullptr);
            bool drawn = false;
            if (image != nullptr) {
                const uint8_t* pixel = xcb_get_image_data(image);
                const int length = xcb_get_image_data_length(image);
                for (int i = 0; i < length && i < 3; ++i) {
                    drawn = drawn || pixel[i] != 0;
                }
                std::free(image);
            }
            if (drawn) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    pid_t server_ = 0;
    std::string name_;
    std::string home_;
    std::vector<std::string> environment_;
    xcb_connection_t* connection_ = nullptr;
    bool ready_ = false;
};

Display& display() {
    static Display shared;
    return shared;
}

const std::vector<std::string> VortanCommand{VORTAN_PROGRAM};
const std::vector<std::string> HelloCommand{HELLO_WINDOW_PROGRAM};

// Times one program: the iteration time is the time to map; the counter
// `painted_ms` the mean time to the first frame.
void timeWindow(benchmark::State& state, const std::vector<std::string>& command) {
    if (!display().ready()) {
        state.SkipWithError("no X display (Xvfb) could be started");
        return;
    }
    double painted = 0;
    for (auto _ : state) {
        double mapSeconds = 0;
        double paintSeconds = 0;
        if (!display().timeWindow(command, mapSeconds, paintSeconds)) {
            state.SkipWithError("the program showed no window");
            return;
        }
        painted += paintSeconds;
        state.SetIterationTime(mapSeconds);
    }
    state.counters["painted_ms"] =
        benchmark::Counter(painted * 1e3 / static_cast<double>(state.iterations()));
}

void map_vortan(benchmark::State& state) {
    timeWindow(state, VortanCommand);
}
BENCHMARK(map_vortan)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void map_hello_window(benchmark::State& state) {
    timeWindow(state, HelloCommand);
}
BENCHMARK(map_hello_window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The middle of some values: the mean of the two middle ones for an even count.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Both in turn; the counter `ratio` is the main window's time to map over the
// hello window's (target: at most 1.5), `painted_ratio` the same for the
// first frame. Both are ratios of the sums over the iterations, so one start
// slowed by the machine's other work weighs on them in full; `paired_ratio`
// and `paired_painted_ratio` are the medians of each pair's own ratio, which
// a single slowed start does not move.
void map_vortan_vs_hello_window(benchmark::State& state) {
    if (!display().ready()) {
        state.SkipWithError("no X display (Xvfb) could be started");
        return;
    }
    double vortanMapped = 0, vortanPainted = 0, helloMapped = 0, helloPainted = 0;
    std::vector<double> mappedRatios, paintedRatios;
    for (auto _ : state) {
        double a = 0, b = 0, c = 0, d = 0;
        if (!display().timeWindow(VortanCommand, a, b) ||
            !display().timeWindow(HelloCommand, c, d)) {
            state.SkipWithError("a program showed no window");
            return;
        }
        vortanMapped += a;
        vortanPainted += b;
        helloMapped += c;
        helloPainted += d;
        mappedRatios.push_back(a / c);
        paintedRatios.push_back(b / d);
        state.SetIterationTime(a + c);
    }
    state.counters["ratio"] = vortanMapped / helloMapped;
    state.counters["painted_ratio"] = vortanPainted / helloPainted;
    state.counters["paired_ratio"] = median(mappedRatios);
    state.counters["paired_painted_ratio"] = median(paintedRatios);
}
BENCHMARK(map_vortan_vs_hello_window)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
