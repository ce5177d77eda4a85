#pragma once

namespace app {

/// Whether this is the browser build: the game runs in a web page, in a canvas that stands for the window.
#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

} // namespace app
