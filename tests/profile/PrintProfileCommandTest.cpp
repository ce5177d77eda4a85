#include "platform/StorageDesktop.hpp"
#include "profile/UserData.hpp"
#include "support/ScopedServices.hpp"
#include "support/TempFolder.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::string runPrintProfile(const std::filesystem::path& dataDir) {
    const std::string command =
        std::string(RAMPFLIGHT_BINARY) + " --print-profile --data-dir '" + dataDir.string() + "'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        EXPECT_EQ(::pclose(pipe), 0);
    }
    return out;
}

TEST(PrintProfileCommand, PrintsTheSavedProfileOfTheGivenDataFolder) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    testsupport::ScopedServices services{{.storage = &storage}};
    game::UserData saved;
    saved.cash = -40;
    saved.chero = 2;
    saved.rair = 1.5f;
    saved.Save();

    const auto printed = nlohmann::json::parse(runPrintProfile(dir.path()));
    EXPECT_EQ(printed["cash"], -40);
    EXPECT_EQ(printed["chero"], 2);
    EXPECT_EQ(printed["rair"], 1.5);
    EXPECT_EQ(printed["hero0"], 1);
    EXPECT_EQ(printed.size(), 40u);

    const auto fresh = nlohmann::json::parse(runPrintProfile(dir.path() / "fresh"));
    EXPECT_EQ(fresh["cash"], 0);
    EXPECT_EQ(fresh["ch3"], 2);
}

} // namespace
