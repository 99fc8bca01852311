// Sound and message-box lines of the scenario runner:
//
//   expect sound NAME playing|stopped   the playback buffer loaded by NAME is (not) sounding now
//   expect sound NAME played N          play calls on it since the previous check of NAME
//   expect sounds N                     playback buffers alive now
//   expect sound objects D B            sound devices and buffers of both layers alive now
//   expect box N                        message boxes shown so far; each is listed with owner, caption,
//                                       flags and text
//
// NAME is a resource name (WAV_CLICK5), WAV_COMM_STATIC#1 to #4 for the four static buffers in load order,
// or a file of the sound folder (CLEAR.wav). A buffer is known by its samples: the host compares them with
// the resource's or file's own, so it needs nothing from the module. Options: --wav FILE (mix-down of what
// played), --no-sound-device, --remove-sound NAME (a sound-folder file or a named resource, as if it had
// never been shipped). Scenario lines `sound device none|present` and `sound remove NAME` do the same for
// one file.
#include "host/scenario/sound_commands.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "host/format.h"
#include "host/scenario/scenario.h"

#if defined(_WIN32)
#include <windows.h>

#include "host/win32/recorder.h"
#include "host/win32/sound_proxy.h"
#else
#include "platform/sim/control.h"
#endif

namespace host {
namespace {

struct SoundOptions {
    std::string wav_path;
    bool no_device = false;
    std::vector<std::string> removed;
    std::vector<std::pair<std::string, std::string>> replaced;  // sound-folder file name, file read instead
};

// As given on the command line, and as in force now (scenario lines change these for one file).
SoundOptions g_cli_options;
SoundOptions g_options;

void apply_options() {
#if defined(_WIN32)
    win32::set_conditions(g_options.no_device, g_options.removed, g_options.replaced);
#else
    platform::sim::set_sound_device_present(!g_options.no_device);
    for (const std::string& name : g_options.removed) {
        platform::sim::remove_resource(name);
        platform::sim::remove_file(name);
    }
    for (const auto& [name, path] : g_options.replaced) platform::sim::replace_file(name, path);
#endif
}

// Last play count seen for each NAME, with the buffer it was seen on.
struct PlaySeen {
    uint64_t serial = 0;
    uint32_t calls = 0;
};
std::map<std::string, PlaySeen> g_played;
[[maybe_unused]] bool g_mix_started = false;  // the --wav file could be made (simulated platform)

constexpr const char* kMainModule = "sl240pnl";
// The most buffers one sound is loaded into (the four static buffers), with room to spare.
constexpr double kMaxCopies = 64;

std::string box_line(std::size_t n, uintptr_t owner, uintptr_t main_window, const std::string& caption, uint32_t flags,
                     const std::string& text) {
    const char* who = owner == 0 ? "none" : owner == main_window ? "main window" : "other window";
    return "box " + std::to_string(n) + ": owner " + who + ", caption " + quote(caption) + ", flags " +
           format_hex(flags) + ", text " + quote(text);
}

// What the host sees of a buffer of the playback device.
struct Observed {
    uint64_t serial;
    std::vector<unsigned char> samples;
    bool playing;
    uint32_t play_calls;
};

#if defined(_WIN32)

std::vector<Observed> playback_buffers() {
    std::vector<Observed> out;
    for (win32::ObservedBuffer& b : win32::recorded_buffers())
        if (b.version8) out.push_back({b.serial, std::move(b.samples), b.playing, b.play_calls});
    return out;
}

bool resource_bytes(const std::string& name, std::vector<unsigned char>& out) {
    HMODULE module = static_cast<HMODULE>(win32::loaded_module());
    HRSRC found = module != nullptr ? FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(10)) : nullptr;
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const auto* data = static_cast<const unsigned char*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (data == nullptr) return false;
    out.assign(data, data + SizeofResource(module, found));
    return true;
}

std::string sound_folder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\')) + "\\Sound\\Skyloft K240\\";
}

#else

std::vector<Observed> playback_buffers() {
    std::vector<Observed> out;
    for (platform::sim::SoundBufferState& b : platform::sim::sound_buffers())
        if (b.device_api == platform::SoundApi::kVersion8)
            out.push_back({b.serial, std::move(b.samples), b.playing, b.play_calls});
    return out;
}

bool resource_bytes(const std::string& name, std::vector<unsigned char>& out) {
    platform::Bytes bytes{};
    if (!platform::sim::shipped_resource(kMainModule, name, bytes)) return false;
    out.assign(bytes.data, bytes.data + bytes.size);
    return true;
}

std::string sound_folder() { return platform::sim::host_folder() + "/Sound/Skyloft K240/"; }

#endif

