/*
 * Runs coroutines cooperatively: Start resumes a routine up to its first wait, and each Tick
 * resumes those whose wait is over. A routine wait ends up in one of the Wait functions, which
 * note the suspended handle and the wake condition in the record; IsReady later tests that
 * condition and Resume continues from that handle. Stopping a suspended routine destroys its
 * coroutine frame at once, while the record stays listed until Sweep.
 */
#include "engine/Routine.h"

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {
namespace detail {

struct RoutineRecord {
    enum class WaitKind { None, Frames, Scaled, Real, Poll };

    std::uint64_t id = 0;
    // Only compared by address, in StopAll; null for a routine that belongs to no object.
    const Component* owner = nullptr;
    Routine::Handle root;
    // The innermost suspended coroutine: root at first, a child's handle while root awaits a
    // nested routine. Only root is destroyed directly, because a child is owned by the awaiter
    // inside its parent's frame.
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    std::int64_t resumeFrame = 0;
    double resumeTime = 0;
    std::function<bool()> keepWaiting;
    bool running = false;
    bool stopped = false;
};

namespace {
// Absorbs rounding in the clocks: at 0.9999999999999999 a wait due at 1.0 counts as over.
constexpr double TimeEpsilon = 1e-9;

struct Scheduler {
    std::vector<std::unique_ptr<RoutineRecord>> records;
    std::uint64_t nextId = 1;
    // The record being resumed, which is how an awaiter finds where to file its wait; null outside
    // Resume.
    RoutineRecord* current = nullptr;
    int ticking = 0;
};

Scheduler& State() {
    static Scheduler scheduler;
    return scheduler;
}

void DestroyFrame(RoutineRecord& record) {
    if (!record.root) return;
    // Emptied before destroy(), because destructors of the routine's locals may stop it again and
    // must then find nothing to destroy. The poll predicate goes first too, as it can point to an
    // awaiter inside the frame.
    auto root = std::exchange(record.root, {});
    record.leaf = {};
    record.keepWaiting = nullptr;
    root.destroy();
}

void Sweep() {
    auto& s = State();
    // Start, Tick and Clear hold this above 0 while they work, so their indexes and record
    // pointers stay usable.
    if (s.ticking > 0) return;
    std::erase_if(s.records, [](const auto& r) { return r->stopped && !r->running; });
}

// Resumes the record's suspended coroutine; afterwards the routine is waiting again or over.
void Resume(RoutineRecord& record, std::coroutine_handle<> handle) {
    auto& s = State();
    // Saved and put back below because a routine may start another one, which nests a second
    // Resume inside this one.
    RoutineRecord* previous = std::exchange(s.current, &record);
    record.kind = RoutineRecord::WaitKind::None;
    record.keepWaiting = nullptr;
    record.running = true;
    handle.resume();
    record.running = false;
    s.current = previous;

    if (record.root && record.root.done()) {
        if (auto error = record.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine stopped by an error: ") + e.what());
            } catch (...) {
                Log::Error("Routine stopped by an unknown error.");
            }
        }
        record.stopped = true;
    } else if (!record.stopped && record.kind == RoutineRecord::WaitKind::None) {
        // Suspended on something that is not a routine wait: treat as next frame.
        record.kind = RoutineRecord::WaitKind::Frames;
        record.resumeFrame = Time::FrameCount() + 1;
    }
    // A routine that stops itself is only marked by StopRecord, since a running coroutine must not
    // be destroyed; its frame goes here, once control is back.
    if (record.stopped) DestroyFrame(record);
}

bool IsReady(RoutineRecord& record) {
    switch (record.kind) {
        case RoutineRecord::WaitKind::Frames: return Time::FrameCount() >= record.resumeFrame;
        case RoutineRecord::WaitKind::Scaled: return Time::ScaledTime() + TimeEpsilon >= record.resumeTime;
        case RoutineRecord::WaitKind::Real: return Time::RealtimeSinceStartup() + TimeEpsilon >= record.resumeTime;
        case RoutineRecord::WaitKind::Poll: return !record.keepWaiting || !record.keepWaiting();
        case RoutineRecord::WaitKind::None: return true;
    }
    return true;
}

RoutineRecord* Find(std::uint64_t id) {
    for (auto& r : State().records)
        if (r->id == id) return r.get();
    return nullptr;
}

void StopRecord(RoutineRecord& record) {
    record.stopped = true;
    if (!record.running) DestroyFrame(record);
}

RoutineRecord* Suspending(RoutineRecord* record, std::coroutine_handle<> leaf) {
    if (!record) {
        Log::Error("A routine waited outside the routine scheduler.");
        return nullptr;
    }
    record->leaf = leaf;
    return record;
}
}  // namespace

RoutineRecord* CurrentRoutineRecord() { return State().current; }

void WaitFramesIn(RoutineRecord* record, std::coroutine_handle<> leaf, int frames) {
    if (!(record = Suspending(record, leaf))) return;
    record->kind = RoutineRecord::WaitKind::Frames;
    record->resumeFrame = Time::FrameCount() + frames;
}

void WaitScaledIn(RoutineRecord* record, std::coroutine_handle<> leaf, double seconds) {
    if (!(record = Suspending(record, leaf))) return;
    record->kind = RoutineRecord::WaitKind::Scaled;
    record->resumeTime = Time::ScaledTime() + seconds;
}

void WaitRealIn(RoutineRecord* record, std::coroutine_handle<> leaf, double seconds) {
    if (!(record = Suspending(record, leaf))) return;
    record->kind = RoutineRecord::WaitKind::Real;
    record->resumeTime = Time::RealtimeSinceStartup() + seconds;
}

void WaitPollIn(RoutineRecord* record, std::coroutine_handle<> leaf, std::function<bool()> keepWaiting) {
    if (!(record = Suspending(record, leaf))) return;
    record->kind = RoutineRecord::WaitKind::Poll;
    record->keepWaiting = std::move(keepWaiting);
}

}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A finished child passes control straight to the parent waiting for it. A root has no
    // continuation, so control returns to Resume.
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (owner && !owner->IsOnLiveObject()) {
        Log::Warning("A routine could not start because its owner is inactive or destroyed.");
        return {};
    }
    auto& s = detail::State();
    auto record = std::make_unique<detail::RoutineRecord>();
    record->id = s.nextId++;
    record->owner = owner;
    record->root = routine.Release();
    record->leaf = record->root;
    detail::RoutineRecord* raw = record.get();
    s.records.push_back(std::move(record));
    RoutineHandle handle{raw->id};
    // The record stays in place: records are only erased by Sweep, never during this call.
    s.ticking++;
    detail::Resume(*raw, raw->leaf);
    s.ticking--;
    // Read before Sweep, which may erase the record. A routine that ends without ever waiting
    // gives an empty handle, just like one that could not start.
    bool running = !raw->stopped;
    detail::Sweep();
    return running ? handle : RoutineHandle{};
}

