#pragma once
// A sequence: a time line of tweens, intervals and callbacks, played as one tween.
//
// Placing items: an appended item starts when everything added so far has ended; a joined item
// starts with the item added just before it; an inserted item starts at the given time. A tween's
// own delay moves its place on the time line by that much (and counts as where it was added, for a
// later join). Items can be added until the sequence first plays.
// Internal to the engine: only src/engine includes it (tests may).

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    void Release() override;

protected:
    void Startup() override;
    void Apply(double from, double to, bool fresh) override;
    void RewindContent() override;

private:
    struct Item {
        double at = 0.0;                      // start on this sequence's time line
        std::shared_ptr<TweenCore> tween;     // owned; null for a callback
        std::function<void()> callback;
    };

    // Moves every item from `from` to `to`, with no item boundary in between.
    void Step(double from, double to, bool fresh);
    // Whether items may still be added; logs why not.
    bool Open(const char* what) const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;

    std::vector<Item> items_;  // sorted by start when the sequence starts
    double lastInsert_ = 0.0;
};

}  // namespace engine::detail