// The samples of a wave: the first "data" chunk.
bool data_chunk(const std::vector<unsigned char>& wave, std::vector<unsigned char>& out) {
    const unsigned char* p = wave.data();
    const std::size_t size = wave.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return false;
    for (std::size_t at = 12; at + 8 <= size;) {
        uint32_t n;
        std::memcpy(&n, p + at + 4, 4);
        if (at + 8 + n > size) return false;
        if (std::memcmp(p + at, "data", 4) == 0) {
            out.assign(p + at + 8, p + at + 8 + n);
            return true;
        }
        at += 8 + n + (n & 1u);
    }
    return false;
}

// The samples NAME loads (from the module's resource, else the sound folder's file), and which of the
// buffers holding them it names (0 for the first).
bool known_samples(Command& c, const std::string& name, std::vector<unsigned char>& samples, std::size_t& nth) {
    std::string resource = name;
    nth = 0;
    const std::size_t hash = name.find('#');
    if (hash != std::string::npos) {
        resource = name.substr(0, hash);
        const std::optional<double> k = parse_number(name.substr(hash + 1));
        if (!k || *k < 1 || *k > kMaxCopies || *k != std::trunc(*k)) c.fail("bad sound " + quote(name));
        nth = static_cast<std::size_t>(*k) - 1;
    }
    std::string file = sound_folder() + name;
    for (const auto& [replaced, path] : g_options.replaced)
        if (replaced == name) file = path;
    std::vector<unsigned char> wave;
    if (!resource_bytes(resource, wave) && !read_regular_file(file, wave)) c.fail("unknown sound " + quote(name));
    return data_chunk(wave, samples);
}

// The playback buffer NAME loaded, if it exists.
std::optional<Observed> playback_buffer(Command& c, const std::string& name) {
    std::vector<unsigned char> samples;
    std::size_t nth = 0;
    if (!known_samples(c, name, samples, nth)) return std::nullopt;
    for (Observed& b : playback_buffers()) {
        if (b.samples != samples) continue;
        if (nth-- == 0) return b;
    }
    return std::nullopt;
}

// `expect sound objects DEVICES BUFFERS`: every sound device and buffer alive now, of both layers.
void expect_sound_objects(Command& c) {
    if (c.size() != 3) c.fail("expect sound objects DEVICES BUFFERS");
    const auto devices = static_cast<std::size_t>(c.integer(1, 0, INT32_MAX));
    const auto buffers = static_cast<std::size_t>(c.integer(2, 0, INT32_MAX));
#if defined(_WIN32)
    const std::size_t live_devices = win32::live_devices();
    const std::size_t live_buffers = win32::recorded_buffers().size();
#else
    const std::size_t live_devices = platform::sim::live_sound_devices();
    const std::size_t live_buffers = platform::sim::sound_buffers().size();
#endif
    auto text = [](std::size_t d, std::size_t b) {
        return std::to_string(d) + " devices, " + std::to_string(b) + " buffers";
    };
    c.check(live_devices == devices && live_buffers == buffers, text(devices, buffers),
            text(live_devices, live_buffers));
}

void expect_sound(Command& c) {
    const std::string& name = c.arg(0);
    if (name == "objects" && !c.raw(0).quoted) return expect_sound_objects(c);
    const std::string& what = c.arg(1);
    const auto buffer = playback_buffer(c, name);
    if (what == "playing" || what == "stopped") {
        if (c.size() != 2) c.fail("expect sound NAME playing|stopped");
        const std::string seen = !buffer ? "not loaded" : buffer->playing ? "playing" : "stopped";
        c.check(seen == what || (what == "stopped" && !buffer), what, seen);
        return;
    }
    if (what != "played" || c.size() != 3) c.fail("expect sound NAME playing|stopped|played N");
    const uint32_t want = static_cast<uint32_t>(c.integer(2, 0, UINT32_MAX));
    PlaySeen& last = g_played[name];
    uint32_t calls = 0;
    if (buffer) {
        const uint32_t before = buffer->serial == last.serial ? last.calls : 0;
        calls = buffer->play_calls - before;
        last = {buffer->serial, buffer->play_calls};
    }
    c.check(calls == want, "played " + std::to_string(want), "played " + std::to_string(calls));
}

#if !defined(_WIN32)

void expect_box(Command& c) {
    const uint32_t want = static_cast<uint32_t>(c.integer(0, 0, UINT32_MAX));
    const auto& boxes = platform::sim::message_boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        c.more_lines(box_line(i + 1, boxes[i].owner, platform::sim::main_window_handle(), boxes[i].caption,
                              boxes[i].flags, boxes[i].text));
    c.check(boxes.size() == want, std::to_string(want), std::to_string(boxes.size()));
}

#else

void expect_box(Command& c) {
    const uint32_t want = static_cast<uint32_t>(c.integer(0, 0, UINT32_MAX));
    const auto& boxes = win32::message_boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        c.more_lines(box_line(i + 1, boxes[i].owner, win32::main_window_handle(), boxes[i].caption, boxes[i].flags,
                              boxes[i].text));
    c.check(boxes.size() == want, std::to_string(want), std::to_string(boxes.size()));
}

