#include "host/serve/server.h"

#include <civetweb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "host/host.h"
#include "host/render/render.h"
#include "host/scenario/flight_script.h"
#include "host/scenario/scenario.h"
#include "host/scenario/sound_commands.h"
#include "host/serve/page_files.h"
#include "host/serve/protocol.h"
#include "host/serve/view.h"
#include "platform/sim/control.h"

namespace serve {
namespace {

std::atomic<bool> g_stop{false};
extern "C" void on_signal(int) { g_stop = true; }

// What a page may send: messages a second (a steady drag is 60), a burst above that, and the queue for the
// frame loop as a whole.
constexpr double kMessagesPerSecond = 200;
constexpr double kBurst = 400;
constexpr std::size_t kMaxQueued = 4096;
constexpr std::size_t kMaxOutbox = 64;
constexpr int kMaxPages = 12;

struct Page {
    mg_connection* conn = nullptr;
    uint64_t id = 0;
    std::mutex write;  // held while writing to the connection, and by the close that ends it
    bool alive = true;
    bool scene_sent = false;
    uint64_t sent_frame = 0;
    std::deque<std::string> outbox;  // replies for this page only
    double allowance = kBurst;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

// Something an HTTP thread needs from the frame loop: a picture, a sound, a render.
struct Request {
    std::string what;
    std::promise<std::optional<std::string>> answer;
};

std::string wav_of(const platform::sim::SoundBufferState& b) {
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    std::string w = "RIFF";
    u32(w, static_cast<uint32_t>(36 + b.samples.size()));
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, b.format.format_tag);
    u16(w, b.format.channels);
    u32(w, b.format.samples_per_second);
    u32(w, b.format.bytes_per_second);
    u16(w, b.format.block_align);
    u16(w, b.format.bits_per_sample);
    w += "data";
    u32(w, static_cast<uint32_t>(b.samples.size()));
    w.append(reinterpret_cast<const char*>(b.samples.data()), b.samples.size());
    return w;
}

class Server {
  public:
    Server(const ServeOptions& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}

    int run() {
        std::string error;
        if (o_.fps < 18 || o_.fps > 120) return fail("--fps must be 18 to 120");
        platform::sim::set_host_folder(o_.host_dir);
        host::begin_sound_run();
        if (!load(error)) return fail(error);
        if (!o_.flight.empty()) {
            try {
                std::ifstream in(o_.flight, std::ios::binary);
                if (!in) return fail("cannot read " + o_.flight);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                flight_ = host::parse_flight(text, std::filesystem::path(o_.flight).filename().string());
                for (const auto& c : flight_->columns) flight_end_ = std::max(flight_end_, c.keys.back().second);
            } catch (const host::ScriptError& e) {
                return fail(e.what());
            }
        }
        scene_ = std::make_shared<const std::string>(scene_with_extras());
        if (!start_web(error)) return fail(error);

        struct sigaction sa {};
        sa.sa_handler = on_signal;
        sigaction(SIGINT, &sa, nullptr);
        sigaction(SIGTERM, &sa, nullptr);
        std::thread sender([this] { send_loop(); });

        out_ << "panelhost: serving the panel at http://127.0.0.1:" << port_ << "/ (Ctrl+C stops)" << std::endl;
        frame_loop();

        {
            std::lock_guard lock(m_);
            stopping_ = true;
        }
        cv_.notify_all();
        answer_requests();  // what pages still wait for gets "not found"; nothing new is queued
        sender.join();
        mg_stop(ctx_);  // closes every page and joins the web threads
        const std::size_t gauges = host_.placements().size();
        host_.kill_all();
        host_.unload();
        out_ << "panelhost: stopped: " << gauges << " gauges killed in order, hour meters saved in "
             << (std::filesystem::path(o_.host_dir) / "Gauges" / "SL240.ini").string() << std::endl;
        return 0;
    }

  private:
    // The main module, and the panel laid out on it with every module it names beside it.
    bool load(std::string& error) {
        host_.drives_sound_clock = false;  // the frame loop keeps the sounds' time
        if (!host_.load(o_.module, error)) return false;
        auto layout = host::PanelLayout::load(host_, o_.panel, error);
        if (!layout) return false;
        for (const std::string& f : layout->faults()) err_ << "panelhost: " << f << "\n";
        view_.emplace(host_, std::move(*layout), o_.fps);
        return true;
    }

