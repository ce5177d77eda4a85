#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"
#include "profile/FieldSlot.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

struct GameData;

/// The player's persistent profile. Other components read and write its fields directly through
/// `Instance`, which the first live copy takes over when its object is created; that copy loads the save
/// file at once. A later copy created while that one lives stays passive: it does not load, does not save
/// and does not take over. Once the live copy is destroyed (its scene reloaded), `Instance` reads as none and
/// the next copy created takes over and loads anew. The live copy saves on every pause notification.
class UserData : public engine::Component {
public:
    static constexpr std::size_t kFieldCount = 40;

    /// The live profile, or none.
    inline static engine::CurrentInstance<UserData> Instance;

    /// Selected hero kind, 0 to 3.
    int chero = 0;
    /// Challenge kinds of the three active slots.
    int ch1 = 0;
    int ch2 = 1;
    int ch3 = 2;
    /// Level reached in each challenge kind 0 to 8.
    int unlocked0 = 0;
    int unlocked1 = 0;
    int unlocked2 = 0;
    int unlocked3 = 0;
    int unlocked4 = 0;
    int unlocked5 = 0;
    int unlocked6 = 0;
    int unlocked7 = 0;
    int unlocked8 = 0;
    /// Sound switch: 0 on, anything else off.
    int mute = 0;
    // Lifetime totals.
    int tgames = 0;
    int tfflips = 0;
    int tbflips = 0;
    int sumd = 0;
    int tcoins = 0;
    int trims = 0;
    int thits = 0;
    /// Coin balance.
    int cash = 0;
    /// Owned flags of heroes 0 to 3 (owned when greater than 0).
    int hero0 = 1;
    int hero1 = 0;
    int hero2 = 0;
    int hero3 = 0;
    /// Powerups 0 to 5 bought for the next single-player run.
    int bought0 = 0;
    int bought1 = 0;
    int bought2 = 0;
    int bought3 = 0;
    int bought4 = 0;
    int bought5 = 0;
    // Per-run records.
    int rlongest = 0;
    int rcoins = 0;
    int rfront = 0;
    int rback = 0;
    int rhits = 0;
    float ralt = 0.0f;
    float rair = 0.0f;
    /// Ad-free marker: greater than 0 switches ads off. Only a save file sets it.
    int ads = 0;

    /// Replaces the fields with the save file's record, if one can be read; else changes nothing. Values that
    /// no run writes are mended on the way in, so that play can go on: a record that is not a number,
    /// infinite or negative reads as 0 (nothing could ever beat it), a powerup count as the nearest level
    /// the run acts on, and a selected hero outside 0 to 3 as the giraffe.
    void Load();
    /// Why the last `Load` read nothing from a file that is there; empty when it read one or found none.
    const std::string& loadFailure() const { return loadFailure_; }
    /// Writes all fields to the save file. On failure the previous file stays as it was.
    void Save();
    /// The save file's bytes for the fields as they are now (what `Save` writes).
    std::string saveBytes() const;
    /// Where `Load` and `Save` hand their failure text. It shows and logs nothing, by design: the game
    /// carries on with the profile in memory.
    static void PlatformSafeMessage(std::string_view message);

    /// Counts one more game; at the largest int it stays there, like the other totals.
    void addGame();

    // The "hero" (0 to 3), "bought" (0 to 5) and "ch" (1 to 3) families by number, as the named fields.
    // An index outside the family reads as 0 and is not written.
    int hero(int index) const;
    void setHero(int index, int value);
    int bought(int index) const;
    void setBought(int index, int value);
    int ch(int index) const;
    void setCh(int index, int value);

    /// The 40 fields in order, by name.
    static const std::array<FieldSlot<UserData>, kFieldCount>& fields();

    void onApplicationPause(bool paused) override;

protected:
    void awake() override;

private:
    GameData toGameData() const;
    void assign(const GameData& data);
    void mendLoaded();

    // Set when a save file exists but could not be loaded: the next save first moves that file aside so
    // that the player's data can still be recovered.
    bool keepFileAside_ = false;
    std::string loadFailure_;
};

} // namespace game
