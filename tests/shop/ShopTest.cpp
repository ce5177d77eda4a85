// The shop on the hero selection screen of the real game scene: what each carousel draws, what a press buys
// or refuses, and what the profile and the save file hold afterwards.
#include "ads/AdsInit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/tables/ShopPrices.hpp"
#include "platform/Prefs.hpp"
#include "platform/Services.hpp"
#include "platform/StorageFake.hpp"
#include "profile/SaveFile.hpp"
#include "shop/ShopSetup.hpp"
#include "support/GameMenu.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::GameMenu;

// The colour tells whether the coins suffice and nothing else: a power-up at its limit keeps a
// yellow price although its buy button is drawn disabled.
constexpr engine::Color kRed = engine::Color::rgb(235, 86, 56, 255);
constexpr engine::Color kYellow = engine::Color::rgb(255, 213, 0, 255);

// Tests change the profile or the shop's current index directly, call updateShop() to redraw, then
// press a button and compare the screen, the profile, the save file and the sounds. Values set by
// hand do not show until a redraw or a reopening.
struct Shop : GameMenu {
    /// The game scene with this balance, at the shop opened by `mode`.
    void openShop(int cash, const char* mode = "Single") {
        // Called once for each table row, so it reloads the game each time. The profile is reset
        // after open() and before the mode is clicked, so the shop screen opens on these values.
        open();
        // The profile outlives the scene: start each case from a fresh one.
        for (int kind = 0; kind < 4; ++kind) profile().setHero(kind, kind == 0 ? 1 : 0);
        for (int slot = 0; slot < 6; ++slot) profile().setBought(slot, 0);
        profile().chero = 0;
        profile().ads = 0;
        profile().cash = cash;
        click(mode);
        // An ASSERT in a helper leaves the helper alone; the calling test goes on.
        ASSERT_TRUE(shown("HeroSelect"));
        // Drops the sounds made while opening, so sounds() counts what the test itself causes.
        journal.take();
    }
    game::ShopSetup& shop() const { return *game::ShopSetup::Instance; }
    std::string face(const char* button) const {
        return object(button)->getComponent<engine::Image>()->sprite.name();
    }
    std::string text(const char* name) const { return object(name)->getComponent<engine::Text>()->text(); }
    /// The child of a named panel (both carousels have a "price" and a "coin").
    engine::GameObject& child(const char* panel, const char* name) const {
        // Looks through the direct children of one panel, because a search of the whole scene for
        // "price" or "coin" could return the other carousel's.
        for (engine::GameObject* c : object(panel)->children())
            if (c->name() == name) return *c;
        throw std::runtime_error(std::string("no ") + name + " in " + panel);
    }
    engine::Text& in(const char* panel, const char* name) const {
        return *child(panel, name).getComponent<engine::Text>();
    }
    std::string animalPicture() const {
        return object("animalIcon")->getComponent<engine::Image>()->sprite.name();
    }
    // Taking the entries empties the journal, so a second call counts just what came after the
    // first. Purchases, choices and arrow presses all go by the name "click".
    int sounds() {
        const auto entries = journal.take();
        return static_cast<int>(std::count(entries.begin(), entries.end(), "click"));
    }
    /// A field of the profile as the save file on the fake disk holds it.
    int saved(const char* field) const {
        // Decodes the stored bytes again and does not look at the live profile, so a change that
        // was made in memory but not written is noticed.
        std::string error;
        auto data = game::SaveFile::decode(storage.files.at("/data/ZOPH.dat"), error);
        EXPECT_TRUE(data) << error;
        // An EXPECT does not stop the function, so a failed decode needs this branch: it gives -1,
        // which no test expects, and value() is not touched. The lookup reads through an int
        // member, so it serves integer fields.
        return data ? data.value().*game::GameData::members()[testsupport::profileFieldIndex(field)].asInt
                    : -1;
    }
    /// Wheel steps over the shop until its scroll view stops moving down.
    void scrollToBottom() {
        const engine::Vec2 c =
            object("ShopPlace")->getComponent<engine::RectTransform>()->canvasRect().center();
        // The canvas measures y from the bottom and the pointer from the top of a 720-high screen:
        // a centre at y 200 becomes 520.
        input->state().pointer = {c.x, 720.0f - c.y};
        for (int i = 0; i < 30; ++i) {
            input->state().wheel = -1.0f;
            frame();
        }
        // The wheel value stays in the input state until it is changed, so it is cleared, and one
        // more frame lets the view settle.
        input->state().wheel = 0.0f;
        frame();
    }
    // 1 is the top of the shop and 0 the bottom.
    float scrollPosition() const {
        return object("ShopPlace")->getComponent<engine::ScrollRect>()->verticalNormalizedPosition();
    }
};

