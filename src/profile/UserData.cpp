/*
 * Moves the player's profile between the component's named fields and the save file. `Load`
 * decodes the file into a `GameData`, copies it over the fields and then mends them; `Save` copies
 * the fields back out, encodes them and writes the result. Both copies walk two parallel tables of
 * member pointers. The two directions share a flag that tells `Save` whether the file on disk must
 * be moved out of the way first. Failures end inside `Load` and `Save` as text and never reach the
 * caller.
 */
#include "profile/UserData.hpp"

#include "platform/Services.hpp"
#include "platform/Storage.hpp"
#include "profile/GameData.hpp"
#include "profile/ProfileLimits.hpp"
#include "profile/SaveFile.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr int UserData::*kHeroes[] = {&UserData::hero0, &UserData::hero1, &UserData::hero2, &UserData::hero3};
// The position in each list is the number the accessors take, so reordering entries changes which
// field a number reaches.
constexpr int UserData::*kBought[] = {&UserData::bought0, &UserData::bought1, &UserData::bought2,
                                      &UserData::bought3, &UserData::bought4, &UserData::bought5};
constexpr int UserData::*kChallenges[] = {&UserData::ch1, &UserData::ch2, &UserData::ch3};
constexpr int UserData::*kCountRecords[] = {&UserData::rlongest, &UserData::rcoins, &UserData::rfront,
                                            &UserData::rback, &UserData::rhits};
// Kept apart from the integer records because these need a test for not-a-number and infinity as
// well as for negatives.
constexpr float UserData::*kMeasureRecords[] = {&UserData::ralt, &UserData::rair};

// Turns a family number into a member pointer, or null when it is outside the list. The negative
// test comes first, since a cast to the unsigned type would turn -1 into a huge number. With the
// six `kBought` entries, 5 gives `bought5` and 6 gives null.
template <std::size_t N> int UserData::*member(int UserData::*const (&family)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? family[index] : nullptr;
}

std::string saveFilePath(platform::Storage& storage) {
    return storage.dataPath() + SaveFile::kFileName;
}

} // namespace

// Entry i here must describe the same value as entry i of `GameData::members()`, because the
// copies pair the two tables by position alone. A null integer pointer marks a float field, as for
// `ralt` and `rair`, so a new entry needs the matching kind on both sides.
const std::array<FieldSlot<UserData>, UserData::kFieldCount>& UserData::fields() {
    static const std::array<FieldSlot<UserData>, kFieldCount> table{{
        {"chero", &UserData::chero},
        {"ch1", &UserData::ch1},
        {"ch2", &UserData::ch2},
        {"ch3", &UserData::ch3},
        {"unlocked0", &UserData::unlocked0},
        {"unlocked1", &UserData::unlocked1},
        {"unlocked2", &UserData::unlocked2},
        {"unlocked3", &UserData::unlocked3},
        {"unlocked4", &UserData::unlocked4},
        {"unlocked5", &UserData::unlocked5},
        {"unlocked6", &UserData::unlocked6},
        {"unlocked7", &UserData::unlocked7},
        {"unlocked8", &UserData::unlocked8},
        {"mute", &UserData::mute},
        {"tgames", &UserData::tgames},
        {"tfflips", &UserData::tfflips},
        {"tbflips", &UserData::tbflips},
        {"sumd", &UserData::sumd},
        {"tcoins", &UserData::tcoins},
        {"trims", &UserData::trims},
        {"thits", &UserData::thits},
        {"cash", &UserData::cash},
        {"hero0", &UserData::hero0},
        {"hero1", &UserData::hero1},
        {"hero2", &UserData::hero2},
        {"hero3", &UserData::hero3},
        {"bought0", &UserData::bought0},
        {"bought1", &UserData::bought1},
        {"bought2", &UserData::bought2},
        {"bought3", &UserData::bought3},
        {"bought4", &UserData::bought4},
        {"bought5", &UserData::bought5},
        {"rlongest", &UserData::rlongest},
        {"rcoins", &UserData::rcoins},
        {"rfront", &UserData::rfront},
        {"rback", &UserData::rback},
        {"rhits", &UserData::rhits},
        {"ralt", nullptr, &UserData::ralt},
        {"rair", nullptr, &UserData::rair},
        {"ads", &UserData::ads},
    }};
    return table;
}

void UserData::awake() {
    // Only the copy that wins the claim reads the file; a passive one keeps its default values.
    if (Instance.claim(*this)) Load();
}

