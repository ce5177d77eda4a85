/*
 * Binds SDL2_image's picture loader and PNG writer by name at run time.
 */
#include "engine/render/ImageLibrary.hpp"

#include "engine/core/SharedLibrary.hpp"

namespace engine {

const ImageLibrary* ImageLibrary::get() {
    return SharedLibrary::once<ImageLibrary>("libSDL2_image-2.0.so.0", "pictures off");
}

bool ImageLibrary::bind(SharedLibrary& l) {
    // One missing symbol fails the whole bind.
    return l.bind(loadRw, "IMG_Load_RW") && l.bind(savePngRw, "IMG_SavePNG_RW");
}

} // namespace engine
