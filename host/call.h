// Every call from the host into a module goes through call_module. On 32-bit Windows it runs the callee
// on a stack that is only 4-byte aligned, as the simulator does, so a module that assumes more is caught.
#pragma once

#include <chrono>
#include <cstdint>
#if defined(__i386__) || defined(__x86_64__)
#include <x86intrin.h>
#endif

#include "framework/abi.h"

extern "C" void panel_misaligned_call();

namespace host {

// True while control is inside the module (the allocation counter of `panelhost bench` reads it).
extern bool g_in_module;

// `panelhost bench` splits the time of a frame: while `g_timing` is set, the ticks from each entry into the
// module to its return, and those of the panel services it calls meanwhile, are added up here with their
// counts (the processor's time-stamp counter where there is one: a clock read would cost more than many
// of the calls it measures).
extern bool g_timing;
struct CallTimes {
    uint64_t module_ticks = 0, service_ticks = 0;
    uint64_t module_calls = 0, service_calls = 0;
};
extern CallTimes g_call_times;

inline uint64_t ticks() {
#if defined(__i386__) || defined(__x86_64__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

struct InModule {
    bool was;
    uint64_t start = 0;
    InModule() : was(g_in_module) {
        g_in_module = true;
        if (g_timing && !was) start = ticks();
    }
    ~InModule() {
        if (g_timing && !was) {
            g_call_times.module_ticks += ticks() - start;
            ++g_call_times.module_calls;
        }
        g_in_module = was;
    }
    InModule(const InModule&) = delete;
    InModule& operator=(const InModule&) = delete;
};

// Back in the host for the length of a panel service the module called.
struct InHost {
    bool was;
    uint64_t start = 0;
    InHost() : was(g_in_module) {
        g_in_module = false;
        if (g_timing && was) start = ticks();
    }
    ~InHost() {
        if (g_timing && was) {
            g_call_times.service_ticks += ticks() - start;
            ++g_call_times.service_calls;
        }
        g_in_module = was;
    }
    InHost(const InHost&) = delete;
    InHost& operator=(const InHost&) = delete;
};

template <class R, class... A>
R call_module(R(PANEL_CALL* fn)(A...), A... args) {
    static_assert(((sizeof(A) == sizeof(uint32_t) || sizeof(void*) == 8) && ...), "arguments must be 32-bit words");
    InModule guard;
#if defined(_WIN32) && !defined(_WIN64)
    using Thunk = R(__cdecl*)(void*, uint32_t, A...);
    return reinterpret_cast<Thunk>(&panel_misaligned_call)(reinterpret_cast<void*>(fn),
                                                           static_cast<uint32_t>(sizeof...(A)), args...);
#else
    return fn(args...);
#endif
}

}  // namespace host
