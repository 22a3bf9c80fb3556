/*
 * Places tweens, gaps and callbacks on a time line and plays them as one tween. While the sequence
 * is open, each addition updates the total duration and the place a later join will use. Startup
 * sorts the items; from then on Apply cuts each move at the item boundaries inside it and Step
 * carries the items across one piece. Child tweens take their time from the sequence, and
 * callbacks fire when a piece crosses them.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"

namespace engine::detail {

bool SequenceCore::Open(const char* what) const {
    if (killed()) {
        Log::Warning("A killed sequence cannot take {0}", what);
        return false;
    }
    if (nested()) {
        Log::Warning("A sequence inside another sequence cannot take {0}", what);
        return false;
    }
    if (started()) {
        Log::Warning("A sequence that has started cannot take {0}", what);
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    const char* why = nullptr;
    // The null test comes first because the later ones dereference the tween.
    if (!tween) why = "it is empty";
    else if (tween.get() == this) why = "it is the sequence itself";
    else if (tween->killed()) why = "it has been killed";
    else if (tween->nested()) why = "it is already inside a sequence";
    else if (tween->started()) why = "it has already started";
    if (!why) return true;
    Log::Warning("A tween was not added to a sequence: {0}", why);
    return false;
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!Open("new tweens") || !Accepts(tween)) return;
    // The delay becomes part of the place and is then cleared, so it does not count twice. With a
    // duration of 2, appending a 1 s tween delayed by 0.5 s puts it at 2.5 and extends the
    // sequence to 3.5.
    double place = std::max(at, 0.0) + tween->delay();
    tween->SetDelay(0.0);
    // Limited to one loop before fullDuration() is read below, so the sequence's length is based
    // on that one loop.
    if (tween->loops() < 0) {
        Log::Warning("An endless tween inside a sequence plays one loop");
        tween->SetLoops(1, tween->loopType());
    }
    tween->AttachTo(this);
    lastInsert_ = place;
    duration_ = std::max(duration_, place + tween->fullDuration());
    items_.push_back({place, std::move(tween), {}});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) { Insert(duration_, std::move(tween)); }

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(lastInsert_, std::move(tween)); }

void SequenceCore::AppendInterval(double seconds) {
    if (!Open("an interval")) return;
    // The gap counts as the last item, so a later join starts together with the gap and not after
    // it.
    lastInsert_ = duration_;
    duration_ += std::max(seconds, 0.0);
}

void SequenceCore::PrependInterval(double seconds) {
    if (!Open("an interval")) return;
    seconds = std::max(seconds, 0.0);
    // A join right after this lands at time 0, beside the new gap, while the existing items all
    // move back.
    lastInsert_ = 0.0;
    duration_ += seconds;
    for (auto& item : items_) item.at += seconds;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!Open("a callback")) return;
    at = std::max(at, 0.0);
    lastInsert_ = at;
    // A callback placed past the end extends the sequence to reach it.
    duration_ = std::max(duration_, at);
    items_.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(duration_, std::move(callback)); }

void SequenceCore::Startup() {
    // Stable, so items with the same start keep the order in which they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceCore::Apply(double from, double to, bool fresh) {
    // A step that passes the start or end of items is split there, so that what happens in it
    // happens in time order (a callback at 1.2 s before the end of a tween at 1.5 s) also when a
    // frame, or a jump to the end, covers several of them.
    const bool forward = to >= from;
    // Going from 1 to 2 with a callback at 1.2 and a tween ending at 1.5 gives the pieces 1 to
    // 1.2, 1.2 to 1.5 and 1.5 to 2. Boundaries within the tolerance of either end are left out, as
    // the first or last piece covers them.
    std::vector<double> stops;
    const double lo = std::min(from, to) + kTimeEpsilon;
    const double hi = std::max(from, to) - kTimeEpsilon;
    for (const auto& item : items_) {
        if (item.at > lo && item.at < hi) stops.push_back(item.at);
        if (!item.tween) continue;
        double end = item.at + item.tween->fullDuration();
        if (end > lo && end < hi) stops.push_back(end);
    }
    if (forward) std::sort(stops.begin(), stops.end());
    else std::sort(stops.begin(), stops.end(), std::greater<>());
    double cursor = from;
    for (double stop : stops) {
        // Items that share a boundary add the same stop several times; repeats are skipped.
        if (stop == cursor) continue;
        Step(cursor, stop, fresh);
        // A callback may have ended the sequence during the piece.
        if (dead()) return;
        cursor = stop;
        // Only the first piece may include its own starting point; the later ones begin where a
        // piece has just ended.
        fresh = false;
    }
    Step(cursor, to, fresh);
}

void SequenceCore::Step(double from, double to, bool fresh) {
    if (to >= from) {
        for (auto& item : items_) {
            if (dead()) return;
            if (item.tween) {
                if (item.at <= to + kTimeEpsilon) item.tween->GotoNested(to - item.at);
                continue;
            }
            // A callback exactly at the start of a piece fires only on a fresh one. Otherwise the
            // piece that ended there has fired it: 0 to 1.2 runs a callback at 1.2, and 1.2 to 1.5
            // does not run it again.
            bool pastFrom = fresh ? item.at >= from - kTimeEpsilon : item.at > from + kTimeEpsilon;
            if (pastFrom && item.at <= to + kTimeEpsilon) Invoke(item.callback, "sequence");
        }
        return;
    }
    // Backwards (the return half of a yoyo loop): later items first.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (dead()) return;
        if (it->tween) {
            // A tween that was never reached has no start value to return to, so it is left alone.
            if (it->tween->started()) it->tween->GotoNested(to - it->at);
            continue;
        }
        // The mirror of the forward rule: the point left behind is excluded and the point arrived
        // at is included.
        if (it->at < from - kTimeEpsilon && it->at >= to - kTimeEpsilon) Invoke(it->callback, "sequence");
    }
}

void SequenceCore::RewindContent() {
    // Later items first, so each property ends on the start value of the first tween that moves it.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->started()) it->tween->RewindAll();
    }
}

void SequenceCore::Release() {
    for (auto& item : items_) {
        if (item.tween) item.tween->Release();
    }
    items_.clear();
    TweenCore::Release();
}

}  // namespace engine::detail
