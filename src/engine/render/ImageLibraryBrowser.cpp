#include "engine/render/ImageLibrary.hpp"

#include <SDL_image.h>

namespace engine {

// A page links SDL2_image into the program: there is nothing to load.
const ImageLibrary* ImageLibrary::get() {
    static const ImageLibrary linked = [] {
        ImageLibrary l;
        l.loadRw = IMG_Load_RW;
        l.savePngRw = IMG_SavePNG_RW;
        return l;
    }();
    return &linked;
}

} // namespace engine
