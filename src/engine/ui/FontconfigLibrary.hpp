#pragma once

#include <fontconfig/fontconfig.h>

namespace engine {

class SharedLibrary;

/// fontconfig, loaded the first time a font file is looked for.
struct FontconfigLibrary {
    /// Null when it cannot be loaded (the fonts are then looked for in Debian's folder), said once.
    static const FontconfigLibrary* get();
    bool bind(SharedLibrary& library);

    FcConfig* (*initLoadConfigAndFonts)() = nullptr;
    void (*configDestroy)(FcConfig*) = nullptr;
    FcPattern* (*nameParse)(const FcChar8*) = nullptr;
    FcBool (*configSubstitute)(FcConfig*, FcPattern*, FcMatchKind) = nullptr;
    void (*defaultSubstitute)(FcPattern*) = nullptr;
    FcPattern* (*fontMatch)(FcConfig*, FcPattern*, FcResult*) = nullptr;
    FcResult (*patternGetString)(const FcPattern*, const char*, int, FcChar8**) = nullptr;
    void (*patternDestroy)(FcPattern*) = nullptr;
};

} // namespace engine
