// The gauges still waiting for their full definition. Each carries its name, design width and
// background picture, an empty mouse list and a callback that ignores every code. A gauge leaves this
// list when its own definition lands; `panelhost catalogue` reports the gauges listed here as incomplete.
#pragma once

// X(name, design width in mm, background bitmap, background image flags)
#define PANEL_PENDING_GAUGES(X) \
    X(KEYBOARD, 100, 0x1680, 0x1) \
    X(VIEWMATE, 123, 0x5820, 0x1)
