// Calling convention, export and packing rules shared by everything that crosses the host boundary.
#pragma once

#include <cstdint>

// The host calls into the module, and the module calls the host's services, with the
// callee-pops convention of 32-bit Windows. On 64-bit builds there is only one convention.
#if defined(_WIN32) && !defined(_WIN64)
#define PANEL_CALL __stdcall
#else
#define PANEL_CALL
#endif

#if defined(_WIN32)
#define PANEL_EXPORT __declspec(dllexport)
#else
#define PANEL_EXPORT __attribute__((visibility("default")))
#endif

// The host reads our records in place with the 32-bit layout; the layout checks apply whenever
// pointers are 4 bytes wide. On 64-bit builds the same structs simply grow.
#if UINTPTR_MAX == 0xFFFFFFFFu
#define PANEL_RECORDS_32 1
#else
#define PANEL_RECORDS_32 0
#endif
