/*
 * Tests what a press on the free-coins button does. One game scene serves every row of the table,
 * so each row first sets all the state that the press reads or changes. A row without a call
 * expects button and picture untouched; the others expect one network call, a disabled button, the
 * no-ad picture and the selection moved to the Go object.
 */
#include "ads/ShowRew.hpp"

#include "ads/AdsFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "profile/UserData.hpp"
#include "ui/DisableDeselectUI.hpp"

#include <string>

namespace {

using game::AdsInit;
using game::ShowRew;

// The 1x1 texture is only a carrier; the checks tell pictures apart by name.
engine::Sprite named(const std::string& name) {
    return engine::Sprite(engine::Texture::create(1, 1), name);
}

class ShowRewTest : public testsupport::AdsFixture {
protected:
    ShowRewTest() {
        // Runs when the game scene loads, not here, so `showRew` stays null until then.
        buildGame = [this](engine::Engine& e) {
            e.createObject("UserData").addComponent<game::UserData>();
            e.createObject("Waterfall").addComponent<game::Waterfall>();
            engine::GameObject& free = e.createObject("FreeCoins");
            free.addComponent<engine::Image>();
            free.addComponent<engine::Button>();
            showRew = &free.addComponent<ShowRew>();
            showRew->spriteNoAd = named("bar_coins_noad");
            showRew->btn_go = &e.createObject("Go");
        };
    }

    ShowRew* showRew = nullptr;
};

TEST_F(ShowRewTest, PlaysOnlyFromTheOfferPictureWithoutTheAdFreeMarker) {
    const struct {
        const char* title;
        const char* picture;
        int prefsAds;
        int profileAds;
        bool loaded;
        const char* call; ///< null: the press does nothing at all
    } table[] = {
        {"offer with a video loaded", ShowRew::kOfferSprite, 0, 0, true, "showRewardedVideo"},
        {"offer, but the video went: asks for one", ShowRew::kOfferSprite, 0, 0, false,
         "requestRewardedVideo"},
        {"any other picture", "bar_coins_noad", 0, 0, true, nullptr},
        {"ad-free in the preferences", ShowRew::kOfferSprite, 1, 0, true, nullptr},
        {"ad-free in the profile", ShowRew::kOfferSprite, 0, 1, true, nullptr},
    };
    boot();
    // Lets the start-up go on to the game scene, which creates the profile and the button used
    // below.
    raise([](platform::AdListener& l) { l.onSdkInitialized(""); });
    frame();
    for (const auto& row : table) {
        // The two ad-free markers are set separately, since either one alone must block the press.
        prefs.setInt("ads", row.prefsAds);
        game::UserData::Instance->ads = row.profileAds;
        AdsInit::rewardLoaded = row.loaded;
        auto* image = showRew->getComponent<engine::Image>();
        auto* button = showRew->getComponent<engine::Button>();
        image->sprite = named(row.picture);
        button->interactable = true;
        game::DisableDeselectUI::lastSelected.reset();
        // Drops the calls made by the start-up and by earlier rows.
        network.calls.clear();

        showRew->showR();

        if (!row.call) {
            EXPECT_TRUE(network.calls.empty()) << row.title;
            EXPECT_TRUE(button->interactable) << row.title;
            EXPECT_EQ(image->sprite.name(), row.picture) << row.title;
            continue;
        }
        // Comparing the whole list also rules out a second call.
        EXPECT_EQ(network.calls,
                  std::vector<std::string>{std::string(row.call) + " " + AdsInit::rewardUnitId})
            << row.title;
        EXPECT_FALSE(button->interactable) << row.title << ": quiet until the shop opens again";
        EXPECT_EQ(image->sprite.name(), "bar_coins_noad") << row.title;
        EXPECT_EQ(game::DisableDeselectUI::lastSelected.get(), showRew->btn_go.get()) << row.title;
    }
}

} // namespace
