/*
 * Assembles the ghost: a root carrying `game::Ghost`, with one child for the silhouette and one
 * for the sign. The component gets the stage, the ground, the track source and two functions that
 * make sprites on demand, so the renderers are created without pictures. Both children start
 * inactive while the root is left active.
 */
#include "scenes/run/GhostRun.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/RunStage.hpp"
#include "game/tables/HeroTraits.hpp"
#include "game/world/GroundStreamer.hpp"
#include "scenes/art/ArtLayers.hpp"
#include "scenes/art/WorldSprites.hpp"
#include "scenes/heroes/GhostLook.hpp"
#include "scenes/world/WorldLayout.hpp"

namespace scenes {

game::Ghost& buildGhost(engine::GameObject& world, game::RunStage& stage, game::GroundStreamer& ground,
                        game::Ghost::TrackSource source) {
    engine::Engine& e = world.engine();
    engine::GameObject& root = e.createObject(game::names::kGhost, &world);
    auto& ghost = root.addComponent<game::Ghost>();
    ghost.stage = stage;
    ghost.ground = ground;
    // Moved, since the parameter was taken by value and is not needed again here.
    ghost.source = std::move(source);
    ghost.startLineX = layout::kStartLineX;
    // Painted when a ghost first flies, not for every hero at every start.
    ghost.lookFor = [](int hero) { return ghostSprite(game::heroTraits(hero)); };
    // Like `lookFor`, it captures nothing, so it can be called long after this function has
    // returned.
    ghost.signFor = [](int metres) { return art::ghostSign(metres); };

    engine::GameObject& body = e.createObject("silhouette", &root);
    auto& look = body.addComponent<engine::SpriteRenderer>();
    look.sortingOrder = layers::kGhost;
    ghost.silhouette = look;
    body.setActive(false);

    // A separate object from the silhouette, so either can be shown without the other.
    engine::GameObject& sign = e.createObject(game::names::kGhostMarker, &root);
    auto& board = sign.addComponent<engine::SpriteRenderer>();
    board.sortingOrder = layers::kMarkers;
    ghost.marker = board;
    sign.setActive(false);
    return ghost;
}

} // namespace scenes
