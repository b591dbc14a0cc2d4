#pragma once

namespace Engine::UI {

class Canvas;

// Placeholder until the canvas system lands: layout and layer passes are not run yet.
class CanvasSystem {
public:
    static void MarkLayoutDirty() {}
    static void MarkLayersDirty() {}
    static void Register(Canvas*) {}
    static void Unregister(Canvas*) {}
};

}  // namespace Engine::UI
