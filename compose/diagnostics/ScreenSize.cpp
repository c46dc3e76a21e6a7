/*
 * Logs the screen's pixel size and its ratio to DesignSize on each update, once Awake has set
 * root.
 */
#include "compose/diagnostics/ScreenSize.h"

#include "base/registry/DebugTool.h"
#include "host/codec/Format.h"
#include "host/render/Screen.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

// A 1500 by 2668 screen against the 750 by 1334 design gives both ratios as 2.
std::string ScreenSize::Line(int width, int height, host::Vec2 design) {
    return "(" + std::to_string(width) + "x" + std::to_string(height) + ")(" +
           host::FormatNumber(static_cast<float>(width) / design.x) + ", " +
           host::FormatNumber(static_cast<float>(height) / design.y) + ")";
}

void ScreenSize::Awake() {
    root = &GetTransform();
}

void ScreenSize::Update() {
    if (root)
        DebugTool::Log(Line(host::Screen::Width(), host::Screen::Height(), DesignSize));
}

NURO_COMPONENT(ScreenSize);

} // namespace NuroGame
