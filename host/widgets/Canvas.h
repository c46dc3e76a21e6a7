#pragma once
#include "host/scene/Component.h"

#include <string>
#include <vector>

namespace host {

class DrawList;
class Object;
class RectTransform;

// The root of a UI tree. A screen canvas covers the screen: its world space is screen pixels (y up from the
// bottom-left), its rect the screen divided by the scale factor (from a CanvasScaler beside it, else 1). A world
// canvas stays where its transform puts it and draws among the world's sprites by its sorting order.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::string sortingLayer = "Default";

    float ScaleFactor() const;
    RectTransform *GetRectTransform();
    // Re-places the canvas on the screen and its whole tree from the anchors and layout groups.
    void UpdateLayout();

    void Awake() override;
    void Load(const nlohmann::json &props) override;

    // The renderer's canvas passes: screen canvases by sorting order over everything else.
    static void DrawCanvases(const std::vector<Object *> &canvasObjects, DrawList &list);
    // Draws one UI subtree in hierarchy order (also for world canvases, from the world pass).
    static void DrawTree(Object *o, DrawList &list);
    // Every active root canvas of the current world, in drawing order (lowest first).
    static std::vector<Canvas *> ActiveCanvases();
    // Runs layout for every active canvas (the event system does this before routing, the renderer before drawing).
    static void UpdateAllLayouts();
    // Layout of one subtree: fitters, anchors, then layout groups, parents before children.
    static void LayoutTree(Object *o);
};

} // namespace host
