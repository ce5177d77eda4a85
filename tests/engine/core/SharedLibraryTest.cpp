/*
 * Checks that a library loads and a symbol binds to a typed function pointer, and that a failed
 * load or lookup returns false and puts the missing name in the error text.
 */
#include "engine/core/SharedLibrary.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SharedLibrary, BindsWhatIsThereAndNamesWhatIsNot) {
    engine::SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.loaded()) << libc.error();
    std::size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(libc.bind(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(libc.error(), "");

    int (*nothing)() = nullptr;
    EXPECT_FALSE(libc.bind(nothing, "rampflight_no_such_symbol"));
    EXPECT_EQ(nothing, nullptr);
    EXPECT_NE(libc.error().find("rampflight_no_such_symbol"), std::string::npos) << libc.error();

    engine::SharedLibrary missing("librampflight-no-such-library.so.0");
    EXPECT_FALSE(missing.loaded());
    EXPECT_NE(missing.error().find("librampflight-no-such-library.so.0"), std::string::npos)
        << missing.error();
    // The pointer still holds strlen from the first library, so the null below shows that a failed
    // bind clears it.
    EXPECT_FALSE(missing.bind(length, "strlen"));
    EXPECT_EQ(length, nullptr);
}

} // namespace