#endif

// `sound device none|present`, `sound remove NAME`, `sound replace NAME FILE`: the machine changes under the
// module. A device change takes effect at the next module load (`reload`); a removed sound is missing, and a
// replaced one reads as FILE (relative to the scenario's folder), from the next set-up on.
void sound_command(Command& c) {
    const std::string& what = c.arg(0);
    if (what == "device" && c.size() == 2 && (c.arg(1) == "none" || c.arg(1) == "present")) {
        g_options.no_device = c.arg(1) == "none";
        apply_options();
        c.result(g_options.no_device ? "no sound device" : "sound device present");
    } else if (what == "remove" && c.size() == 2) {
        g_options.removed.push_back(c.arg(1));
        apply_options();
        c.result("removed " + quote(c.arg(1)));
    } else if (what == "replace" && c.size() == 3) {
        if (!c.raw(1).quoted && c.arg(1).find_first_of("/\\") != std::string::npos)
            c.fail("sound replace takes a file name of the sound folder");
        std::string path = c.arg(2);
        if (!std::filesystem::path(path).is_absolute()) path = c.runner().script_folder() + "/" + path;
        std::vector<unsigned char> bytes;
        if (!read_regular_file(path, bytes)) c.fail("cannot read " + quote(c.arg(2)));
        g_options.replaced.push_back({c.arg(1), path});
        apply_options();
        c.result("replaced " + quote(c.arg(1)) + " with " + quote(c.arg(2)));
    } else {
        c.fail("sound device none|present, sound remove NAME, or sound replace NAME FILE");
    }
}

// `expect sounds N`: the buffers of the playback device alive now.
void expect_sounds(Command& c) {
    const uint32_t want = static_cast<uint32_t>(c.integer(0, 0, UINT32_MAX));
    const std::size_t seen = playback_buffers().size();
    c.check(seen == want, std::to_string(want), std::to_string(seen));
}

}  // namespace

void add_sound_commands(Runner& r) {
    r.add_expect("sounds", {1, 1, expect_sounds});
    r.add_command("sound", {2, 3, sound_command});
    r.add_expect("sound", {2, 3, expect_sound});
    r.add_expect("box", {1, 1, expect_box});
}

bool take_sound_option(const std::vector<std::string>& args, std::size_t& i, std::string& error) {
    const std::string& a = args[i];
    if (a == "--no-sound-device") {
        g_cli_options.no_device = true;
        return true;
    }
    if (a != "--wav" && a != "--remove-sound") return false;
    if (i + 1 >= args.size()) {
        error = a + " needs " + (a == "--wav" ? "a file" : "a sound name");
        return false;
    }
    (a == "--wav" ? g_options.wav_path : g_cli_options.removed.emplace_back()) = args[++i];
    return true;
}

void begin_sound_run() {
    g_played.clear();
    g_options.no_device = g_cli_options.no_device;
    g_options.removed = g_cli_options.removed;
    g_options.replaced.clear();
#if defined(_WIN32)
    win32::begin_run();
#else
    const std::string folder = platform::sim::host_folder();
    platform::sim::reset();
    platform::sim::set_host_folder(folder);
    platform::sim::set_main_window_class("FS98MAIN");
#endif
    apply_options();
#if !defined(_WIN32)
    // One mix-down records every file of the run, streamed to the file as it plays.
    static bool mixing = false;
    if (!g_options.wav_path.empty() && !mixing) g_mix_started = platform::sim::start_mixdown(g_options.wav_path);
    mixing = !g_options.wav_path.empty();
#endif
}

bool mixdown_ok(std::string& error) {
#if !defined(_WIN32)
    if (g_options.wav_path.empty()) return true;
    if (!g_mix_started) {
        error = "cannot write " + g_options.wav_path;
        return false;
    }
    if (platform::sim::mixdown_full()) {
        platform::sim::finish_mixdown();
        error = "--wav: the mix-down reached the WAV format's size limit (4 GiB, about 27 simulated hours); " +
                g_options.wav_path + " holds what played until then";
        return false;
    }
#else
    (void)error;
#endif
    return true;
}

bool finish_sound_run(std::string& error) {
    if (g_options.wav_path.empty()) return true;
#if defined(_WIN32)
    error = "--wav needs the simulated sound device";
    return false;
#else
    if (platform::sim::finish_mixdown()) return true;
    error = "cannot write " + g_options.wav_path;
    return false;
#endif
}

void advance_sound_time(double seconds) {
#if defined(_WIN32)
    win32::advance_recorded_clock(seconds);
#else
    platform::sim::advance_sound_clock(seconds);
#endif
}

void on_module_loaded(void* handle) {
#if defined(_WIN32)
    win32::patch_module(handle);
#else
    (void)handle;
#endif
}

void on_module_unloaded(void* handle) {
#if defined(_WIN32)
    win32::forget_module(handle);
#else
    (void)handle;
#endif
}

}  // namespace host
