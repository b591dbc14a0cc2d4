#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
namespace Render {
class Renderer;
}
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;

// The live canvases and the passes over them: fitting root canvases to the screen, drawing
// layer by layer, and raycasting pointer positions. Main thread only.
class CanvasSystem {
public:
    static void Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);
    // Layout (layout groups, fitters) needs a pass before the next draw or raycast.
    static void MarkLayoutDirty();
    static bool LayoutDirty();
    static void ClearLayoutDirty();
    // Raised before a draw or raycast pass while layout is dirty (layout groups listen);
    // the flag is cleared afterwards.
    static Event<>& OnLayout();
    // Runs the layout pass now if it is dirty.
    static void UpdateLayout();
    // Every frame's late phase: fits the root canvases to the screen and runs the layout pass,
    // so positions are settled for the frame even when nothing is drawn (done once by the
    // engine; repeat calls do nothing).
    static void Install();

    // Draw order: root canvases by sorting order (ties: the order they came alive), each with
    // its nested override-sorting canvases placed among them by their own sorting order.
    static std::vector<Canvas*> Layers();
    // Fits every root canvas to a target of `pixels`.
    static void FitRoots(Vector2 pixels);
    // Draws every layer into the renderer (fits the roots first).
    static void Draw(Render::Renderer& renderer);

    // Graphics under a world point, topmost first: live, raycast targets, in groups that block
    // raycasts, and not refused by a raycast filter on the way up.
    static std::vector<Graphic*> RaycastAll(Vector2 world);
    static Graphic* Raycast(Vector2 world);
};

}  // namespace Engine::UI
