/*
 * Builds the whole cross-promotion object tree once and wires it, then leaves it hidden. After
 * that the character's animator drives it: 0.45 s into "enter", events call `appearPromo` on one
 * frame and `buttonsEnable` on the panel, and the end of "flyout" calls `disappear` on the same
 * frame. The build order matters: both layouts and the `enableButtons` component must exist before
 * the character, because its events bind to them directly. Both layouts are made whatever the
 * orientation, and `CrossPromo` receives both along with the `landscape` flag.
 */
#include "scenes/promo/PromoPanel.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "promo/CloseCrossPromo.hpp"
#include "promo/CrossPromo.hpp"
#include "promo/DontDestroyLoadCross.hpp"
#include "promo/OpenCrossPromoLink.hpp"
#include "promo/PromoBotTalk.hpp"
#include "promo/enableButtons.hpp"
#include "promo/promoP_appear.hpp"
#include "scenes/art/CanvasOrders.hpp"
#include "scenes/promo/PromoArt.hpp"
#include "ui/FonasFade.hpp"
#include "ui/ImageFadeOut.hpp"

#include <array>

namespace scenes {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kTopLeft{0.0f, 1.0f};
// 20 units more than the banner both ways, so the centred banner keeps a 10-unit rim on every
// side.
constexpr Vec2 kFrameSize{420.0f, 245.0f};
constexpr Vec2 kBannerSize{400.0f, 225.0f};
constexpr float kBackdropFadeSpeed = 4.0f;
/// When the character has popped in and the banner and buttons come.
constexpr float kAppearAt = 0.45f;
// Split in `buildBot` into 0.15 s of swelling and the remaining 0.35 s of shrinking and fading, so
// it must stay above 0.15.
constexpr float kFlyoutLength = 0.5f;

// Borrowed pointers into the object tree, kept just long enough for `buildPromoPanel` to hand them
// on.
struct Layout {
    engine::GameObject* root;
    game::promoP_appear* appear;
    engine::RawImage* banner;
    engine::Button* close;
};

/// One layout: the frame (placed by its `promoP_appear`), the banner, hidden until the frame appears, and
/// the two buttons, asleep until the panel wakes them.
Layout buildLayout(engine::GameObject& panel, const char* name) {
    engine::GameObject& root = ui::fill(panel, name);
    engine::GameObject& frame = ui::node(root, "frame", kTopLeft, {}, kFrameSize);
    // The pivot matches the anchor, so positions given to the frame are measured from its own
    // top-left corner.
    frame.getComponent<engine::RectTransform>()->setPivot(kTopLeft);
    ui::image(frame, promoart::bannerFrame());
    engine::GameObject& picture = ui::node(frame, "banner", {0.5f, 0.5f}, {}, kBannerSize);
    auto& banner = picture.addComponent<engine::RawImage>();
    // Added switched off, and its object is put to sleep on the next line, so no fade plays before
    // the banner is shown.
    picture.addComponent<game::ImageFadeOut>().setEnabled(false);
    picture.setActive(false);
    auto& appear = ui::node(frame, "appear", {0.5f, 0.5f}, {}, {}).addComponent<game::promoP_appear>();
    appear.promoImage = picture;

    engine::GameObject& open =
        ui::node(frame, kPromoOpenButton, {0.5f, 0.0f}, {0.0f, -46.0f}, {220.0f, 70.0f});
    engine::Button& openButton = ui::button(open, promoart::openButton(), "OPEN", 36);
    openButton.interactable = false;
    auto& opener = open.addComponent<game::OpenCrossPromoLink>();
    // The handler keeps a `Ref` and tests it on each press, so a press does nothing once the
    // component is gone. The close button below works the same way.
    openButton.onClick.add([ref = engine::Ref<game::OpenCrossPromoLink>(opener)] {
        if (ref) ref->openApp();
    });
    engine::GameObject& close =
        ui::node(frame, kPromoCloseButton, {1.0f, 1.0f}, {4.0f, 4.0f}, {60.0f, 60.0f});
    engine::Button& closeButton = ui::button(close, promoart::closeButton());
    closeButton.interactable = false;
    auto& closer = close.addComponent<game::CloseCrossPromo>();
    closeButton.onClick.add([ref = engine::Ref<game::CloseCrossPromo>(closer)] {
        if (ref) ref->close();
    });
    return {&root, &appear, &banner, &closeButton};
}

/// Pops in when the panel shows, then shows the banner and wakes the buttons; on "flyout" it shoots up and
/// away and the panel hides.
engine::GameObject& buildBot(engine::GameObject& panel, const PromoPanel& out, bool landscape) {
    // The place is chosen once, at build time, so a later change of orientation does not move the
    // character.
    const Vec2 at = landscape ? Vec2{230.0f, -400.0f} : Vec2{160.0f, -560.0f};
    engine::GameObject& bot = ui::node(panel, "promoBot", kTopLeft, at, {180.0f, 210.0f});
    std::vector<engine::Sprite> frames = promoart::botFrames();
    // The first frame has to be read before the list is moved into `PromoBotTalk` on the next
    // line. The list must not be empty, since `front()` has no fallback.
    ui::image(bot, frames.front());
    bot.addComponent<game::PromoBotTalk>().talkSprites = std::move(frames);

    auto& anim = bot.addComponent<engine::Animator>();
    // The back ease overshoots full size before settling. The fade-in is over at 0.2 s, so the
    // character is already opaque for the rest of the 0.45 s pop.
    anim.addState("enter")
        .scale({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, kAppearAt, engine::Ease::OutBack)
        .color(Color::rgb(255, 255, 255, 0), Color::white(), 0.0f, 0.2f)
        .next("idle");
    // The frame for the chosen orientation alone gets the appear and disappear events. It is
    // dereferenced below without a check, so `out` must already hold both frames.
    game::promoP_appear* appear = landscape ? out.landscapeFrame : out.portraitFrame;
    anim.addEvent("enter", kAppearAt, *appear, &game::promoP_appear::appearPromo);
    auto& wake = *out.panel->getComponent<game::enableButtons>();
    anim.addEvent("enter", kAppearAt, wake, &game::enableButtons::buttonsEnable);
    // Two halves of 0.6 s, squashing to 1.04 by 0.97 and back. The cycle ends at the scale it
    // began with, so the loop has no jump.
    anim.addState("idle")
        .scale({1.0f, 1.0f}, {1.04f, 0.97f}, 0.0f, 0.6f, engine::Ease::InOutQuad)
        .scale({1.04f, 0.97f}, {1.0f, 1.0f}, 0.6f, 0.6f, engine::Ease::InOutQuad)
        .loop();
    // Swells to 1.3 in 0.15 s, then shrinks to nothing while fading over the next 0.35 s. The
    // `disappear` event comes at 0.5 s, when nothing of the character is left to see.
    anim.addState("flyout")
        .scale({1.0f, 1.0f}, {1.3f, 1.3f}, 0.0f, 0.15f, engine::Ease::OutQuad)
        .scale({1.3f, 1.3f}, {0.0f, 0.0f}, 0.15f, kFlyoutLength - 0.15f, engine::Ease::InQuad)
        .color(Color::white(), Color::rgb(255, 255, 255, 0), 0.15f, kFlyoutLength - 0.15f);
    anim.addEvent("flyout", kFlyoutLength, *appear, &game::promoP_appear::disappear);
    anim.addTransition("", "flyout", "flyout");
    return bot;
}

} // namespace

PromoPanel buildPromoPanel(engine::Engine& e, bool landscape) {
    PromoPanel out;
    engine::GameObject& root = e.createObject("CrossPromo");
    root.addComponent<engine::Canvas>().setSortingOrder(canvases::kPromo);
    root.addComponent<game::DontDestroyLoadCross>();
    out.root = &root;

    engine::GameObject& panel = ui::fill(root, "crossPromo");
    out.panel = &panel;
    engine::GameObject& backdrop = ui::fill(panel, "backdrop");
    ui::image(backdrop, {}, Color::rgb(8, 25, 36, 0)).setRaycastTarget(true); // the game behind waits
    // The image above starts with zero alpha, so the dimming has to come from this fade.
    backdrop.addComponent<game::FonasFade>().fadeSpeed = kBackdropFadeSpeed;

    const Layout portrait = buildLayout(panel, "promoP");
    const Layout wide = buildLayout(panel, "promoL");
    out.portraitFrame = portrait.appear;
    out.landscapeFrame = wide.appear;
    // Must come before `buildBot`, which fetches this component from the panel and dereferences
    // it.
    panel.addComponent<game::enableButtons>();
    out.bot = &buildBot(panel, out, landscape);
    // A dialog that waits while an ad is up; its buttons are selected once they wake, and Back is its close
    // button, in whichever layout shows.
    auto& dialog = panel.addComponent<engine::UiScreen>();
    dialog.layer = engine::UiScreen::Layer::Dialog;
    dialog.waitsTurn = true;
    // Tries the portrait close button, then the landscape one, and presses the first that is
    // interactable. Both start asleep, so Back does nothing until the buttons have woken.
    dialog.onBack = [closers = std::array{engine::Ref<engine::Button>(portrait.close),
                                          engine::Ref<engine::Button>(wide.close)}] {
        for (const engine::Ref<engine::Button>& close : closers) {
            if (close && close->isInteractable()) return close->press();
        }
    };

    auto& promo = root.addComponent<game::CrossPromo>();
    promo.landscape = landscape;
    promo.promoP = portrait.root;
    promo.promoL = wide.root;
    promo.img = portrait.banner;
    promo.imgLandscape = wide.banner;
    promo.crossPromo = panel;
    promo.promoBot = *out.bot;
    out.promo = &promo;
    // Put to sleep last, once every component is attached and wired.
    panel.setActive(false);
    return out;
}

} // namespace scenes