TEST_F(Shop, AnAnimalCostsExactlyItsPriceAndNoCoinLess) {
    struct Case {
        int cash;
        bool affordable;
    };
    // The rows stand at the edge of the price of 3000: the exact sum buys and leaves 0, one coin
    // less is refused, and 4500 leaves 1500.
    for (const Case c : {Case{3000, true}, Case{2999, false}, Case{4500, true}}) {
        SCOPED_TRACE(c.cash);
        openShop(c.cash);
        // Sets the index directly, so the arrows and their sounds stay out of this test.
        // updateShop() then draws the new choice.
        shop().currentAnimal = 1;
        shop().updateShop();
        EXPECT_EQ(face("BuyOrUse"), c.affordable ? "shop.buy" : "shop.buy_disabled");
        EXPECT_EQ(in("AnimalPanel", "price").text(), "3000");
        EXPECT_EQ(in("AnimalPanel", "price").color(), c.affordable ? kYellow : kRed);
        EXPECT_TRUE(child("AnimalPanel", "coin").activeSelf()) << "the coin stands beside a price";
        EXPECT_EQ(animalPicture(), "shop.animal1.locked");
        // Counted right before the press, so saves made while opening the shop do not matter.
        const int writes = storage.writes;
        // Calls the button itself, also when it is drawn disabled, so the refusal must come from
        // the purchase code and not from the picture.
        object("BuyOrUse")->getComponent<engine::Button>()->press();
        if (c.affordable) {
            EXPECT_EQ(profile().cash, c.cash - 3000) << "nothing below 0, nothing more than the price";
            EXPECT_EQ(profile().hero1, 1);
            EXPECT_EQ(profile().chero, 1) << "a bought animal is chosen at once";
            const auto* follow = engine.findWithTag("MainCamera")->getComponent<game::CameraFollow>();
            // Choosing an animal also changes what the camera follows in the scene behind the
            // shop, not just a number in the profile.
            EXPECT_EQ(follow->player.get(), follow->rhino.get()) << "and the camera follows it";
            EXPECT_EQ(saved("cash"), c.cash - 3000);
            EXPECT_EQ(face("BuyOrUse"), "shop.use_disabled");
            EXPECT_EQ(in("AnimalPanel", "price").text(), "");
            EXPECT_FALSE(child("AnimalPanel", "coin").activeSelf());
            EXPECT_EQ(animalPicture(), "shop.animal1.owned");
            EXPECT_EQ(text("bank"), std::to_string(c.cash - 3000));
            EXPECT_EQ(sounds(), 1) << "the purchase sound";
        } else {
            EXPECT_EQ(profile().cash, c.cash);
            EXPECT_EQ(profile().hero1, 0);
            EXPECT_EQ(profile().chero, 0);
            EXPECT_EQ(storage.writes, writes) << "a refused purchase saves nothing";
            EXPECT_EQ(sounds(), 0) << "and plays nothing";
        }
    }
}

