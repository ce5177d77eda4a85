#include "engine/physics/StaticTriggers.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsBridge.hpp"
#include "engine/physics/ShapeOverlap.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

struct physics::Trigger {
    Collider2D* collider;
    b2Transform pose;
    b2Filter filter;
    StaticTriggers::Shapes shapes;
    b2AABB box;
    b2Vec2 scale;          ///< the object's scale the shapes were made at
    std::size_t index = 0; ///< in `entries_`
    bool parked = false;
    std::int64_t first = 0; ///< the columns it is kept in
    std::int64_t last = 0;
    bool wide = false;      ///< kept apart from the columns
    std::uint32_t seen = 0; ///< the last gathering that found it, so one in several columns counts once
};

namespace {

using Entry = physics::Trigger;

/// The width of the columns the triggers are kept in: a magnet's reach (7 across) spans at most two, a coin
/// mostly one.
constexpr float kColumn = 8.0f;
/// Boxes wider than this many columns, or beyond this many from the others, are looked at every step.
constexpr std::int64_t kMostColumns = 16;
constexpr std::int64_t kMostSpan = std::int64_t{1} << 16;

/// Box2D's default contact filter, which its sensors go through.
bool shouldTouch(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

b2AABB boxOf(const StaticTriggers::Shapes& shapes, const b2Transform& pose) {
    b2AABB box;
    bool first = true;
    for (const auto& s : shapes) {
        for (int32 i = 0; i < s->GetChildCount(); ++i) {
            b2AABB piece;
            s->ComputeAABB(&piece, pose, i);
            if (first) {
                box = piece;
                first = false;
            } else {
                box.Combine(piece);
            }
        }
    }
    return box;
}

bool overlaps(const Entry& e, b2Fixture& f, int32 child, const b2Transform& pose) {
    for (const auto& s : e.shapes) {
        for (int32 i = 0; i < s->GetChildCount(); ++i) {
            if (shapesOverlap(*s, i, e.pose, *f.GetShape(), child, pose)) return true;
        }
    }
    return false;
}

std::int64_t columnOf(float x) {
    // Far-off or broken coordinates share the outermost columns rather than overflow.
    const float c = std::floor(x / kColumn);
    if (!(c > -1e12f)) return -1000000000000;
    return c > 1e12f ? 1000000000000 : static_cast<std::int64_t>(c);
}

} // namespace

StaticTriggers::StaticTriggers(PhysicsWorld::Impl& world) : world_(world) {}

StaticTriggers::~StaticTriggers() = default;

bool StaticTriggers::before(const Touch& x, const Touch& y) {
    if (x.trigger != y.trigger) return x.trigger->serial() < y.trigger->serial();
    return x.other != y.other && x.other->serial() < y.other->serial();
}

physics::Trigger* StaticTriggers::add(Collider2D& trigger, const b2Transform& pose, b2Vec2 scale,
                                      Shapes shapes) {
    b2Filter filter;
    filter.groupIndex = trigger.group;
    const b2AABB box = boxOf(shapes, pose);
    auto entry = std::make_unique<Entry>(
        Entry{&trigger, pose, filter, std::move(shapes), box, scale, entries_.size()});
    Entry* handle = entry.get();
    entries_.push_back(std::move(entry));
    place(*handle);
    return handle;
}

void StaticTriggers::remove(physics::Trigger* trigger) {
    const Collider2D& collider = *trigger->collider;
    if (trigger->parked) {
        --parked_;
    } else {
        unplace(*trigger);
    }
    const std::size_t at = trigger->index;
    std::swap(entries_[at], entries_.back());
    entries_[at]->index = at;
    entries_.pop_back(); // frees the trigger
    endPairsWith(collider);
}

void StaticTriggers::park(physics::Trigger* trigger) {
    unplace(*trigger);
    trigger->parked = true;
    ++parked_;
    endPairsWith(*trigger->collider);
}

bool StaticTriggers::parked(const physics::Trigger* trigger) {
    return trigger->parked;
}

bool StaticTriggers::madeAt(const physics::Trigger* trigger, b2Vec2 scale) {
    return trigger->scale.x == scale.x && trigger->scale.y == scale.y;
}

void StaticTriggers::unpark(physics::Trigger* trigger, const b2Transform& pose) {
    trigger->parked = false;
    --parked_;
    placeAt(*trigger, pose);
}

void StaticTriggers::move(physics::Trigger* trigger, const b2Transform& pose) {
    unplace(*trigger);
    placeAt(*trigger, pose);
}

void StaticTriggers::placeAt(Entry& entry, const b2Transform& pose) {
    entry.pose = pose;
    entry.box = boxOf(entry.shapes, pose);
    place(entry);
}

template <class Ends> void StaticTriggers::endPairsWhere(Ends ends) {
    // The exits go out in the pairs' order, as Box2D's would in its contact list's.
    auto gone =
        std::stable_partition(touching_.begin(), touching_.end(), [&](const Touch& t) { return !ends(t); });
    for (auto it = gone; it != touching_.end(); ++it) world_.endPair(it->trigger, it->other);
    touching_.erase(gone, touching_.end());
}

void StaticTriggers::endPairsWith(const Collider2D& trigger) {
    endPairsWhere([&trigger](const Touch& t) { return t.trigger == &trigger; });
}

void StaticTriggers::endPairsOf(const Collider2D& other) {
    endPairsWhere([&other](const Touch& t) { return t.other == &other; });
}

void StaticTriggers::place(Entry& entry) {
    entry.first = columnOf(entry.box.lowerBound.x);
    entry.last = columnOf(entry.box.upperBound.x);
    const std::int64_t from = columns_.empty() ? entry.first : std::min(first_, entry.first);
    const std::int64_t to =
        columns_.empty() ? entry.last
                         : std::max(first_ + static_cast<std::int64_t>(columns_.size()) - 1, entry.last);
    entry.wide = entry.last - entry.first >= kMostColumns || to - from >= kMostSpan;
    if (entry.wide) {
        wide_.push_back(&entry);
        return;
    }
    if (columns_.empty()) first_ = from;
    for (; first_ > from; --first_) columns_.emplace_front();
    columns_.resize(static_cast<std::size_t>(to - first_ + 1));
    for (std::int64_t c = entry.first; c <= entry.last; ++c)
        columns_[static_cast<std::size_t>(c - first_)].push_back(&entry);
}

void StaticTriggers::unplace(Entry& entry) {
    if (entry.wide) {
        std::erase(wide_, &entry);
        return;
    }
    for (std::int64_t c = entry.first; c <= entry.last; ++c) {
        std::vector<Entry*>& list = columns_[static_cast<std::size_t>(c - first_)];
        *std::find(list.begin(), list.end(), &entry) = list.back();
        list.pop_back();
    }
}

void StaticTriggers::gather(const b2AABB& box) {
    const auto consider = [&](Entry* e) {
        if (e->seen == gathering_ || !b2TestOverlap(e->box, box)) return;
        e->seen = gathering_;
        near_.push_back(e);
    };
    for (Entry* e : wide_) consider(e);
    const std::int64_t from = std::max(columnOf(box.lowerBound.x), first_);
    const std::int64_t to =
        std::min(columnOf(box.upperBound.x), first_ + static_cast<std::int64_t>(columns_.size()) - 1);
    if (to - from >= kMostColumns) {
        for (const auto& e : entries_) {
            if (!e->parked) consider(e.get());
        }
        return;
    }
    for (std::int64_t c = from; c <= to; ++c) {
        for (Entry* e : columns_[static_cast<std::size_t>(c - first_)]) consider(e);
    }
}

void StaticTriggers::update(b2World& world) {
    if (empty()) return;
    now_.clear();
    asleep_.clear();
    probes_.clear();
    b2AABB all;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            if (!b->IsAwake()) {
                asleep_.push_back(PhysicsWorld::Impl::colliderOf(*f));
                continue;
            }
            if (!PhysicsWorld::Impl::colliderOf(*f)) continue;
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                // The fixture's box in the broad phase holds its shape where it is now.
                const b2AABB& box = f->GetAABB(i);
                if (probes_.empty()) {
                    all = box;
                } else {
                    all.Combine(box);
                }
                probes_.push_back({f, i, &b->GetTransform()});
            }
        }
    }
    // The triggers near the moving bodies: those in the squares of all of them together, or of each one when
    // they are spread far apart.
    near_.clear();
    ++gathering_;
    if (!probes_.empty()) {
        const b2Vec2 span = all.upperBound - all.lowerBound;
        if (span.x <= 3.0f * kColumn && span.y <= 3.0f * kColumn) {
            gather(all);
        } else {
            for (const Probe& p : probes_) gather(p.fixture->GetAABB(p.child));
        }
    }
    for (const Entry* e : near_) {
        for (const Probe& p : probes_) {
            if (!b2TestOverlap(e->box, p.fixture->GetAABB(p.child)) ||
                !shouldTouch(e->filter, p.fixture->GetFilterData()))
                continue;
            if (overlaps(*e, *p.fixture, p.child, *p.pose))
                now_.push_back({e->collider, PhysicsWorld::Impl::colliderOf(*p.fixture)});
        }
    }
    // Box2D leaves the contacts of a sleeping body as they were.
    if (!asleep_.empty()) {
        for (const Touch& t : touching_) {
            if (std::find(asleep_.begin(), asleep_.end(), t.other) != asleep_.end()) now_.push_back(t);
        }
    }
    if (now_.empty() && touching_.empty()) return;
    std::sort(now_.begin(), now_.end(), before);
    now_.erase(std::unique(now_.begin(), now_.end(),
                           [](const Touch& x, const Touch& y) {
                               return x.trigger == y.trigger && x.other == y.other;
                           }),
               now_.end());
    // Begins, then ends, each in the pairs' order (the same in every process): a hero that moves on from one
    // of two triggers side by side into the other within a step is in the second before it has left the
    // first, as it would be over smaller steps (a rim's passage counts on that).
    changed_.clear();
    std::set_difference(now_.begin(), now_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(changed_), before);
    for (const Touch& t : changed_) world_.beginPair(t.trigger, t.other);
    changed_.clear();
    std::set_difference(touching_.begin(), touching_.end(), now_.begin(), now_.end(),
                        std::back_inserter(changed_), before);
    for (const Touch& t : changed_) world_.endPair(t.trigger, t.other);
    touching_.swap(now_);
}

} // namespace engine
