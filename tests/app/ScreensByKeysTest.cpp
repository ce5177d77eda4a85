// The whole game played by the keyboard alone and by a controller alone, through the real executable:
// the consent dialog, the shop, a single run, the interstitial and a trial match, with no tap and no click.
#include "engine/core/Engine.hpp"
#include "platform/StorageFake.hpp"
#include "profile/UserData.hpp"
#include "support/Executable.hpp"
#include "support/ScopedServices.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A save file with coins to spend and nothing bought.
std::string profileWithCoins(int cash) {
    // Only the cash is set and the rest keeps its defaults. The storage and services come before
    // the engine so that they outlive it.
    platform::StorageFake storage;
    testsupport::ScopedServices services({&storage});
    engine::Engine engine;
    auto& profile = engine.createObject("UserData").addComponent<game::UserData>();
    profile.cash = cash;
    return profile.saveBytes();
}

// parse() throws on a line that is not JSON, so stray text on stdout fails the calling test.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The parameter is the name of a script in the scripts folder, one for each input device.
class WholeGame : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeGame, IsPlayedWithNoPointerFromConsentToTheEndOfATrialMatch) {
    testsupport::TempFolder dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "ZOPH.dat", std::ios::binary) << profileWithCoins(500);

    // The GDPR and ads options bring up the consent dialog and the interstitial, which the script
    // has to get past without a pointer.
    const testsupport::Outcome run = testsupport::rampflight(
        std::string("--headless --gdpr yes --ads ok --seed 5 --script '" RAMPFLIGHT_SCRIPTS_DIR "/") +
        GetParam() + "'" + testsupport::dataDirArg(data));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The dumps and summaries, in order: the shop after buying, the jump, the end window, the six match
    // jumps and the match, the result table.
    int dumps = 0;
    // Counts the single run and the match's jumps together: 1 + 6 = 7.
    int jumps = 0;
    bool match = false;
    for (const nlohmann::json& line : jsonLines(run.out)) {
        // A line's kind is told by a key it holds. The match result is tested for before
        // "distance", so it can never be counted as a jump.
        if (line.contains("screens")) {
            ++dumps;
            // Only the first dump is looked into, because it is the one taken in the shop after
            // buying; the later ones are just counted.
            if (dumps == 1) {
                const bool boughtOne =
                    std::any_of(line["texts"].begin(), line["texts"].end(),
                                [](const auto& t) { return t["text"] == "BOUGHT 1 OF 1"; });
                EXPECT_TRUE(boughtOne) << "the magnet was bought with the keys: " << line.dump();
            }
        } else if (line.contains("match")) {
            match = true;
            EXPECT_EQ(line["match"], "trial");
        } else if (line.contains("distance")) {
            ++jumps;
        }
    }
    EXPECT_EQ(dumps, 3);
    EXPECT_EQ(jumps, 7) << "the single run and six match jumps";
    EXPECT_TRUE(match);

    std::ifstream prefs(data / "prefs.json");
    const nlohmann::json stored = nlohmann::json::parse(prefs);
    // A missing key reads as -1, so an answer that was never stored is not mistaken for the 0 of a
    // refusal.
    EXPECT_EQ(stored.value("consent", -1), 0) << "declined on purpose";
}

TEST(ScriptTap, ScrollsAButtonOutOfViewIntoViewAndPressesIt) {
    testsupport::TempFolder dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "ZOPH.dat", std::ios::binary) << profileWithCoins(500);
    const fs::path script = dir.path() / "buy.txt";
    // The magnet's buy button lies below the shop's view when the shop opens.
    std::ofstream(script) << "wait Single\ntap Single\nwait Play\ntap BuyAsset\ndump\n";
    const testsupport::Outcome run = testsupport::rampflight("--headless --script '" + script.string() + "'" +
                                                             testsupport::dataDirArg(data));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> lines = jsonLines(run.out);
    // The script dumps once and ends no jump, so one line is all it may print; the assertion also
    // guards lines[0] below.
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> texts;
    for (const auto& t : lines[0]["texts"]) texts.push_back(t["text"]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "BOUGHT 1 OF 1"), texts.end()) << lines[0].dump();
    // The purchase costs 40 of the 500 coins, which leaves a label reading 460.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "460"), texts.end()) << "paid for";
}

TEST(PersonalDataRow, ShowsTheAnswerAndAsksAgainWithTheSelectionBackOnTheRow) {
    testsupport::TempFolder dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    // With an answer already stored, the script reaches the menu without a consent dialog in the
    // way, and the row has a refusal to show.
    std::ofstream(data / "prefs.json") << R"({"consent": 0})";
    const fs::path script = dir.path() / "ask.txt";
    // The first dump is taken before asking again, the second after it. In the dialog the left key
    // moves the selection to Allow and return presses it, so the answer changes by keys alone.
    std::ofstream(script)
        << "wait Single\ntap Settings\nwait PersonalData\ndump\ntap PersonalData\nwait Allow 10\n"
           "key left\nkey return\nwait PersonalData\ndump\n";
    const testsupport::Outcome run = testsupport::rampflight(
        "--headless --gdpr yes --ads ok --script '" + script.string() + "'" + testsupport::dataDirArg(data));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> dumps = jsonLines(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    // Looks the label up by its full path. The explicit get<std::string>() gives both returns the
    // same type, which a lambda without a declared return type needs; a missing row gives
    // "(none)", which matches neither expected answer.
    const auto row = [](const nlohmann::json& dump) {
        for (const auto& t : dump["texts"]) {
            if (t["path"] == "MenuCanvas/SettingsScreen/board/PersonalData/label")
                return t["text"].get<std::string>();
        }
        return std::string("(none)");
    };
    EXPECT_EQ(row(dumps[0]), "DECLINED");
    EXPECT_EQ(row(dumps[1]), "ALLOWED");
    // After the dialog closes, the selection must be back on the row that opened it, or a player
    // using keys would lose their place.
    EXPECT_EQ(dumps[1]["selected"], "MenuCanvas/SettingsScreen/board/PersonalData");
    std::ifstream prefs(data / "prefs.json");
    // The file began with 0, so 1 shows that the new answer reached the disk and not just the
    // label.
    EXPECT_EQ(nlohmann::json::parse(prefs).value("consent", -1), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, WholeGame, ::testing::Values("keys-only.txt", "pad-only.txt"),
                         [](const auto& info) {
                             // GoogleTest allows no '-' or '.' in test names, so the name is cut
                             // at the first dash: "keys-only.txt" becomes "keys" and
                             // "pad-only.txt" becomes "pad".
                             return std::string(info.param).substr(0, std::string(info.param).find('-'));
                         });

} // namespace
