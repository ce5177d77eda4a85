#include "engine/ui/Fonts.hpp"

#include "support/EnvOverride.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Fonts;

// This machine has Debian's DejaVu fonts, so fontconfig hands out those very files, each style its own.
TEST(Fonts, FontconfigFindsDejaVuAndTheFolderVariableStillWins) {
    const std::string regular = Fonts::fontconfigPath(false);
    const std::string bold = Fonts::fontconfigPath(true);
    EXPECT_NE(regular.find("DejaVuSans.ttf"), std::string::npos) << regular;
    EXPECT_NE(bold.find("DejaVuSans-Bold.ttf"), std::string::npos) << bold;
    EXPECT_TRUE(std::filesystem::is_regular_file(regular));
    EXPECT_EQ(Fonts::fontPath(false), regular);
    EXPECT_EQ(Fonts::fontPath(true), bold);

    {
        const testsupport::EnvOverride dir("RAMPFLIGHT_FONT_DIR", "/somewhere/fonts");
        EXPECT_EQ(Fonts::fontPath(true), "/somewhere/fonts/DejaVuSans-Bold.ttf");
    }
    EXPECT_EQ(Fonts::fontPath(true), bold);
}

} // namespace