    int fail(const std::string& error) {
        err_ << "panelhost: " << error << "\n";
        return 2;
    }

    std::string scene_with_extras() const {
        std::string s = view_->scene_json();
        s.pop_back();
        s += std::string(",\"flight\":") + (flight_ ? "true" : "false") + "}";
        return s;
    }

    // ---- the frame loop (this thread: the only one that touches the host) ----

    // Frames at the page's rate; the clock moves a second every `fps` of them, as the simulator's does 18
    // times a second. Input runs a frame at once, so a click shows without waiting for the next one.
    void frame_loop() {
        using clock = std::chrono::steady_clock;
        const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / o_.fps));
        auto next = clock::now();
        std::string frame;
        std::map<uint64_t, Pointer> pointers;
        uint64_t timed = 0;
        while (!g_stop) {
            std::deque<std::pair<uint64_t, Message>> inbox;
            {
                std::lock_guard lock(m_);
                inbox.swap(inbox_);
            }
            bool changed = false;
            for (const auto& [page, m] : inbox) {
                if (m.verb == Verb::kFly) {
                    fly(0);
                } else if (m.verb == Verb::kLand) {
                    flight_second_.reset();
                } else if (m.verb == Verb::kPause || m.verb == Verb::kResume) {
                    paused_ = m.verb == Verb::kPause;
                } else {
                    std::string reply;
                    view_->handle(m, pointers[page], reply);
                    if (!reply.empty()) queue_reply(page, std::move(reply));
                    changed = changed || m.verb != Verb::kHover;
                }
            }
            forget_pointers(pointers);
            answer_requests();
            const auto now = clock::now();
            const bool due = now >= next;
            if (!paused_ && (due || changed)) {
                bool second = false;
                if (due) {
                    for (auto& [page, pointer] : pointers) view_->repeat(pointer);
                    second = ++timed % static_cast<uint64_t>(o_.fps) == 0;
                    host::advance_sound_time(1.0 / o_.fps);
                    if (second && flight_second_) fly(*flight_second_ + 1);
                }
                second ? host_.advance_second() : host_.frame();
                view_->frame_json(++frames_, frame);
                append_sounds(frame);
                publish(frame);
            }
            // Nothing reads the host's logs here; they must not grow for as long as the panel runs.
            host_.forget_activity();
            platform::sim::clear_message_boxes();
            if (due) {
                next += period;
                if (next < now - period * 4) next = now;  // fell behind: do not race to catch up
            }
            std::unique_lock lock(m_);
            wake_.wait_until(lock, next, [this] { return g_stop || !requests_.empty() || !inbox_.empty(); });
        }
    }

    // The demo flight's tokens at second `s`; past its last line the flight ends.
    void fly(double s) {
        if (!flight_ || s > flight_end_) {
            flight_second_.reset();
            return;
        }
        flight_second_ = s;
        for (const auto& [id, v] : flight_->at(s)) host_.aircraft().tokens.set(id, v);
    }

    void forget_pointers(std::map<uint64_t, Pointer>& pointers) {
        std::lock_guard lock(m_);
        for (auto it = pointers.begin(); it != pointers.end();) {
            bool open = false;
            for (const auto& p : pages_) open = open || p->id == it->first;
            it = open ? std::next(it) : pointers.erase(it);
        }
    }

    void append_sounds(std::string& frame) const {
        frame.pop_back();
        frame += ",\"s\":[";
        bool first = true;
        for (const auto& b : platform::sim::sound_buffers(false)) {
            if (!first) frame += ',';
            first = false;
            frame += '[' + std::to_string(b.serial) + ',' + (b.playing ? '1' : '0') + ',' + (b.looping ? '1' : '0') +
                     ',' + std::to_string(b.play_calls) + ',' + std::to_string(b.volume) + ']';
        }
        frame += "]}";
    }

    void publish(const std::string& frame) {
        {
            std::lock_guard lock(m_);
            frame_ = std::make_shared<const std::string>(frame);
            frame_no_ = frames_;
        }
        cv_.notify_all();
    }

