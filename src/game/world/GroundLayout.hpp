#pragma once

namespace game {

/// The shape of the endless ground: how it is cut into chunks, how it rolls, where its hills stand and how it
/// feels underfoot. The scene fills it from its world layout.
struct GroundLayout {
    /// Top of the flat ground.
    float groundY;
    /// Chunks of this length start at this x; they are built ahead of the hero and removed behind it.
    float chunkOrigin;
    float chunkLength;
    float streamAhead;
    float streamBehind;
    /// Chain vertex spacing; Box2D is happiest with ground edges a few body lengths long.
    float spacing;
    float groundFriction;
    float groundRestitution;

    // Rolling of the ground: gentle long waves that fade in after the landing zone.
    float waveStartX;
    float waveFadeLength;
    float waveAmplitude;

    // Hills: convex bumps on the ground, each with its own collider, placed per chunk past the landing zone.
    float firstHillX;
    float hillGapMin;
    float hillGapMax;
    float hillWidthMin;
    float hillWidthMax;
    float hillHeightMin;
    float hillHeightMax;
    /// Steepest a hill's flank may start (rise over run).
    float hillMaxSlope;
    /// How far a hill's base reaches below the ground.
    float hillSink;
    float hillFriction;
    float hillRestitution;
};

} // namespace game
