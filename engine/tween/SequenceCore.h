#pragma once

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace Engine::Tween::Detail {

// A timeline of tweens, nested sequences and callbacks. It drives what it holds: each
// part starts (takes its start values) when the timeline reaches it, and callbacks fire
// once whenever the timeline passes their time, in time order, however far one update
// jumps. A sequence takes parts until it starts or is nested in another one.
class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenManager* manager);
    ~SequenceCore() override;

    bool IsSequence() const override { return true; }

    // Each returns false (with a log line) when the part is refused.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double time, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);
    bool AppendCallback(Callback callback);
    bool InsertCallback(double time, Callback callback);

    // Visits every tween held, nested ones included.
    template <class F>
    void ForEachNested(F&& visit) {
        // By index with a held copy: a visit may run callbacks that add parts.
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::shared_ptr<TweenCore> tween = items[i].tween;
            if (!tween) continue;
            visit(*tween);
            if (tween->IsSequence()) static_cast<SequenceCore&>(*tween).ForEachNested(visit);
        }
    }

protected:
    bool RenderLocal(double from, double to, bool forward, bool fire) override;
    void OnKilled() override;

private:
    struct Item {
        double start = 0;    // where the part sits on the timeline
        double startup = 0;  // start plus the part's own delay
        double end = 0;
        std::shared_ptr<TweenCore> tween;
        std::unique_ptr<Callback> callback;
    };

    bool CanTakeParts() const;
    bool Accept(const std::shared_ptr<TweenCore>& tween);
    void Place(Item item);
    void Shift(double by);
    bool Walk(double to, bool forward, bool fire);
    bool Step(double prev, double s, bool inclusive, bool forward, bool fire, TweenCore* root, std::uint32_t gen,
              std::size_t first = 0);

    std::vector<Item> items;  // by start time; parts at the same time in the order added
    double lastInsert = 0;    // where Join puts the next part
    double cursor = 0;        // the timeline time the parts show
    bool fromPending = true;  // callbacks at the cursor have not fired yet
    std::vector<double> breakpoints;

    // The step under way. A callback that jumps the sequence (Complete from a callback)
    // starts a new walk inside the old one; that walk first finishes this step, so each
    // part at this time is reached once, and the old walk then stops.
    struct ActiveStep {
        bool valid = false;
        double prev = 0;
        double s = 0;
        bool inclusive = false;
        bool forward = true;
        bool fire = false;
        std::size_t next = 0;
    };
    ActiveStep active;
};

}  // namespace Engine::Tween::Detail