    void queue_reply(uint64_t page, std::string reply) {
        {
            std::lock_guard lock(m_);
            for (auto& p : pages_)
                if (p->id == page && p->outbox.size() < kMaxOutbox) p->outbox.push_back(std::move(reply));
        }
        cv_.notify_all();
    }

    std::optional<std::string> answer(const std::string& what) {
        unsigned n = 0;
        char t = 0;
        unsigned module = 0;
        if (std::sscanf(what.c_str(), "bitmap %u %u %c", &module, &n, &t) == 3)
            return view_->bitmap_png(module, n, t == 't');
        if (std::sscanf(what.c_str(), "background %u", &n) == 1) return view_->background_png(n);
        if (std::sscanf(what.c_str(), "sound %u", &n) == 1) {
            for (const auto& b : platform::sim::sound_buffers(true))
                if (b.serial == n) return wav_of(b);
            return std::nullopt;
        }
        if (std::sscanf(what.c_str(), "render %u", &n) == 1) {
            bool known = false;
            for (const WindowView& w : view_->windows()) known = known || w.id == n;
            if (!known) return std::nullopt;
            const std::string file = render_file_;
            std::string error;
            if (!view_->render(n, file, error)) return std::nullopt;
            std::ifstream in(file, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::filesystem::remove(file);
            return bytes;
        }
        return std::nullopt;
    }

    void answer_requests() {
        std::deque<std::unique_ptr<Request>> todo;
        {
            std::lock_guard lock(m_);
            todo.swap(requests_);
        }
        for (auto& r : todo) r->answer.set_value(stopping_now() ? std::nullopt : answer(r->what));
    }

    bool stopping_now() {
        std::lock_guard lock(m_);
        return stopping_;
    }

    // ---- the web side (civetweb's threads) ----

    bool start_web(std::string& error) {
        mg_init_library(0);
        const std::string ports = "127.0.0.1:" + std::to_string(o_.port);
        const char* options[] = {"listening_ports", ports.c_str(), "num_threads", "16", "enable_keep_alive", "no",
                                 "websocket_timeout_ms", "3600000",
                                 // A frame's header and body go out as separate writes; without this the body
                                 // waits for the peer's delayed acknowledgement (40 ms on Linux).
                                 "tcp_nodelay", "1", nullptr};
        mg_callbacks callbacks{};
        callbacks.log_message = [](const mg_connection*, const char*) { return 1; };  // quiet
        ctx_ = mg_start(&callbacks, this, options);
        if (ctx_ == nullptr) {
            error = "cannot listen on " + ports;
            return false;
        }
        mg_server_port p[4]{};
        if (mg_get_server_ports(ctx_, 4, p) < 1) {
            error = "no port to listen on";
            return false;
        }
        port_ = p[0].port;
        char folder[] = "/tmp/panelhost-serve-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            error = "cannot make a folder for renders";
            return false;
        }
        render_folder_ = folder;
        render_file_ = render_folder_ + "/window.png";
        mg_set_request_handler(ctx_, "/", &Server::on_http, this);
        mg_set_websocket_handler(ctx_, "/live", &Server::on_ws_connect, &Server::on_ws_ready, &Server::on_ws_data,
                                 &Server::on_ws_close, this);
        return true;
    }

    // Only pages this server served may talk to it: the Host must name it, and an Origin, when sent, too.
    bool trusted(const mg_connection* conn, bool need_origin) const {
        const std::string port = std::to_string(port_);
        const char* host = mg_get_header(conn, "Host");
        const char* origin = mg_get_header(conn, "Origin");
        auto ours = [&](const char* v, const std::string& prefix) {
            return v != nullptr && (v == prefix + "127.0.0.1:" + port || v == prefix + "localhost:" + port);
        };
        if (!ours(host, "")) return false;
        if (origin == nullptr) return !need_origin;
        return ours(origin, "http://");
    }

    static int reply(mg_connection* conn, int status, const char* type, const std::string& body) {
        mg_printf(conn,
                  "HTTP/1.1 %d %s\r\nContent-Type: %s\r\nContent-Length: %zu\r\nCache-Control: no-store\r\n"
                  "X-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n",
                  status,
                  status == 200   ? "OK"
                  : status == 403 ? "Forbidden"
                                  : "Not Found",
                  type, body.size());
        mg_write(conn, body.data(), body.size());
        return status;
    }

