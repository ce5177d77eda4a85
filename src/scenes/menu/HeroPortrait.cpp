#include "scenes/menu/HeroPortrait.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/heroes/HeroArt.hpp"
#include "scenes/heroes/HeroLooks.hpp"

#include <vector>

namespace scenes {

namespace ui = engine::ui;
using engine::Vec2;

engine::GameObject& heroPortrait(engine::GameObject& parent, int kind, Vec2 at, float pixelsPerUnit) {
    const game::HeroTraits& hero = game::heroTraits(kind);
    engine::GameObject& root = ui::node(parent, hero.name, {0.5f, 0.5f}, at, {0.0f, 0.0f});
    // Images draw in creation order, so create them back to front.
    for (const game::PartTraits* part : partsBackToFront(hero)) {
        const engine::Sprite art = partSprite(hero, *part);
        const Vec2 size = art.worldSize();
        // The sprite's pivot sits on the part's position; the node is placed by its centre.
        const Vec2 centre =
            part->position + Vec2{(0.5f - art.pivot().x) * size.x, (0.5f - art.pivot().y) * size.y};
        engine::GameObject& o =
            ui::node(root, part->name, {0.5f, 0.5f}, centre * pixelsPerUnit, size * pixelsPerUnit);
        ui::image(o, art);
    }
    return root;
}

} // namespace scenes
