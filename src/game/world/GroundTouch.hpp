#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// A hero's touch of the ground. The ground is streamed in pieces named "ground" that meet at seams, and a
/// trigger across a seam touches two of them at once: counting the pieces touched makes them one ground, so
/// the hero lands when it first touches a piece and leaves the ground when it lets go of the last one.
/// Anything else (a hill, a coin) is passed through as it comes.
class GroundTouch {
public:
    /// The trigger began touching `object`: false for a ground piece while another piece is touched.
    bool enter(const engine::GameObject& object);
    /// The trigger stopped touching `object`: false for a ground piece while another piece is still touched.
    bool exit(const engine::GameObject& object);

private:
    static bool isPiece(const engine::GameObject& object);

    int pieces_ = 0;
};

} // namespace game
