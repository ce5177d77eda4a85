#pragma once

#include "engine/ui/RectTransform.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Graphic;

/// Top-level canvases that are active and enabled, in drawing order (ascending `sortingOrder`, then
/// creation).
std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine);

/// Visits every drawable graphic of a canvas in drawing order (parents before children, children in order),
/// with the clip rectangle of the scroll views around it (none when unclipped).
void walkCanvas(Canvas& canvas,
                const std::function<void(Graphic&, const std::optional<RectTransform::Rect>& clip)>& visit);

std::optional<RectTransform::Rect> intersect(const std::optional<RectTransform::Rect>& a,
                                             const RectTransform::Rect& b);

} // namespace engine
