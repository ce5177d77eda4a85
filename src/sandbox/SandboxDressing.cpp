/*
 * Gives the bare physics scene a camera, pictures, smoke and a small interface. dressSandbox makes
 * the camera first, because the sky and the hill and cloud bands hang from it as children, then
 * the world art, and then the smoke, whose particle system the interface ties to its slider and
 * button. The bodies handed in supply the torso the camera follows, the parts and gates that get
 * sprites, and the counters passed to the HUD. Without a torso no smoke is made, and the slider
 * and button then have nothing to act on.
 */
#include "sandbox/SandboxDressing.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiKit.hpp"
#include "sandbox/ParallaxLayer.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/SandboxArt.hpp"
#include "sandbox/SandboxCamera.hpp"
#include "sandbox/SandboxHud.hpp"

#include <string_view>

namespace sandbox {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace sandbox;
namespace ui = engine::ui;

namespace {

// Half of the 14 units the camera shows from top to bottom; the sky's art is painted to that full
// height.
constexpr float kViewHalfHeight = 7.0f;
constexpr float kLayerWidth = 48.0f; // wider than the view at any usual aspect
constexpr float kGroundFrom = -30.0f;
constexpr float kGroundTo = 110.0f;
constexpr float kGroundChunk = 10.0f;
constexpr float kGroundBottom = -9.0f;

const Color kPanel = Color::rgb(22, 36, 64, 210);
const Color kPanelEdge = Color::rgb(255, 255, 255, 60);
const Color kAccent = Color::rgb(255, 190, 50);

Color partColor(std::string_view name) {
    if (name == kTorso || name == "head") return Color::rgb(250, 200, 70);
    if (name == "ear" || name == "tail") return Color::rgb(220, 150, 60);
    return Color::rgb(236, 178, 64);
}

GameObject& backgroundLayer(engine::Engine& engine, GameObject& camera, const char* name,
                            const engine::Sprite& art, Vec2 at, int order, float depth, float drift,
                            float tileWidth) {
    GameObject& o = engine.createObject(name, &camera);
    o.transform().setLocalPosition({at, 10.0f});
    auto& sr = o.addComponent<engine::SpriteRenderer>();
    sr.sprite = art;
    sr.sortingOrder = order;
    // A 48-unit layer with a 32-unit tile repeats 1.5 times: the object is stretched by 1.5 and
    // the texture repeats as often, so the picture keeps its proportions. This holds only while
    // tileWidth is the sprite's own width.
    float repeats = kLayerWidth / tileWidth;
    o.transform().setLocalScale({repeats, 1.0f});
    sr.ensureMaterial().textureScale = {repeats, 1.0f};
    auto& layer = o.addComponent<ParallaxLayer>();
    layer.camera = &camera;
    layer.depth = depth;
    layer.drift = drift;
    layer.tileWidth = tileWidth;
    return o;
}

void buildWorldArt(engine::Engine& engine, GameObject& camera, const SandboxBodies& bodies) {
    GameObject& sky = engine.createObject("sky", &camera);
    sky.transform().setLocalPosition({0.0f, 0.0f, 20.0f});
    // The sky's texture is 8 pixels wide, about 0.44 units, so a scale of about 110 spreads it
    // over the 48 units; 1.05 makes it 14.7 units tall, a little more than the view.
    sky.transform().setLocalScale({kLayerWidth / skyGradient().worldSize().x, 1.05f});
    auto& skyArt = sky.addComponent<engine::SpriteRenderer>();
    skyArt.sprite = skyGradient();
    skyArt.sortingOrder = -100;
    // Sorting orders run from the sky at -100 to the near hills at -80. The last argument must
    // match the band's painted width: 32 units for hills, 40 for clouds.
    backgroundLayer(engine, camera, "farHills", hillBand(false), {0.0f, 0.6f}, -90, 0.08f, 0.0f, 32.0f);
    backgroundLayer(engine, camera, "clouds", cloudBand(), {0.0f, 3.6f}, -85, 0.03f, 0.004f, 40.0f);
    backgroundLayer(engine, camera, "nearHills", hillBand(true), {0.0f, -0.9f}, -80, 0.25f, 0.0f, 32.0f);

    // Fourteen chunks cover -30 to 110; each has its pivot at the bottom-left corner, so x0 and
    // the common bottom place it.
    for (float x0 = kGroundFrom; x0 < kGroundTo; x0 += kGroundChunk) {
        GameObject& chunk = engine.createObject("groundArt");
        chunk.transform().setPosition({x0, kGroundBottom});
        chunk.addComponent<engine::SpriteRenderer>().sprite =
            groundChunk(x0, kGroundChunk, kGroundBottom, sandboxGroundHeight);
    }
    for (TriggerCounter* gate : bodies.gates) {
        auto& sr = gate->gameObject().addComponent<engine::SpriteRenderer>();
        // The same 1.5 is the radius of the gate's trigger circle in buildSandbox; change them
        // together.
        sr.sprite = hoop(1.5f);
        sr.sortingOrder = 1;
    }
    if (bodies.ragdoll) {
        for (GameObject* part : bodies.ragdoll->children()) {
            auto* box = part->getComponent<engine::BoxCollider2D>();
            if (!box) continue;
            auto& sr = part->addComponent<engine::SpriteRenderer>();
            sr.sprite = bodyPart(part->name(), box->size, partColor(part->name()), part->name() == "head");
            // Legs behind the body, the body over the smoke.
            sr.sortingOrder = part->name().find("Leg") != std::string::npos ? 3 : 4;
        }
    }
}

engine::ParticleSystem* buildSmoke(engine::Engine& engine, GameObject* torso) {
    if (!torso) return nullptr;
    GameObject& smoke = engine.createObject("smoke", torso);
    // The torso is 1.6 units wide, so -0.9 lies just beyond its left edge at -0.8, and the smoke
    // leaves to the left and slightly upwards.
    smoke.transform().setLocalPosition({-0.9f, 0.0f});
    auto& ps = smoke.addComponent<engine::ParticleSystem>();
    // Above the gates' hoops at 1, below the legs at 3 and the other parts at 4.
    ps.sortingOrder = 2;
    ps.direction = {-1.0f, 0.3f};
    ps.startSpeed = 1.2f;
    ps.startColor = Color::rgb(245, 245, 245, 230);
    ps.setEmissionRate(30.0f);
    return &ps;
}

void buildInterface(engine::Engine& engine, const SandboxBodies& bodies, engine::ParticleSystem* smoke) {
    GameObject& canvas = engine.createObject("hud");
    canvas.addComponent<engine::Canvas>();
    auto& events = engine.createObject("eventSystem").addComponent<engine::EventSystem>();

    ui::label(ui::node(canvas, "title", {0, 1}, {32, -24}, {700, 56}), "Rampflight sandbox", 40,
              engine::TextAnchor::UpperLeft);
    auto& readout = ui::label(ui::node(canvas, "readout", {0, 1}, {34, -82}, {700, 40}), "", 26,
                              engine::TextAnchor::UpperLeft);
    auto& hud = canvas.addComponent<SandboxHud>();
    hud.readout = &readout;
    hud.torso = bodies.torso;
    for (TriggerCounter* gate : bodies.gates) hud.gates.emplace_back(gate);

    GameObject& panel = ui::panel(canvas, "panel", {0, 0}, {24, 24}, {620, 110},
                                  roundedBox("panel", {620, 110}, 22, kPanel, kPanelEdge));

    ui::label(ui::node(panel, "smokeLabel", {0, 0.5f}, {28, 0}, {120, 40}), "Smoke", 26,
              engine::TextAnchor::MiddleLeft);
    GameObject& bar = ui::node(panel, "smokeSlider", {0, 0.5f}, {150, 0}, {230, 22});
    bar.addComponent<engine::Image>().sprite =
        roundedBox("track", {230, 22}, 11, Color::rgb(10, 18, 34), Color::rgb(255, 255, 255, 90));
    auto& slider = bar.addComponent<engine::Slider>();
    GameObject& fill = ui::fill(bar, "fill", 6);
    ui::image(fill, {}, kAccent);
    GameObject& handle = ui::node(bar, "handle", {0, 0.5f}, {0, 0}, {34, 34});
    auto& handleRect = *handle.getComponent<engine::RectTransform>();
    handleRect.setPivot({0.5f, 0.5f});
    // The knob is bigger than the track: presses on its edge still grab the slider.
    handle.addComponent<engine::Image>().sprite = knob(32, Color::rgb(255, 255, 255), Color::rgb(20, 30, 50));
    slider.setFillRect(fill.getComponent<engine::RectTransform>());
    slider.setHandleRect(&handleRect);
    // Set before the listener below is added, so this first value does not pass through it.
    slider.setValue(smoke ? smoke->emissionRate() : 0.0f);
    // The callbacks hold their own copy of this Ref, because the locals here are gone by the time
    // they run, and they do nothing when it is empty, as when no smoke was built.
    engine::Ref<engine::ParticleSystem> smokeRef = smoke;
    slider.onValueChanged.add([smokeRef](float v) {
        if (smokeRef) smokeRef->setEmissionRate(v);
    });

    GameObject& puff = ui::node(panel, "puffButton", {1, 0.5f}, {-24, 0}, {180, 64});
    auto& button = ui::button(
        puff, roundedBox("button", {180, 64}, 18, Color::rgb(60, 130, 230), Color::rgb(20, 40, 90)), "Puff!",
        30);
    // Each click asks for 40 particles at once and leaves the slider's steady rate as it is.
    button.onClick.add([smokeRef] {
        if (smokeRef) smokeRef->emit(40);
    });
    events.firstSelectedGameObject = &puff;
}

} // namespace

void dressSandbox(engine::Engine& engine, const SandboxBodies& bodies) {
    GameObject& camera = engine.createObject("Main Camera");
    camera.setTag(engine::Camera::kMainTag);
    auto& cam = camera.addComponent<engine::Camera>();
    cam.orthographicSize = kViewHalfHeight;
    cam.backgroundColor = Color::rgb(70, 136, 214);
    auto& follow = camera.addComponent<SandboxCamera>();
    // A null torso leaves the camera where it stands, as SandboxCamera then returns early.
    follow.target = bodies.torso;

    buildWorldArt(engine, camera, bodies);
    buildInterface(engine, bodies, buildSmoke(engine, bodies.torso));
}

} // namespace sandbox