TEST_F(Shop, ChoosingAnOwnedAnimalAndTheAlwaysOwnedFirstOne) {
    struct Case {
        const char* what;
        int hero0;
        int chero;
        int cash;
        int cashAfter;
        const char* faceBefore;
    };
    // The last two rows have a save in which the first animal is not owned. It is still drawn as
    // owned and without a price, yet a press charges the full 3000: 3200 leaves 200, and 50 is
    // refused.
    const Case cases[] = {
        {"the chosen animal again", 1, 0, 50, 50, "shop.use_disabled"},
        {"the giraffe over the rhino", 1, 1, 50, 50, "shop.use"},
        {"a giraffe a save left unowned, short of coins", 0, 1, 50, 50, "shop.use"},
        {"a giraffe a save left unowned, bought", 0, 1, 3200, 200, "shop.use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openShop(c.cash);
        // Set after openShop(), which would otherwise put hero0 back to 1 and chero to 0.
        profile().hero0 = c.hero0;
        profile().hero1 = 1;
        profile().chero = c.chero;
        shop().currentAnimal = 0;
        shop().updateShop();
        EXPECT_EQ(face("BuyOrUse"), c.faceBefore);
        EXPECT_EQ(animalPicture(), "shop.animal0.owned") << "the giraffe is always drawn as owned";
        EXPECT_EQ(in("AnimalPanel", "price").text(), "");
        const int writes = storage.writes;
        object("BuyOrUse")->getComponent<engine::Button>()->press();
        // An owned animal needs no coins, so 50 is enough in the first two rows. Refusal takes
        // both: not owned and fewer than 3000 coins.
        const bool refused = c.hero0 == 0 && c.cash < 3000;
        EXPECT_EQ(profile().cash, c.cashAfter);
        // Choosing the animal that is already chosen also writes the file once and plays the
        // sound.
        EXPECT_EQ(storage.writes, writes + (refused ? 0 : 1));
        EXPECT_EQ(profile().chero, refused ? c.chero : 0);
        EXPECT_EQ(sounds(), refused ? 0 : 1);
        if (!refused) {
            EXPECT_EQ(profile().hero0, 1);
            EXPECT_EQ(saved("chero"), 0);
            EXPECT_EQ(face("BuyOrUse"), "shop.use_disabled");
        }
    }
}

TEST_F(Shop, PowerupsAreBoughtOneAtATimeUpToTheirLimit) {
    struct Case {
        int slot;
        int count;
        int cash;
        const char* face;
        engine::Color price;
        bool buys;
    };
    // Slot 0 stops at one and slot 4 at two, while slot 1 still sells a second, each with coins to
    // spare. Slot 3 is tried at its price of 60: 59 coins are refused, and 60 leave nothing. The
    // buy button is disabled for either reason.
    const Case cases[] = {
        {0, 0, 1000, "shop.buy", kYellow, true},      {0, 1, 1000, "shop.buy_disabled", kYellow, false},
        {1, 1, 1000, "shop.buy", kYellow, true},      {4, 2, 1000, "shop.buy_disabled", kYellow, false},
        {3, 0, 59, "shop.buy_disabled", kRed, false}, {3, 0, 60, "shop.buy", kYellow, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " count " + std::to_string(c.count) + " cash " +
                     std::to_string(c.cash));
        openShop(c.cash);
        profile().setBought(c.slot, c.count);
        shop().currentPowerup = c.slot;
        shop().updateShop();
        // Price and limit come from the game's tables, but the faces and colours in the rows are
        // fixed. A change of slot 3's price, or of the limits of slots 0, 1 or 4, means choosing
        // new rows.
        const int cost = game::kPowerupCosts[static_cast<std::size_t>(c.slot)];
        const int limit = game::kPowerupLimits[static_cast<std::size_t>(c.slot)];
        EXPECT_EQ(face("BuyAsset"), c.face);
        EXPECT_EQ(in("PowerupPanel", "price").text(), std::to_string(cost));
        EXPECT_EQ(in("PowerupPanel", "price").color(), c.price);
        EXPECT_EQ(in("PowerupPanel", "bought").text(),
                  "BOUGHT " + std::to_string(c.count) + " OF " + std::to_string(limit));
        const int writes = storage.writes;
        object("BuyAsset")->getComponent<engine::Button>()->press();
        EXPECT_EQ(profile().cash, c.buys ? c.cash - cost : c.cash);
        EXPECT_EQ(profile().bought(c.slot), c.buys ? c.count + 1 : c.count);
        EXPECT_EQ(storage.writes, writes + (c.buys ? 1 : 0));
        EXPECT_EQ(sounds(), c.buys ? 1 : 0);
        if (c.buys) {
            EXPECT_EQ(in("PowerupPanel", "bought").text(),
                      "BOUGHT " + std::to_string(c.count + 1) + " OF " + std::to_string(limit));
            EXPECT_EQ(text("bank"), std::to_string(c.cash - cost));
        }
    }
}

TEST_F(Shop, LimitsAreTheLevelsARunActsOn) {
    // With coins to spare, pressing buy again and again stops at the highest level the run knows.
    openShop(1000000);
    // The shop's limits and the levels a run acts on are separate values. If they drifted apart,
    // the shop could sell a level that has no effect.
    EXPECT_EQ(shop().limits, game::kPowerupMaxLevel);
    for (int slot = 0; slot < game::kPowerupCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        EXPECT_GT(game::kPowerupCosts[i], 0) << slot;
        profile().setBought(slot, 0);
        shop().currentPowerup = slot;
        shop().updateShop();
        // Five presses have to be enough to reach the limit, so a level above five in the table
        // would fail here until the count is raised.
        for (int press = 0; press < 5; ++press) object("BuyAsset")->getComponent<engine::Button>()->press();
        EXPECT_EQ(profile().bought(slot), game::kPowerupMaxLevel[i]) << slot;
    }
}

TEST_F(Shop, ArrowsWrapAroundAndSlideTheirPanel) {
    struct Case {
        const char* arrow;
        int from;
        int to;
        const char* panel;
        const char* slide;
    };
    // The ends of both carousels are covered: four animals wrap between 0 and 3, six power-ups
    // between 0 and 5. One step from 1 to 2 covers the ordinary case.
    const Case cases[] = {
        {"AnimalPrev", 0, 3, "AnimalPanel", "shop_item_toleft"},
        {"AnimalNext", 3, 0, "AnimalPanel", "shop_item_toright"},
        {"AnimalNext", 1, 2, "AnimalPanel", "shop_item_toright"},
        {"PowerupNext", 5, 0, "PowerupPanel", "shop_item_toright"},
        {"PowerupPrev", 0, 5, "PowerupPanel", "shop_item_toleft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        openShop(100);
        // One side has to be a std::string, so that the text is compared and not two pointers.
        const bool animals = c.panel == std::string("AnimalPanel");
        (animals ? shop().currentAnimal : shop().currentPowerup) = c.from;
        object(c.arrow)->getComponent<engine::Button>()->press();
        EXPECT_EQ(animals ? shop().currentAnimal : shop().currentPowerup, c.to);
        EXPECT_EQ(sounds(), 1) << "the click";
        EXPECT_EQ(object(c.panel)->getComponent<engine::Animator>()->currentState(), c.slide);
        // Pins the panels as children 2 and 3 of the shop object, so inserting or reordering
        // children in the scene breaks this.
        EXPECT_EQ(&shop().gameObject().child(animals ? 2 : 3), object(c.panel));
        if (animals) {
            // openShop() leaves the first animal as the one owned, so each other picture must be
            // the locked one.
            EXPECT_EQ(animalPicture(),
                      "shop.animal" + std::to_string(c.to) + (c.to == 0 ? ".owned" : ".locked"));
        } else {
            EXPECT_EQ(object("powerupIcon")->getComponent<engine::Image>()->sprite.name(),
                      "shop.powerup" + std::to_string(c.to));
        }
    }
}

TEST_F(Shop, ASinglePlayerStartUsesEveryCountUp) {
    openShop(1000);
    // Every slot gets a count of one after the reset, so a slot that the start of the run skipped
    // would still read 1.
    for (int slot = 0; slot < game::kPowerupCount; ++slot) profile().setBought(slot, 1);
    click("Play");
    for (int slot = 0; slot < game::kPowerupCount; ++slot) {
        // The shop draws the count of the current slot alone, so each slot is selected and redrawn
        // before its line is read.
        shop().currentPowerup = slot;
        shop().updatePowerups();
        EXPECT_EQ(profile().bought(slot), 0) << slot;
        // The shop is hidden now: read its line through the shop itself.
        EXPECT_EQ(shop().powerupBought->text(),
                  "BOUGHT 0 OF " + std::to_string(game::kPowerupLimits[static_cast<std::size_t>(slot)]))
            << slot;
    }
}

TEST_F(Shop, TheFreeCoinsButtonStaysOffUntilTheShopOpensAgain) {
    openShop(10);
    engine::GameObject& free = *object("FreeCoins");
    auto& button = *free.getComponent<engine::Button>();
    auto& picture = *free.getComponent<engine::Image>();
    EXPECT_EQ(picture.sprite.name(), "bar_coins_noad") << "no video is loaded";
    EXPECT_TRUE(button.interactable);

    // No video is loaded in this test, so the offer's picture is put in place by hand. After the
    // click it must be gone again, the button must be off, and the selection must have moved to
    // the play button.
    picture.sprite = shop().ad; // a redraw while a video is loaded
    click("FreeCoins");
    EXPECT_EQ(picture.sprite.name(), "bar_coins_noad");
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(selected(), "Play");

    picture.sprite = shop().ad; // the next video loaded and the shop redrew
    // The redraw and the reopening are told apart: updateShop() refreshes what is drawn, while
    // making the button pressable again takes the screen being switched off and on.
    shop().updateShop();
    EXPECT_FALSE(button.interactable) << "a redraw does not make it pressable";
    engine::GameObject& screen = *object("HeroSelect");
    screen.setActive(false);
    screen.setActive(true);
    EXPECT_TRUE(button.interactable) << "opening the shop again does";
    EXPECT_EQ(picture.sprite.name(), "bar_coins_noad");

    // With the offer's picture in place, a press that went through would switch the button off as
    // it did above. It stays pressable, so the marker stopped the press early.
    profile().ads = 1;
    picture.sprite = shop().ad;
    button.press();
    EXPECT_TRUE(button.interactable) << "ads are off for this player: the offer does nothing";
}

TEST_F(Shop, AnAdFreePlayerIsNotOfferedFreeCoins) {
    // Either marker switches the video off, so a loaded video is no offer.
    enum class Marker { None, Profile, Preferences };
    struct Case {
        Marker marker;
        const char* face;
    };
    const Case cases[] = {
        {Marker::None, "bar_coins_freecoins"},
        {Marker::Profile, "bar_coins_noad"},
        {Marker::Preferences, "bar_coins_noad"},
    };
    platform::StorageFake prefsStorage;
    // The marker is in the file before the preferences are built on this storage, so it is there
    // whenever they read it.
    prefsStorage.writeFile(prefsStorage.dataPath() + "/" + platform::Prefs::kFileName, R"({"ads": 1})");
    platform::Prefs adFreePrefs(prefsStorage);
    platform::Prefs* const before = platform::services().prefs; // the fixture puts the services back
    // A video is loaded for this test only, however it ends.
    struct Loaded {
        Loaded() { game::AdsInit::rewardLoaded = true; }
        ~Loaded() { game::AdsInit::rewardLoaded = false; }
    } loaded;
    for (const Case& c : cases) {
        openShop(10);
        // Each row sets both markers, so one left by the row before cannot decide the result. The
        // profile and the preferences are tried one at a time to show that either is enough.
        profile().ads = c.marker == Marker::Profile ? 1 : 0;
        platform::services().prefs = c.marker == Marker::Preferences ? &adFreePrefs : before;
        engine::GameObject& screen = *object("HeroSelect");
        // openShop() has already drawn the button without these markers, so the screen is switched
        // off and on to have the offer decided again.
        screen.setActive(false);
        screen.setActive(true);
        EXPECT_EQ(face("FreeCoins"), c.face) << static_cast<int>(c.marker);
    }
}

TEST_F(Shop, TwoPlayerModesKeepThePowerupsOutOfReach) {
    struct Case {
        const char* mode;
        bool guarded;
    };
    for (const Case c : {Case{"Single", false}, Case{"Trial", true}, Case{"Marathon", true}}) {
        SCOPED_TRACE(c.mode);
        openShop(100, c.mode);
        EXPECT_FLOAT_EQ(scrollPosition(), 1.0f);
        scrollToBottom();
        if (c.guarded) {
            // In the two-player modes the view stops 14 percent of the way down, however long the
            // wheel turns, which leaves the power-ups further below out of reach. A single player
            // gets to 0.
            EXPECT_FLOAT_EQ(scrollPosition(), 0.86f);
        } else {
            EXPECT_FLOAT_EQ(scrollPosition(), 0.0f);
        }
    }
}

// A player with 3,100 coins buys the rhino and a coin magnet with the mouse, and the save file keeps both.
TEST_F(Shop, BuyingAnAnimalAndAPowerupWithTheMouseIsSaved) {
    // The rhino takes 3000 of the 3100 coins, and the power-up has to be paid from the 100 left,
    // so its price may not rise above 100 without changing this sum.
    openShop(3100);
    click("AnimalNext");
    click("BuyOrUse");
    click("AnimalNext");
    click("BuyOrUse"); // the pug: 100 coins are not enough
    // The power-up button lies further down, so the view must be scrolled before the mouse can hit
    // it.
    scrollToBottom();
    click("BuyAsset");
    EXPECT_EQ(saved("cash"), 100 - game::kPowerupCosts[0]);
    EXPECT_EQ(saved("hero1"), 1);
    EXPECT_EQ(saved("hero2"), 0);
    // The pug is on display when the power-up is bought, but looking at an animal does not choose
    // it, so the rhino stays chosen in the file.
    EXPECT_EQ(saved("chero"), 1);
    EXPECT_EQ(saved("bought0"), 1);
    EXPECT_EQ(text("bank"), std::to_string(100 - game::kPowerupCosts[0]));
}

} // namespace
