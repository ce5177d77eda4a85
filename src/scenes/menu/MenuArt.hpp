#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace scenes::menuart {

/// How much a page's title, board and bottom buttons grow on an upright screen.
inline constexpr float kUprightTitle = 1.3f;
inline constexpr float kUprightBoard = 1.7f;
inline constexpr float kUprightBack = 1.5f;

// The menus' painted pieces, in canvas units (painted once per process and size).

/// How a menu button looks in one of its states.
enum class Look { Normal, Selected, Pressed };

/// A rounded button face of `size` canvas units.
engine::Sprite buttonFace(engine::Vec2 size, Look look);
/// A rounded translucent board behind a screen's content.
/// How a picture button (an arrow, a shop till) shows that the keys or a controller have it selected: warm
/// and light enough to tell at a glance on grey and on orange.
inline constexpr engine::Color kSelectedTint = engine::Color::rgb(255, 214, 110);

engine::Sprite board(engine::Vec2 size);
/// The sound switch's two pictures: a speaker with sound waves, and one crossed out.
engine::Sprite soundOn();
engine::Sprite soundOff();

/// A menu button on `object` (which must carry its rectangle) with `caption`: the face, brighter and rimmed
/// while selected, darker while pressed.
engine::Button& menuButton(engine::GameObject& object, const char* caption, int fontSize);

/// A round picture button on `object` whose white face takes the buttons' colour, lighter while selected.
/// The picture may change (the sound switch swaps it), so the state shows as a tint.
engine::Button& iconButton(engine::GameObject& object, const engine::Sprite& picture);

} // namespace scenes::menuart
