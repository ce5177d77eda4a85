/*
 * Resolves the SDL2_ttf calls by name at run time into one table of function pointers for text
 * code to call.
 */
#include "engine/ui/TtfLibrary.hpp"

#include "engine/core/SharedLibrary.hpp"

namespace engine {

const TtfLibrary* TtfLibrary::get() {
    return SharedLibrary::once<TtfLibrary>("libSDL2_ttf-2.0.so.0", "text off");
}

bool TtfLibrary::bind(SharedLibrary& l) {
    // The chain stops at the first name that fails to bind, so a true result means every pointer
    // is set.
    return l.bind(init, "TTF_Init") && l.bind(wasInit, "TTF_WasInit") && l.bind(openFont, "TTF_OpenFont") &&
           l.bind(closeFont, "TTF_CloseFont") && l.bind(setFontOutline, "TTF_SetFontOutline") &&
           l.bind(setFontWrappedAlign, "TTF_SetFontWrappedAlign") &&
           l.bind(renderBlended, "TTF_RenderUTF8_Blended") &&
           l.bind(renderBlendedWrapped, "TTF_RenderUTF8_Blended_Wrapped") && l.bind(sizeUtf8, "TTF_SizeUTF8") &&
           l.bind(fontLineSkip, "TTF_FontLineSkip");
}

} // namespace engine
