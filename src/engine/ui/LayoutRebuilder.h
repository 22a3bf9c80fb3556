#pragma once
// Runs the layout of a tree of widgets from the top: each object fits its own size (content size
// fitter), then its layout group places its children, then the children do the same.
// Internal to the engine: only src/engine includes it (tests may).

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
    // Lays out the tree under `rect` now and syncs its transforms (after changing sizes in code).
    static void ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }
};

}  // namespace engine
