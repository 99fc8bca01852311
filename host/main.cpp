// panelhost: loads a panel module as the simulator does and runs it headless.
//
//   panelhost catalogue [--module PATH]
//   panelhost run SCRIPT... [--module PATH] [--host-dir DIR] [sound options]
//   panelhost bench [--frames N] [--module PATH]
//   panelhost pictures [--module PATH]
//   panelhost records [--module PATH]
//   panelhost soak [--seed N] [--seconds S] [--trace] [--module PATH] [--host-dir DIR]
//   panelhost serve [--panel FILE] [--module PATH] [--host-dir DIR] [--port N] [--fps N] [--flight FILE]
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "host/call.h"
#include "host/format.h"
#include "host/host.h"
#include "host/panel/check.h"
#include "host/records.h"
#include "host/render/pictures.h"
#include "host/scenario/scenario.h"
#include "host/scenario/sound_commands.h"
#include "host/soak.h"
#if !defined(_WIN32)
#include "host/serve/server.h"
#endif

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>

#include <climits>

#include "platform/sim/control.h"
#endif

namespace {

// Allocations made while control is inside the module, for `bench`.
std::size_t g_module_allocations = 0;

void* counted_new(std::size_t size) {
    if (host::g_in_module) ++g_module_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return counted_new(size); }
void* operator new[](std::size_t size) { return counted_new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kMaxBenchFrames = 100'000'000;

constexpr const char* kUsage =
    "usage: panelhost catalogue [--module PATH]\n"
    "       panelhost run SCRIPT... [--module PATH] [--host-dir DIR] [--wav FILE] [--no-sound-device]\n"
    "                               [--remove-sound NAME] [--render-dir DIR] [--panel FILE]\n"
    "       panelhost panel FILE [--module PATH]\n"
    "       panelhost bench [--frames N] [--module PATH]\n"
    "       panelhost soak [--seed N] [--seconds S] [--trace] [--module PATH] [--host-dir DIR]\n"
    "       panelhost serve [--panel FILE] [--module PATH] [--host-dir DIR] [--port N] [--fps N] [--flight FILE]\n"
    "       panelhost pictures [--module PATH]\n"
    "       panelhost records [--module PATH]\n";

std::string executable_folder() {
#if defined(_WIN32)
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s = path;
    return s.substr(0, s.find_last_of("\\/"));
#else
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string s = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : ".";
    return s.substr(0, s.find_last_of('/'));
#endif
}

bool exists(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// The main module beside the host: in its Gauges folder, or in the build tree.
std::string default_module() {
    const std::string dir = executable_folder();
#if defined(_WIN32)
    for (const std::string& p : {dir + "\\Gauges\\sl240pnl.gau", dir + "\\sl240pnl.gau"})
#else
    for (const std::string& p : {dir + "/Gauges/sl240pnl.so", dir + "/../sl240pnl.so", dir + "/sl240pnl.so"})
#endif
        if (exists(p)) return p;
    return dir + "/sl240pnl";
}

#if !defined(_WIN32)
using ServeOptions = serve::ServeOptions;

// The panel beside an installed module (or the sample one of the sources), the simulator folder as `run`
// finds it, and the demo flight when the sources hold one.
int serve_panel(const host::RunOptions& options, ServeOptions o) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(options.module_path).parent_path();
    o.module = options.module_path;
    if (o.panel.empty()) {
        // Beside the module; in an installed aircraft's panel folder (the module in Gauges/, or the build's
        // laid-out install folder); else the sources' sample, which has no backgrounds drawn.
        const fs::path aircraft = fs::path("Aircraft") / "Skyloft Petrel" / "panel" / "panel.cfg";
        for (const fs::path& p :
             {folder / "panel.cfg", folder.parent_path() / "panel.cfg", folder.parent_path() / aircraft,
              folder / "install" / aircraft, fs::path(PANEL_SOURCE_DIR) / "assets/install/panel.cfg"})
            if (exists(p.string())) {
                o.panel = p.string();
                break;
            }
    }
    o.host_dir = options.host_dir;
    if (o.host_dir.empty()) {
        std::string name = folder.filename().string();
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        o.host_dir = name == "GAUGES"                       ? folder.parent_path().string()
                     : fs::is_directory(folder / "hostdir") ? (folder / "hostdir").string()
                                                            : folder.string();
        o.host_dir = fs::path(o.host_dir).lexically_normal().string();
    }
    if (o.flight.empty() && exists(PANEL_SOURCE_DIR "/demo/flight.csv")) o.flight = PANEL_SOURCE_DIR "/demo/flight.csv";
    return serve::serve(o, std::cout, std::cerr);
}
#else
struct ServeOptions {
    std::string panel, flight;
    int port = 0, fps = 36;
};
int serve_panel(const host::RunOptions&, const ServeOptions&) {
    std::cerr << "panelhost: serve needs the Linux build\n";
    return 2;
}
#endif

int catalogue(const std::string& module_path) {
    host::Host h;
    std::string error;
    if (!h.load(module_path, error)) {
        std::cerr << "panelhost: " << error << "\n";
        return 2;
    }
    const auto& gauges = h.module()->gauges();
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        const panel::GaugeHeader* g = gauges[i];
        std::printf("%3zu  %-24s %4u mm  %s\n", i, g->name, static_cast<unsigned>(g->size_mm),
                    g->callback != nullptr ? "callback" : "none");
    }
    std::printf("%zu gauges\n", gauges.size());
    return 0;
}

// Every bitmap the gauges name is in the module, at a size that fits its geometry.
int pictures(const std::string& module_path) {
    host::Host h;
    std::string error;
    if (!h.load(module_path, error)) {
        std::cerr << "panelhost: " << error << "\n";
        return 2;
    }
    const host::Module& m = *h.module();
    const host::PictureReport report = host::check_pictures(
        m.gauges(),
        [&m](uint32_t id, const unsigned char*& data, std::size_t& size) { return m.bitmap(id, data, size); });
    for (const std::string& p : report.problems) std::printf("%s\n", p.c_str());
    std::printf("%zu gauges name %zu bitmaps: %zu present, %zu problems\n", report.gauges, report.named, report.present,
                report.problems.size());
    return report.problems.empty() ? 0 : 1;
}

// Every gauge's element and mouse records have the structure the host relies on, as loaded (before any
// gauge runs). A version-610 gauge's mouse list is the one it registers when the host installs it.
int records(const std::string& module_path) {
    host::Host h;
    std::string error;
    if (!h.load(module_path, error)) {
        std::cerr << "panelhost: " << error << "\n";
        return 2;
    }
    const auto& gauges = h.module()->gauges();
    const bool panel = std::any_of(gauges.begin(), gauges.end(),
                                   [](const panel::GaugeHeader* g) { return g->version == panel::kHeaderVersion; });
    const host::RecordReport report = host::check_records(
        gauges,
        [&h](const panel::GaugeHeader* g) -> const panel::MouseRect* {
            if (g->version != panel::kLegacyHeaderVersion) return g->mouse_areas;
            return h.place(0, const_cast<panel::GaugeHeader*>(g)).mouse;
        },
        panel ? host::kPanelRecordCounts : host::RecordCounts{});
    for (const std::string& f : report.faults) std::printf("%s\n", f.c_str());
    std::printf(
        "%zu gauges: %zu elements, %zu mouse records, %zu key-event areas, %zu parents with a help id, %zu faults\n",
        report.gauges, report.elements, report.areas, report.key_event_areas, report.help_ids, report.faults.size());
    return report.faults.empty() ? 0 : 1;
}

// The cost of a frame of the whole panel: every gauge of the catalogue on the main panel. The module's own
// time is the time inside its calls less the panel services it called (those are the host's); the host's
// own time is the rest of the frame (its element bookkeeping, the services, and the timer reads).
int bench(const std::string& module_path, unsigned frames) {
    host::Host h;
    std::string error;
    if (!h.load(module_path, error)) {
        std::cerr << "panelhost: " << error << "\n";
        return 2;
    }
    for (panel::GaugeHeader* g : h.module()->gauges()) h.place(0, g);
    h.frame();  // first frame outside the measurement
    g_module_allocations = 0;
#if !defined(_WIN32)
    const uint64_t files_before = platform::sim::file_calls();
#endif
    // The ticks one timed interval adds by itself, and how many ticks make a microsecond.
    uint64_t overhead = UINT64_MAX;
    for (int i = 0; i < 1000; ++i) {
        const uint64_t t = host::ticks();
        overhead = std::min(overhead, host::ticks() - t);
    }
    host::g_call_times = {};
    host::g_timing = true;
    const uint64_t ticks_start = host::ticks();
    const auto start = std::chrono::steady_clock::now();
    for (unsigned i = 0; i < frames; ++i) h.frame();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const uint64_t ticks_elapsed = host::ticks() - ticks_start;
    host::g_timing = false;
    const double elapsed_us = std::chrono::duration<double, std::micro>(elapsed).count();
    const double us_per_tick = elapsed_us / static_cast<double>(ticks_elapsed == 0 ? 1 : ticks_elapsed);
    const host::CallTimes& t = host::g_call_times;
    const double module_ticks = static_cast<double>(t.module_ticks) - static_cast<double>(t.service_ticks) -
                                static_cast<double>(overhead) * static_cast<double>(t.module_calls + t.service_calls);
    const double module_us = std::max(0.0, module_ticks) * us_per_tick / frames;
    std::printf(
        "%zu gauges, %u frames: %.2f us per frame: module %.2f us, host %.2f us (%.0f module calls, %.0f "
        "service calls)\n",
        h.placements().size(), frames, elapsed_us / frames, module_us, elapsed_us / frames - module_us,
        static_cast<double>(t.module_calls) / frames, static_cast<double>(t.service_calls) / frames);
    std::printf("in the module per frame: %.3f heap allocations", static_cast<double>(g_module_allocations) / frames);
#if !defined(_WIN32)
    std::printf(", %.3f file or profile calls\n",
                static_cast<double>(platform::sim::file_calls() - files_before) / frames);
#else
    std::printf("\n");
#endif
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string verb = args[0];
    host::RunOptions options;
    std::vector<std::string> scripts;
    unsigned frames = 1000;
    host::SoakOptions soak_options;
    ServeOptions serve_options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= args.size()) {
                std::cerr << "panelhost: " << a << " needs " << what << "\n" << kUsage;
                std::exit(2);
            }
            return args[++i];
        };
        std::string error;
        if (a == "--module") {
            options.module_path = value("a path");
        } else if (a == "--host-dir") {
            options.host_dir = value("a folder");
        } else if (a == "--render-dir" && verb == "run") {
            options.render_dir = value("a folder");
        } else if (a == "--panel" && verb == "run") {
            options.panel_path = value("a panel file");
        } else if (a == "--frames" && verb == "bench") {
            const std::string n = value("a number");
            const std::optional<double> v = host::parse_number(n);
            if (!v || *v < 1 || *v > kMaxBenchFrames || *v != std::trunc(*v)) {
                std::cerr << "panelhost: bad number of frames " << host::quote(n) << " (1 to "
                          << static_cast<long long>(kMaxBenchFrames) << ")\n";
                return 2;
            }
            frames = static_cast<unsigned>(*v);
        } else if ((a == "--seed" || a == "--seconds") && verb == "soak") {
            const std::string n = value("a number");
            const std::optional<double> v = host::parse_number(n);
            const double most = a == "--seed" ? 1e15 : 1e7;
            if (!v || *v < 0 || *v > most || (a == "--seed" && *v != std::trunc(*v))) {
                std::cerr << "panelhost: bad " << a.substr(2) << " " << host::quote(n) << "\n";
                return 2;
            }
            if (a == "--seed") {
                soak_options.seed = static_cast<uint64_t>(*v);
            } else {
                soak_options.seconds = *v;
            }
        } else if ((a == "--panel" || a == "--flight") && verb == "serve") {
            (a == "--panel" ? serve_options.panel : serve_options.flight) = value("a file");
        } else if ((a == "--port" || a == "--fps") && verb == "serve") {
            const std::string n = value("a number");
            const std::optional<double> v = host::parse_number(n);
            const double lo = a == "--port" ? 0 : 18, hi = a == "--port" ? 65535 : 120;
            if (!v || *v < lo || *v > hi || *v != std::trunc(*v)) {
                std::cerr << "panelhost: bad " << a.substr(2) << " " << host::quote(n) << "\n";
                return 2;
            }
            (a == "--port" ? serve_options.port : serve_options.fps) = static_cast<int>(*v);
        } else if (a == "--trace" && verb == "soak") {
            soak_options.trace = true;
        } else if (verb == "run" && host::take_sound_option(args, i, error)) {
            continue;
        } else if (!error.empty()) {
            std::cerr << "panelhost: " << error << "\n";
            return 2;
        } else if (a.rfind("--", 0) == 0) {
            std::cerr << "panelhost: unknown option " << a << "\n" << kUsage;
            return 2;
        } else if (verb == "run" || (verb == "panel" && scripts.empty())) {
            scripts.push_back(a);
        } else {
            std::cerr << "panelhost: unexpected argument " << a << "\n" << kUsage;
            return 2;
        }
    }
    if (options.module_path.empty()) options.module_path = default_module();

    if (verb == "catalogue") return catalogue(options.module_path);
    if (verb == "bench") return bench(options.module_path, frames);
    if (verb == "soak") {
        soak_options.module_path = options.module_path;
        soak_options.host_dir = options.host_dir;
        return host::soak(soak_options, std::cout, std::cerr);
    }
    if (verb == "pictures") return pictures(options.module_path);
    if (verb == "records") return records(options.module_path);
    if (verb == "panel") {
        if (scripts.empty()) {
            std::cerr << "panelhost: panel needs a panel file\n" << kUsage;
            return 2;
        }
        return host::check_panel(scripts[0], options.module_path, std::cout, std::cerr);
    }
    if (verb == "serve") return serve_panel(options, serve_options);
    if (verb == "run") {
        if (scripts.empty()) {
            std::cerr << "panelhost: run needs at least one scenario file\n" << kUsage;
            return 2;
        }
        host::Runner runner(options, std::cout, std::cerr);
        return runner.run(scripts);
    }
    std::cerr << "panelhost: unknown command " << verb << "\n" << kUsage;
    return 2;
}