    std::optional<std::string> ask(std::string what) {
        auto r = std::make_unique<Request>();
        r->what = std::move(what);
        auto answer = r->answer.get_future();
        {
            std::lock_guard lock(m_);
            if (stopping_) return std::nullopt;
            requests_.push_back(std::move(r));
        }
        wake_.notify_all();
        if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
        return answer.get();
    }

    static int on_http(mg_connection* conn, void* self_) {
        auto* self = static_cast<Server*>(self_);
        const mg_request_info* ri = mg_get_request_info(conn);
        if (!self->trusted(conn, false)) return reply(conn, 403, "text/plain", "forbidden\n");
        if (std::strcmp(ri->request_method, "GET") != 0) return reply(conn, 403, "text/plain", "GET only\n");
        const std::string path = ri->local_uri != nullptr ? ri->local_uri : "";
        if (const PageFile* f = find_page_file(path == "/" ? "/index.html" : path))
            return reply(conn, 200, f->type, std::string(reinterpret_cast<const char*>(f->data), f->size));
        unsigned n = 0;
        char tail[8] = {};
        std::string what;
        const char* type = "image/png";
        unsigned module = 0;
        if (std::sscanf(path.c_str(), "/bitmap/%u/%u%7s", &module, &n, tail) == 3 &&
            (std::strcmp(tail, ".png") == 0 || std::strcmp(tail, "t.png") == 0)) {
            what = "bitmap " + std::to_string(module) + " " + std::to_string(n) + (tail[0] == 't' ? " t" : " o");
            std::lock_guard lock(self->m_);
            if (auto it = self->cache_.find(what); it != self->cache_.end()) return reply(conn, 200, type, *it->second);
        } else if (std::sscanf(path.c_str(), "/background/%u%7s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0) {
            what = "background " + std::to_string(n);
            std::lock_guard lock(self->m_);
            if (auto it = self->cache_.find(what); it != self->cache_.end()) return reply(conn, 200, type, *it->second);
        } else if (std::sscanf(path.c_str(), "/sound/%u%7s", &n, tail) == 2 && std::strcmp(tail, ".wav") == 0) {
            what = "sound " + std::to_string(n);
            type = "audio/wav";
        } else if (std::sscanf(path.c_str(), "/render/%u%7s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0) {
            what = "render " + std::to_string(n);
        } else {
            return reply(conn, 404, "text/plain", "not found\n");
        }
        const auto body = self->ask(what);
        if (!body) return reply(conn, 404, "text/plain", "not found\n");
        if (what.starts_with("bitmap ") || what.starts_with("background ")) {
            std::lock_guard lock(self->m_);
            self->cache_[what] = std::make_shared<const std::string>(*body);
        }
        return reply(conn, 200, type, *body);
    }

    static int on_ws_connect(const mg_connection* conn, void* self_) {
        auto* self = static_cast<Server*>(self_);
        if (!self->trusted(conn, true)) return 1;
        std::lock_guard lock(self->m_);
        return self->pages_.size() >= kMaxPages ? 1 : 0;
    }

    static void on_ws_ready(mg_connection* conn, void* self_) {
        auto* self = static_cast<Server*>(self_);
        auto page = std::make_shared<Page>();
        page->conn = conn;
        {
            std::lock_guard lock(self->m_);
            page->id = ++self->next_page_;
            self->pages_.push_back(page);
        }
        mg_set_user_connection_data(conn, page.get());
        self->cv_.notify_all();
    }

    // False closes this page's connection: a message that is not text, too long, malformed or too many.
    static int on_ws_data(mg_connection* conn, int bits, char* data, size_t length, void* self_) {
        auto* self = static_cast<Server*>(self_);
        const int opcode = bits & 0x0F;
        if (opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) return 0;
        if (opcode == MG_WEBSOCKET_OPCODE_PING || opcode == MG_WEBSOCKET_OPCODE_PONG) return 1;
        if (opcode != MG_WEBSOCKET_OPCODE_TEXT || (bits & 0x80) == 0) return 0;
        auto* page = static_cast<Page*>(mg_get_user_connection_data(conn));
        if (page == nullptr) return 0;
        const auto m = read_message(std::string_view(data, length));
        if (!m) return 0;
        std::lock_guard lock(self->m_);
        const auto now = std::chrono::steady_clock::now();
        page->allowance = std::min(
            kBurst, page->allowance + std::chrono::duration<double>(now - page->last).count() * kMessagesPerSecond);
        page->last = now;
        if (page->allowance < 1 || self->inbox_.size() >= kMaxQueued) return 0;
        page->allowance -= 1;
        self->inbox_.emplace_back(page->id, *m);
        self->wake_.notify_all();
        return 1;
    }

    static void on_ws_close(const mg_connection* conn, void* self_) {
        auto* self = static_cast<Server*>(self_);
        auto* page = static_cast<Page*>(mg_get_user_connection_data(conn));
        if (page == nullptr) return;
        std::shared_ptr<Page> keep;
        {
            std::lock_guard lock(self->m_);
            for (auto it = self->pages_.begin(); it != self->pages_.end(); ++it)
                if (it->get() == page) {
                    keep = *it;
                    self->pages_.erase(it);
                    break;
                }
        }
        if (keep) {
            std::lock_guard write(keep->write);  // a send under way ends first
            keep->alive = false;
        }
    }

    // The sender: each page gets the scene once, its own replies, and the newest frame (a slow page skips
    // frames rather than holding up the others or the frame loop).
    void send_loop() {
        for (;;) {
            std::vector<std::shared_ptr<Page>> pages;
            std::shared_ptr<const std::string> frame;
            uint64_t frame_no = 0;
            {
                std::unique_lock lock(m_);
                cv_.wait_for(lock, std::chrono::milliseconds(100));
                if (stopping_) return;
                pages = pages_;
                frame = frame_;
                frame_no = frame_no_;
            }
            for (const auto& page : pages) {
                std::lock_guard write(page->write);
                if (!page->alive) continue;
                auto send = [&](const std::string& text) {
                    if (mg_websocket_write(page->conn, MG_WEBSOCKET_OPCODE_TEXT, text.data(), text.size()) <= 0)
                        page->alive = false;
                };
                if (!page->scene_sent) {
                    send(*scene_);
                    page->scene_sent = true;
                }
                std::deque<std::string> replies;
                {
                    std::lock_guard lock(m_);
                    replies.swap(page->outbox);
                }
                for (const std::string& r : replies)
                    if (page->alive) send(r);
                if (frame && page->alive && page->sent_frame < frame_no) {
                    send(*frame);
                    page->sent_frame = frame_no;
                }
            }
        }
    }

    const ServeOptions& o_;
    std::ostream& out_;
    std::ostream& err_;
    host::Host host_;
    std::optional<View> view_;
    std::optional<host::FlightScript> flight_;
    double flight_end_ = 0;                // the flight's last second
    std::optional<double> flight_second_;  // the second of the flight now, while it flies
    bool paused_ = false;
    uint64_t frames_ = 0;
    mg_context* ctx_ = nullptr;
    int port_ = 0;
    std::string render_folder_, render_file_;
    std::shared_ptr<const std::string> scene_;

    std::mutex m_;                  // everything below, shared with the web threads
    std::condition_variable cv_;    // the sender waits here for frames and replies
    std::condition_variable wake_;  // the frame loop waits here for requests
    bool stopping_ = false;
    std::vector<std::shared_ptr<Page>> pages_;
    uint64_t next_page_ = 0;
    std::deque<std::pair<uint64_t, Message>> inbox_;
    std::deque<std::unique_ptr<Request>> requests_;
    std::shared_ptr<const std::string> frame_;
    uint64_t frame_no_ = 0;
    std::map<std::string, std::shared_ptr<const std::string>> cache_;

  public:
    ~Server() {
        if (!render_folder_.empty()) std::filesystem::remove_all(render_folder_);
    }
};

}  // namespace

int serve(const ServeOptions& options, std::ostream& out, std::ostream& err) {
    Server s(options, out, err);
    return s.run();
}

}  // namespace serve
