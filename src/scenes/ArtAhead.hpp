#pragma once

#include <thread>
#include <vector>

namespace scenes {

/// Paints the heaviest art (the background layers) and the pickups, and synthesizes the sounds, on worker
/// threads, so a windowed start overlaps them with making the window and its renderer; the scene's builders
/// then find them ready. Only pixel buffers and samples are made there: uploads stay on the main thread. Join
/// the workers (drop the result) before building a scene.
std::vector<std::jthread> prepareArtAhead();

} // namespace scenes
