#pragma once

#include <thread>
#include <vector>

namespace scenes {

/// Paints the heaviest art (the background layers) and the pickups, and synthesizes the sounds, on worker
/// threads, so a windowed start overlaps them with making the window, its renderer and the first frames; a
/// scene's builder that asks for one of them before it is done waits for that one alone
/// (`SpriteCanvas::cached`, `SoundBank::get`). Only pixel buffers and samples are made there: uploads stay on
/// the main thread. Join the workers (drop the result) before turning pixels off for a headless run.
std::vector<std::jthread> prepareArtAhead();

} // namespace scenes