void Routines::Stop(RoutineHandle handle) {
    // Ids start at 1, so an empty handle matches no record and is ignored.
    if (auto* record = detail::Find(handle.id)) detail::StopRecord(*record);
    detail::Sweep();
}

void Routines::StopAll(const Component* owner) {
    auto& s = detail::State();
    for (std::size_t i = 0; i < s.records.size(); ++i)
        if (s.records[i]->owner == owner && !s.records[i]->stopped) detail::StopRecord(*s.records[i]);
    detail::Sweep();
}

bool Routines::IsRunning(RoutineHandle handle) {
    auto* record = detail::Find(handle.id);
    return record && !record->stopped;
}

std::size_t Routines::Count() {
    std::size_t n = 0;
    for (auto& r : detail::State().records) n += !r->stopped;
    return n;
}

void Routines::Tick() {
    auto& s = detail::State();
    s.ticking++;
    // Routines started during this tick lie past the count; they have already run to their first
    // wait and are tested from the next tick on.
    std::size_t count = s.records.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Index each time: routines started while ticking may grow the vector.
        detail::RoutineRecord& record = *s.records[i];
        if (record.stopped || !record.leaf) continue;
        if (detail::IsReady(record)) detail::Resume(record, record.leaf);
    }
    s.ticking--;
    detail::Sweep();
}

void Routines::Clear() {
    auto& s = detail::State();
    // Keeps a Stop made by a destructor during the loop from erasing records under it.
    s.ticking++;
    for (std::size_t i = 0; i < s.records.size(); ++i) detail::StopRecord(*s.records[i]);
    s.ticking--;
    detail::Sweep();
}

}  // namespace Engine