void UserData::onApplicationPause(bool) {
    // The argument is ignored, so leaving and returning both save. The test keeps a passive copy's
    // defaults from overwriting the real profile.
    if (Instance.get() == this) Save();
}

void UserData::Load() {
    loadFailure_.clear();
    try {
        platform::Storage* storage = platform::services().storage;
        if (!storage) throw platform::StorageError("no data folder");
        const std::string path = saveFilePath(*storage);
        // Until the file proves absent or readable, the next save must not write over it.
        keepFileAside_ = true;
        if (!storage->exists(path)) {
            keepFileAside_ = false;
            // A first run ends here: the defaults stay and `loadFailure_` remains empty, as
            // nothing went wrong.
            return;
        }
        std::string error;
        std::optional<GameData> data = SaveFile::decode(storage->readFile(path), error);
        // Throwing sends an undecodable file down the same path as a storage error, with the
        // fields untouched and `keepFileAside_` still set.
        if (!data) throw platform::StorageError(error);
        keepFileAside_ = false;
        // Mending works on the fields themselves, so it has to follow the copy.
        assign(*data);
        mendLoaded();
    } catch (const std::exception& e) {
        loadFailure_ = e.what();
        PlatformSafeMessage(std::string("Failed to Load: ") + e.what());
    }
}

void UserData::Save() {
    try {
        platform::Storage* storage = platform::services().storage;
        if (!storage) throw platform::StorageError("no data folder");
        const std::string path = saveFilePath(*storage);
        if (keepFileAside_) {
            // If the move throws, the flag stays set and the write below is skipped, so the unread
            // file is not overwritten and the next save tries the move again.
            if (storage->exists(path)) storage->moveAside(path);
            keepFileAside_ = false;
        }
        storage->writeFile(path, saveBytes());
    } catch (const std::exception& e) {
        PlatformSafeMessage(std::string("Failed to Save: ") + e.what());
    }
}

std::string UserData::saveBytes() const {
    return SaveFile::encode(toGameData());
}

void UserData::PlatformSafeMessage(std::string_view) {}

void UserData::addGame() {
    // The test comes before the increment because overflowing a signed int is undefined:
    // 2147483647 stays as it is.
    if (tgames < INT_MAX) ++tgames;
}

void UserData::mendLoaded() {
    // Records start at 0 and only grow.
    for (int UserData::*record : kCountRecords) this->*record = std::max(this->*record, 0);
    // Not-a-number compares false with everything, so the negative test alone would let it
    // through.
    for (float UserData::*record : kMeasureRecords)
        if (!std::isfinite(this->*record) || this->*record < 0.0f) this->*record = 0.0f;
    for (int slot = 0; slot < kPowerupCount; ++slot) setBought(slot, clampPowerupLevel(slot, bought(slot)));
    // Every screen and spawner picks one of the four heroes by this; another value leaves the camera and
    // spawners with no hero to follow, so it reads as the giraffe everyone owns.
    if (chero < 0 || chero >= kHeroCount) chero = 0;
}

// The mirror image of `assign`: a change to how one picks or pairs members must be made in the
// other too.
GameData UserData::toGameData() const {
    GameData data;
    const auto& members = GameData::members();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (fields()[i].asInt)
            data.*members[i].asInt = this->*fields()[i].asInt;
        else
            data.*members[i].asFloat = this->*fields()[i].asFloat;
    }
    return data;
}

void UserData::assign(const GameData& data) {
    const auto& members = GameData::members();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (fields()[i].asInt)
            this->*fields()[i].asInt = data.*members[i].asInt;
        else
            this->*fields()[i].asFloat = data.*members[i].asFloat;
    }
}

int UserData::hero(int index) const {
    auto m = member(kHeroes, index);
    return m ? this->*m : 0;
}

void UserData::setHero(int index, int value) {
    if (auto m = member(kHeroes, index)) this->*m = value;
}

int UserData::bought(int index) const {
    auto m = member(kBought, index);
    return m ? this->*m : 0;
}

void UserData::setBought(int index, int value) {
    if (auto m = member(kBought, index)) this->*m = value;
}

// This family counts from 1 while its list counts from 0: `ch(1)` reads `ch1`, and `ch(0)` becomes
// index -1, which reads as 0.
int UserData::ch(int index) const {
    auto m = member(kChallenges, index - 1);
    return m ? this->*m : 0;
}

void UserData::setCh(int index, int value) {
    if (auto m = member(kChallenges, index - 1)) this->*m = value;
}

} // namespace game
