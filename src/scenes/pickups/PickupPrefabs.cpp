/*
 * Registers the builders for coin sets, boosts and rims under their prefab names, and adds the
 * spawners that are given those names. The builders assemble an object from tagged parents,
 * sprites and trigger colliders; the spawner functions copy their tuning from the pickup tables
 * and pass on the four hero bodies. The names in both halves come from the same constants, which
 * is what lets a spawner's request match a registered prefab.
 */
#include "scenes/pickups/PickupPrefabs.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/AddBoost.hpp"
#include "game/run/AddCoins.hpp"
#include "game/run/AddCoinsLast.hpp"
#include "game/run/AddRing.hpp"
#include "game/run/trauka.hpp"
#include "game/tables/PickupTables.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/pickups/PickupArt.hpp"

#include <string>

namespace scenes {

using engine::GameObject;
using engine::Vec2;
namespace pk = game::pickups;

namespace {

// Drawing order: pickups sit with the world's other pickups; the rim's halves wrap around the hero's layers.
constexpr int kPickupOrder = layers::kPickups;
constexpr int kRimBackOrder = layers::kPickups;
constexpr int kRimFrontOrder = layers::kHeroHead + 1;
// Checked at compile time so that a change to the layer table cannot put the hero in front of the
// near half or behind the far half, or lift the rim over the arrows.
static_assert(kRimBackOrder < layers::kHeroBack && kRimFrontOrder > layers::kHeroHead &&
              kRimFrontOrder < layers::kArrows);

void addSprite(GameObject& object, const engine::Sprite& sprite, int order) {
    auto& r = object.addComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
}

// A trigger reports overlaps without pushing bodies apart, so the hero passes through a pickup
// instead of bouncing off it.
void addTrigger(GameObject& object, float radius) {
    auto& c = object.addComponent<engine::CircleCollider2D>();
    c.radius = radius;
    c.setTrigger(true);
}

void buildCoin(GameObject& set, Vec2 at) {
    GameObject& coin = set.engine().createObject(game::tags::kCoin, &set);
    coin.setTag(game::tags::kCoin);
    coin.transform().setLocalPosition({at, 0.0f});
    addSprite(coin, coinSprite(), kPickupOrder);
    addTrigger(coin, pk::kCoinTrigger);
    // Added disabled, so its updates do not run until other code enables it.
    coin.addComponent<game::trauka>().setEnabled(false);
    // The magnet's range is a second trigger on a child with its own name and without the coin
    // tag, so contact with it can be told apart from touching the coin itself.
    GameObject& reach = set.engine().createObject(game::names::kMagnetReach, &coin);
    addTrigger(reach, pk::kMagnetRadius);
}

// The parent is an empty holder. The table gives coin positions in steps of `kCoinGap`, so an
// entry of {2, 1} would land two gaps to the right and one up from the set's origin.
GameObject& buildCoinSet(engine::Engine& engine, const pk::CoinSet& shape) {
    GameObject& set = engine.createObject(std::string(shape.name));
    for (Vec2 c : shape.coins) buildCoin(set, c * pk::kCoinGap);
    return set;
}

GameObject& buildBoost(engine::Engine& engine) {
    GameObject& boost = engine.createObject(std::string(pk::kBoostPrefab));
    boost.setTag(game::tags::kBoost);
    addTrigger(boost, pk::kBoostTrigger);
    // The picture is a child of its own so that the pulse scales it alone; the trigger on the
    // parent keeps its size.
    GameObject& art = engine.createObject("art", &boost);
    addSprite(art, boostSprite(), kPickupOrder);
    auto& pulse = art.addComponent<engine::Animator>();
    const Vec2 rest{1.0f, 1.0f};
    const Vec2 big{pk::kBoostPulse, pk::kBoostPulse};
    // The second scale starts when the first ends and returns to the rest size, so the loop
    // restarts without a jump. A full beat lasts twice `kBoostPulseSeconds`.
    pulse.addState("pulse")
        .scale(rest, big, 0.0f, pk::kBoostPulseSeconds, engine::Ease::InOutQuad)
        .scale(big, rest, pk::kBoostPulseSeconds, pk::kBoostPulseSeconds, engine::Ease::InOutQuad)
        .loop();
    return boost;
}

void addSideTrigger(GameObject& rim, const char* name, float x) {
    GameObject& side = rim.engine().createObject(name, &rim);
    side.transform().setLocalPosition({x, 0.0f, 0.0f});
    auto& box = side.addComponent<engine::BoxCollider2D>();
    box.size = pk::kRimTriggerSize;
    box.setTrigger(true);
}

GameObject& buildRim(engine::Engine& engine) {
    GameObject& rim = engine.createObject(std::string(pk::kRingPrefab));
    rim.setTag(game::tags::kRim);
    addSprite(engine.createObject("rimBack", &rim), rimBackSprite(), kRimBackOrder);
    addSprite(engine.createObject("rimFront", &rim), rimFrontSprite(), kRimFrontOrder);
    // Half a box width to either side makes the two triggers meet at the rim's centre without
    // overlapping. With a width of 1, for example, they would cover -1 to 0 and 0 to 1. Separate
    // named sides let a listener tell which one was touched.
    const float half = pk::kRimTriggerSize.x * 0.5f;
    addSideTrigger(rim, game::names::kRimLeft, -half);
    addSideTrigger(rim, game::names::kRimRight, half);
    return rim;
}

// Works for a component type that has these four hero fields. The indices follow the order fixed
// by `HeroBodies`, so reordering that array means changing this mapping as well.
template <class Spawner> Spawner& addSpawner(GameObject& owner, const HeroBodies& heroes) {
    auto& s = owner.addComponent<Spawner>();
    s.giraffe = heroes[0];
    s.rhino = heroes[1];
    s.pug = heroes[2];
    s.croco = heroes[3];
    return s;
}

std::vector<std::string> coinSetNames() {
    std::vector<std::string> names;
    for (const pk::CoinSet& s : pk::kCoinSets) names.emplace_back(s.name);
    return names;
}

// Takes the shared base type, so the boost and ring spawners are tuned by the same code and differ
// in their table and prefab name.
void applySlots(game::SlotSpawner& spawner, const pk::Slots& slots) {
    spawner.perspective = slots.perspective;
    spawner.startY = slots.startY;
    spawner.nextX = slots.nextX;
    spawner.atsiradimoTikimybe = slots.atsiradimoTikimybe;
}

} // namespace

void registerPickupPrefabs(engine::Engine& engine) {
    for (const pk::CoinSet& shape : pk::kCoinSets) {
        // The lambda runs long after this loop, yet capturing by reference works because `shape`
        // refers to an element of the table itself. Were the loop variable a copy, the stored
        // builder would be left with a dangling reference.
        engine.registerPrefab(std::string(shape.name),
                              [&shape](engine::Engine& e) -> GameObject& { return buildCoinSet(e, shape); });
    }
    engine.registerPrefab(std::string(pk::kBoostPrefab), buildBoost);
    engine.registerPrefab(std::string(pk::kRingPrefab), buildRim);
}

// Puts two coin spawners on the same object, tuned from separate tables but drawing on the same
// full list of coin sets.
void addCoinSpawners(GameObject& runState, const HeroBodies& heroes) {
    auto& line = addSpawner<game::AddCoins>(runState, heroes);
    line.perspective = pk::kCoinLine.perspective;
    line.startY = pk::kCoinLine.startY;
    line.xStep = pk::kCoinLine.xStep;
    line.atsiradimoTikimybe = pk::kCoinLine.atsiradimoTikimybe;
    line.sets = coinSetNames();

    auto& columns = addSpawner<game::AddCoinsLast>(runState, heroes);
    columns.perspective = pk::kCoinColumns.perspective;
    columns.kiekEiluciuIVirsu = pk::kCoinColumns.kiekEiluciuIVirsu;
    columns.startY = pk::kCoinColumns.startY;
    columns.yStep = pk::kCoinColumns.yStep;
    columns.nextAfterMin = pk::kCoinColumns.nextAfterMin;
    columns.nextAfterMax = pk::kCoinColumns.nextAfterMax;
    columns.sets = coinSetNames();
}

// The prefab names assigned here are the constants used in `registerPickupPrefabs`, so both sides
// must keep using them.
void addSlotSpawners(GameObject& scoreM, const HeroBodies& heroes) {
    auto& boost = addSpawner<game::AddBoost>(scoreM, heroes);
    applySlots(boost, pk::kBoostSlots);
    boost.boost = std::string(pk::kBoostPrefab);
    auto& ring = addSpawner<game::AddRing>(scoreM, heroes);
    applySlots(ring, pk::kRingSlots);
    ring.ring = std::string(pk::kRingPrefab);
}

} // namespace scenes
