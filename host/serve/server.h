// `panelhost serve`: the live panel in a web browser. The module runs on this thread's frame loop, as in the
// simulator; the web server's threads only queue what pages say for the loop and send pages the frames it
// finishes.
#pragma once

#include <iosfwd>
#include <string>

namespace serve {

struct ServeOptions {
    std::string panel;     // panel.cfg
    std::string module;    // the module
    std::string host_dir;  // the simulator folder the module sees
    std::string flight;    // the scripted flight the page's "fly" replays ("" when none)
    int port = 0;          // 0: any free port
    int fps = 36;          // frames a second (the clock still moves a second every `fps` of them)
};

// Runs until SIGINT or SIGTERM; 0 after an orderly stop, 2 when it cannot start.
int serve(const ServeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace serve
