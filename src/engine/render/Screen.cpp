/*
 * Keeps one drawing-area size for the whole process, with both sides at least 1 so aspect() cannot
 * divide by zero.
 */
#include "engine/render/Screen.hpp"

#include <algorithm>

namespace engine {

namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
} // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}

void Screen::setSize(int width, int height) {
    gWidth = std::max(width, 1);
    gHeight = std::max(height, 1);
}

} // namespace engine
