/*
 * Fills a table of function pointers from the system's fontconfig library at run time, so callers
 * reach fontconfig through the table.
 */
#include "engine/ui/FontconfigLibrary.hpp"

#include "engine/core/SharedLibrary.hpp"

namespace engine {

const FontconfigLibrary* FontconfigLibrary::get() {
    return SharedLibrary::once<FontconfigLibrary>("libfontconfig.so.1", "fontconfig off");
}

bool FontconfigLibrary::bind(SharedLibrary& l) {
    // The chain stops at the first bind that yields false, so true means every pointer was bound.
    return l.bind(initLoadConfigAndFonts, "FcInitLoadConfigAndFonts") &&
           l.bind(configDestroy, "FcConfigDestroy") && l.bind(nameParse, "FcNameParse") &&
           l.bind(configSubstitute, "FcConfigSubstitute") &&
           l.bind(defaultSubstitute, "FcDefaultSubstitute") && l.bind(fontMatch, "FcFontMatch") &&
           l.bind(patternGetString, "FcPatternGetString") && l.bind(patternDestroy, "FcPatternDestroy");
}

} // namespace engine
