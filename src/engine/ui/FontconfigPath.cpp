/*
 * Asks fontconfig which file it would use for DejaVu Sans, and gives an empty string when a step
 * fails.
 */
#include "engine/ui/FontconfigLibrary.hpp"
#include "engine/ui/Fonts.hpp"

#include <filesystem>
#include <fontconfig/fontconfig.h>

namespace engine {

std::string Fonts::fontconfigPath(bool bold) {
    const FontconfigLibrary* fc = FontconfigLibrary::get();
    FcConfig* config = fc ? fc->initLoadConfigAndFonts() : nullptr;
    if (!config) return {};
    std::string path;
    FcPattern* pattern =
        fc->nameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
    if (pattern) {
        // Matching expects a pattern that has been through both substitutions, so they run before
        // `fontMatch`.
        fc->configSubstitute(config, pattern, FcMatchPattern);
        fc->defaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = fc->fontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            // The string belongs to `match`, so it is copied into `path` before that pattern is
            // destroyed.
            if (fc->patternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                path = reinterpret_cast<const char*>(file);
            fc->patternDestroy(match);
        }
        fc->patternDestroy(pattern);
    }
    fc->configDestroy(config);
    std::error_code error;
    // With the `error_code` overload a failed check counts as no file instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error) ? path : std::string();
}

} // namespace engine
