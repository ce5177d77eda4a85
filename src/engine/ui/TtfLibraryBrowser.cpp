#include "engine/ui/TtfLibrary.hpp"

#include <SDL_ttf.h>

namespace engine {

// A page links SDL2_ttf into the program: there is nothing to load.
const TtfLibrary* TtfLibrary::get() {
    static const TtfLibrary linked = [] {
        TtfLibrary l;
        l.init = TTF_Init;
        l.wasInit = TTF_WasInit;
        l.openFont = TTF_OpenFont;
        l.closeFont = TTF_CloseFont;
        l.setFontOutline = TTF_SetFontOutline;
        l.setFontWrappedAlign = TTF_SetFontWrappedAlign;
        l.renderBlended = TTF_RenderUTF8_Blended;
        l.renderBlendedWrapped = TTF_RenderUTF8_Blended_Wrapped;
        l.sizeUtf8 = TTF_SizeUTF8;
        l.fontLineSkip = TTF_FontLineSkip;
        return l;
    }();
    return &linked;
}

} // namespace engine
