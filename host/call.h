// Every call from the host into a module goes through call_module. On 32-bit Windows it runs the callee
// on a stack that is only 4-byte aligned, as the simulator does, so a module that assumes more is caught.
#pragma once

#include <cstdint>

#include "framework/abi.h"

extern "C" void panel_misaligned_call();

namespace host {

// True while control is inside the module (the allocation counter of `panelhost bench` reads it).
extern bool g_in_module;

struct InModule {
    bool was;
    InModule() : was(g_in_module) { g_in_module = true; }
    ~InModule() { g_in_module = was; }
    InModule(const InModule&) = delete;
    InModule& operator=(const InModule&) = delete;
};

// Back in the host for the length of a panel service the module called.
struct InHost {
    bool was;
    InHost() : was(g_in_module) { g_in_module = false; }
    ~InHost() { g_in_module = was; }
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
