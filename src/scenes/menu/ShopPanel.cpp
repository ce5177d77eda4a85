/*
 * Builds the shop's object tree and wires one ShopSetup to it. buildShop makes the scrolling list,
 * puts ShopSetup on its content object and gives it the button faces; the builders for the wallet,
 * the animals and the powerups then fill in its texts, images and tables and bind the buttons to
 * components that are given the same setup. The faces must come first, because a till button
 * starts with `shop.buy`. The balance row and the cue at the view's lower edge hang from the
 * screen, not from the list, so they stay put while it scrolls.
 */
#include "scenes/menu/ShopPanel.hpp"

#include "ads/ShowRew.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/HeroTraits.hpp"
#include "game/tables/ShopPrices.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "scenes/menu/MenuBinding.hpp"
#include "scenes/menu/ShopArt.hpp"
#include "shop/Btn_bottom_forward.hpp"
#include "shop/Btn_top_forward.hpp"
#include "shop/BuyAsset.hpp"
#include "shop/BuyOrUse.hpp"
#include "shop/Carousel.hpp"
#include "shop/Prefs.hpp"
#include "shop/ShopSetup.hpp"
#include "shop/scrollStatus.hpp"

#include <array>
#include <cctype>
#include <string>

namespace scenes {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

// Indexed by hero kind, in the order of the heads in ShopArt: giraffe, rhino, pug, croco.
constexpr std::array<const char*, 4> kAnimalDescriptions = {
    "Long neck, light frame: the one every flight starts with.",
    "Heavy and tough: slow to lift, hard to stop once it flies.",
    "Small and round: tumbles into flips at the slightest push.",
    "Long and flat: glides low and skims along the ground.",
};

// Titles, descriptions and the pictures in shopart::powerup() are matched by slot alone: slot 2 is
// BOUNCE and the spring. Reordering one list means reordering the others, and the costs and limits
// with them.
constexpr std::array<const char*, 6> kPowerupTitles = {"COIN MAGNET",  "ENERGY SAVING",   "BOUNCE",
                                                       "DOUBLE COINS", "STRONGER THRUST", "RIM ENERGY"};
constexpr std::array<const char*, 6> kPowerupDescriptions = {
    "Coins near you fly to you.",
    "Thrusting uses less energy; the second one saves even more.",
    "Landing with energy left bounces you back up.",
    "Every coin counts twice.",
    "More thrust and a closer camera; the second one pushes harder still.",
    "Each rim refills more energy; the second one more again.",
};

constexpr Vec2 kPanelArrow{84.0f, 84.0f};
constexpr Vec2 kPicture{200.0f, 200.0f};
constexpr Vec2 kFace{220.0f, 84.0f};
constexpr float kUprightGrow = 1.12f;
constexpr int kPriceSize = 44;

std::string upper(const char* text) {
    std::string out(text);
    // toupper is undefined for negative values other than EOF, and a plain char outside ASCII can
    // be negative; hence the detour through unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

/// The slides both carousels play as the player browses: the panel springs open from the side it moves to.
engine::Animator& addSlides(engine::GameObject& panel) {
    auto& slide = panel.addComponent<engine::Animator>();
    slide.addState("shop_item_rest").scale({1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f, 0.0f);
    // The width goes from 85% to full while the height stays; OutBack overshoots a little past
    // full width before it settles.
    slide.addState(game::kSlideRight).scale({0.85f, 1.0f}, {1.0f, 1.0f}, 0.0f, 0.25f, engine::Ease::OutBack);
    slide.addState(game::kSlideLeft).scale({0.85f, 1.0f}, {1.0f, 1.0f}, 0.0f, 0.25f, engine::Ease::OutBack);
    return slide;
}

// Both panels share one layout, from the left: the back arrow, the picture, the description over the till
// (price, coin, buy button), the forward arrow.

engine::Button& arrowButton(engine::GameObject& panel, const char* name, bool forward) {
    // The anchor and the offset flip together: 24 units in from the right edge for forward, 24 in
    // from the left for back.
    const Vec2 at{forward ? -24.0f : 24.0f, 0.0f};
    engine::GameObject& o = ui::node(panel, name, {forward ? 1.0f : 0.0f, 0.5f}, at, kPanelArrow);
    return menuart::iconButton(o, shopart::arrow(forward));
}

engine::Text& description(engine::GameObject& panel, float top) {
    engine::GameObject& o = ui::node(panel, "description", {0.0f, 1.0f}, {380.0f, top}, {600.0f, 120.0f});
    return ui::label(o, "", 30, engine::TextAnchor::UpperLeft);
}

engine::Image& picture(engine::GameObject& panel, const char* name) {
    return ui::image(ui::node(panel, name, {0.0f, 0.5f}, {140.0f, 0.0f}, kPicture), {});
}

/// The price, the coin beside it and the buy button, along the panel's bottom.
struct Till {
    // References into the panel's object tree: a Till owns nothing, may be returned by value, and
    // is valid as long as those objects live.
    engine::Text& price;
    engine::GameObject& coin;
    engine::GameObject& button;
};

// Lays out the three parts and leaves the button object bare. The caller first adds the component
// that does the buying, then passes this result to tillButton(), which makes the object a button.
Till till(engine::GameObject& panel, const char* buttonName) {
    engine::GameObject& price = ui::node(panel, "price", {0.0f, 0.0f}, {380.0f, 40.0f}, {150.0f, 60.0f});
    engine::Text& text = ui::label(price, "", kPriceSize, engine::TextAnchor::MiddleRight);
    engine::GameObject& coin = ui::node(panel, "coin", {0.0f, 0.0f}, {540.0f, 46.0f}, {48.0f, 48.0f});
    ui::image(coin, shopart::coin());
    engine::GameObject& button = ui::node(panel, buttonName, {0.0f, 0.0f}, {620.0f, 28.0f}, kFace);
    return {text, coin, button};
}

/// Makes the till's button press `operation` of `component`, with the shop's buy face and selection tint;
/// the button's image, which the shop switches between its faces.
template <class C>
engine::Image* tillButton(const Till& t, const game::ShopSetup& shop, C& component, void (C::*operation)()) {
    // `C` is deduced from both the component and the operation, so pairing a component with
    // another class's method does not compile.
    engine::Button& button = ui::button(t.button, shop.buy);
    button.colors.selected = menuart::kSelectedTint;
    bind(button, component, operation);
    return t.button.getComponent<engine::Image>();
}

/// A carousel's arrows on `panel`: back and forward buttons named `prev` and `next`, sliding `slide`.
template <class Arrows>
void carouselArrows(engine::GameObject& panel, game::ShopSetup& shop, engine::Animator& slide,
                    const char* prev, const char* next) {
    // `Arrows` must offer `shopSetup`, `slide`, `selecBack` and `selectForward`, spelled that way.
    // One component serves both buttons, so back and forward act on the same state.
    auto& arrows = panel.addComponent<Arrows>();
    arrows.shopSetup = shop;
    arrows.slide = slide;
    bind(arrowButton(panel, prev, false), arrows, &Arrows::selecBack);
    bind(arrowButton(panel, next, true), arrows, &Arrows::selectForward);
}

void buildWallet(game::ShopSetup& shop, engine::GameObject& row, engine::GameObject& play) {
    ui::image(ui::node(row, "bankCoin", {0.0f, 0.5f}, {130.0f, 0.0f}, {52.0f, 52.0f}), shopart::coin());
    engine::GameObject& bank = ui::node(row, "bank", {0.0f, 0.5f}, {290.0f, 0.0f}, {260.0f, 64.0f});
    shop.bank = ui::label(bank, "0", 48, engine::TextAnchor::MiddleLeft, {.color = palette::kSignBoard});
    engine::GameObject& free = ui::node(row, game::names::kFreeCoins, {1.0f, 0.5f}, {-170.0f, 0.0f}, kFace);
    shop.ad = shopart::freeCoins(true);
    shop.noad = shopart::freeCoins(false);
    // The button opens on the no-offer face; the setup holds both faces and the button's image, so
    // the face can be changed later through `shop.adsBtn`.
    engine::Button& button = ui::button(free, shop.noad);
    button.colors.selected = menuart::kSelectedTint;
    shop.adsBtn = free.getComponent<engine::Image>();
    auto& rew = free.addComponent<game::ShowRew>();
    rew.spriteNoAd = shop.noad;
    rew.btn_go = &play;
    bind(button, rew, &game::ShowRew::showR);
    // The picture alone did not say what the button gives.
    engine::GameObject& caption =
        ui::node(row, "freeCoinsCaption", {1.0f, 0.5f}, {-400.0f, 0.0f}, {220.0f, 64.0f});
    ui::label(caption, "FREE COINS", 28, engine::TextAnchor::MiddleRight);
}

void buildAnimals(game::ShopSetup& shop, engine::GameObject& panel, engine::Animator& slide,
                  game::CameraFollow* follow) {
    // The arrays share one index: kind 2 gets the pug's name, text and both badges. kHeroCount
    // must not exceed the four descriptions, since operator[] does not check the bound.
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        const auto i = static_cast<std::size_t>(kind);
        shop.animalTitles[i] = upper(game::heroTraits(kind).name);
        shop.animalDescriptions[i] = kAnimalDescriptions[i];
        shop.animalIconsEnabled[i] = shopart::animal(kind, true);
        shop.animalIconsDisabled[i] = shopart::animal(kind, false);
    }
    shop.animalIcon = picture(panel, "animalIcon");
    shop.animalDescription = description(panel, -36.0f);
    const Till t = till(panel, game::names::kBuyOrUse);
    shop.animalPrice = t.price;
    shop.animalCoin = &t.coin;
    auto& buyOrUse = t.button.addComponent<game::BuyOrUse>();
    buyOrUse.shopSetup = shop;
    // `follow` may be null; the shop is then built the same way, without a camera listening for
    // the chosen hero.
    if (follow) follow->listen(buyOrUse.heroChosen);
    shop.animalButtonImage = tillButton(t, shop, buyOrUse, &game::BuyOrUse::buyOrUse);
    carouselArrows<game::Btn_top_forward>(panel, shop, slide, game::names::kAnimalPrev,
                                          game::names::kAnimalNext);
}

void buildPowerups(game::ShopSetup& shop, engine::GameObject& panel, engine::Animator& slide) {
    ui::label(ui::node(panel, "heading", {0.5f, 1.0f}, {0.0f, 0.0f}, {600.0f, 44.0f}), "POWERUPS FOR ONE RUN",
              36)
        .setColor(palette::kSignBoard);
    for (int slot = 0; slot < game::kPowerupCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        shop.powerupTitles[i] = kPowerupTitles[i];
        shop.powerupDescriptions[i] = kPowerupDescriptions[i];
        shop.powerupImages[i] = shopart::powerup(slot);
    }
    shop.costs = game::kPowerupCosts;
    shop.limits = game::kPowerupLimits;
    shop.poweruplIcon = picture(panel, "powerupIcon");
    // 20 units lower than in the animal panel, to make room for the heading along this panel's
    // top.
    shop.powerupDescription = description(panel, -56.0f);
    engine::GameObject& bought = ui::node(panel, "bought", {0.0f, 0.0f}, {380.0f, 116.0f}, {400.0f, 44.0f});
    shop.powerupBought = ui::label(bought, "", 32, engine::TextAnchor::MiddleLeft);
    const Till t = till(panel, game::names::kBuyAsset);
    shop.powerupPrice = t.price;
    auto& buyAsset = t.button.addComponent<game::BuyAsset>();
    buyAsset.shopSetup = shop;
    // The same label as `shop.powerupPrice`, so whichever side writes last decides what the price
    // shows.
    buyAsset.cost = t.price;
    shop.powerupButtonImage = tillButton(t, shop, buyAsset, &game::BuyAsset::buyAsset);
    carouselArrows<game::Btn_bottom_forward>(panel, shop, slide, game::names::kPowerupPrev,
                                             game::names::kPowerupNext);
}

/// The tab across the view's bottom edge that says the powerups lie below, until the view shows them.
engine::GameObject& moreBelowCue(engine::GameObject& screen, engine::GameObject& place) {
    const Vec2 size{380.0f, 40.0f};
    const auto* view = place.getComponent<engine::RectTransform>();
    // Takes the anchored position as the view's centre, so the bottom edge lies half the height
    // below it: a view at y 10 that is 400 tall gives -190. The cue is placed on that edge.
    const Vec2 edge{view->anchoredPosition().x, view->anchoredPosition().y - view->sizeDelta().y * 0.5f};
    engine::GameObject& cue = ui::node(screen, "MoreBelow", {0.5f, 0.5f}, edge, size);
    ui::image(cue, menuart::board(size));
    ui::label(ui::fill(cue, "caption"), "\u25BC  POWERUPS BELOW  \u25BC", 24).setColor(palette::kSignBoard);
    return cue;
}

} // namespace

void buildShop(engine::GameObject& screen, engine::GameObject& place, engine::GameObject& play,
               game::CameraFollow* follow) {
    engine::ScrollRect& scroll = ui::scrollList(place);
    engine::GameObject& content = scroll.content->gameObject();
    // The scrolled content itself is the shop object, so the shop's name belongs to it and not to
    // `place`.
    content.setName(game::names::kShop);
    auto& shop = content.addComponent<game::ShopSetup>();
    shop.buy = shopart::face(shopart::Face::Buy);
    shop.buy_disabled = shopart::face(shopart::Face::BuyDisabled);
    shop.use = shopart::face(shopart::Face::Use);
    shop.use_disabled = shopart::face(shopart::Face::UseDisabled);
    // The balance stays in sight above the list while the powerups scroll. Its row keeps its slot in the
    // list, empty, so the shop's children stand as the scene data has them: the panels are children 2 and 3.
    ui::listRow(scroll, "wallet", 0.0f);
    const auto* view = place.getComponent<engine::RectTransform>();
    // 46 is half the balance row's height of 92, so the row's lower edge meets the view's top
    // edge.
    const Vec2 walletAt{view->anchoredPosition().x,
                        view->anchoredPosition().y + view->sizeDelta().y * 0.5f + 46.0f};
    engine::GameObject& balance =
        ui::node(screen, "balance", {0.5f, 0.5f}, walletAt, {view->sizeDelta().x, 92.0f});
    buildWallet(shop, balance, play);
    ui::label(ui::listRow(scroll, "heading", 40.0f), "ANIMALS", 36).setColor(palette::kSignBoard);
    const Vec2 panelSize{place.getComponent<engine::RectTransform>()->sizeDelta().x, 300.0f};
    engine::GameObject& animals = ui::listRow(scroll, "AnimalPanel", panelSize.y, 8.0f);
    ui::image(animals, menuart::board(panelSize));
    buildAnimals(shop, animals, addSlides(animals), follow);
    engine::GameObject& powerups = ui::listRow(scroll, "PowerupPanel", 340.0f, 16.0f);
    ui::image(powerups, menuart::board({panelSize.x, 340.0f}));
    buildPowerups(shop, powerups, addSlides(powerups));
    auto& status = place.addComponent<game::scrollStatus>();
    status.scroll = scroll;
    // Read on each call, so a change of mode after the shop is built still counts.
    status.twoPlayer = [] { return game::ScoreManager::multi != 0; };
    status.powerups = &powerups.addComponent<engine::CanvasGroup>();
    engine::GameObject& cue = moreBelowCue(screen, place);
    status.moreBelow = &cue;
    // Upright, the list is tall enough for both panels at once and a little wider; the balance and the cue
    // keep to its edges.
    const float listHeight = 40.0f + panelSize.y + 8.0f + 340.0f + 16.0f;
    // The list height is 40 + 300 + 8 + 340 + 16 = 704: the heading, the animal panel, the powerup
    // panel and the gaps given to listRow. A change to a row's height or gap must be made in that
    // sum too.
    ui::upright(place, kUprightGrow, Vec2{0.0f, 0.0f}, Vec2{panelSize.x, listHeight});
    // The list grows about its centre, so its top edge moves out to 352 x 1.12. The offset is
    // scaled along with it: (352 + 46) x 1.12 = 445.76.
    ui::upright(balance, kUprightGrow, Vec2{0.0f, (listHeight * 0.5f + 46.0f) * kUprightGrow});
    // -352 x 1.12 = -394.24, the grown list's lower edge.
    ui::upright(cue, kUprightGrow, Vec2{0.0f, -listHeight * 0.5f * kUprightGrow});
    engine::GameObject& locator = ui::node(screen, game::names::kPrefs, {0.5f, 0.5f}, {}, {0.0f, 0.0f});
    // The object has no size and no picture; it is there to be found by name and to lead to the
    // setup.
    locator.addComponent<game::Prefs>().shopSetup = shop;
}

} // namespace scenes
