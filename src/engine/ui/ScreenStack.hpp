#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Input;
class UiScreen;

/// Every screen, panel and dialog of the game is an entry of this stack, and only it shows and hides them:
/// opening one is `open` (a push), closing it `close`. It lives on an object of its own that outlives scene
/// loads, one per engine, so a dialog opened in one scene stays on top while the next is built under it;
/// screens destroyed with their scene simply drop out.
///
/// The screen on top takes all input: the event system hits, selects and navigates only inside it, and
/// gameplay sees nothing unless the top screen is a `gameplay` one, and then only what its widgets left.
/// A press belongs to the screen it began on: whatever is held when the top changes stays taken until it
/// is let go. When a screen comes on top its first control is selected, or the one it had when it was
/// covered. Escape and B are the top screen's `onBack`, handled here once.
///
/// Changes take effect at once, from any hook; a change asked for while one is being carried out (a
/// screen's `onEnable` opening another) follows right after it.
class ScreenStack : public Component {
public:
    /// The engine's stack, made on first use.
    static ScreenStack& of(Engine& engine);
    /// The engine's stack if it has one.
    static ScreenStack* find(const Engine& engine);

    /// Shows `screen` on top of the screens of its layer. One already open stays where it is; one that waits
    /// its turn while another such is open joins the queue and opens when that one has closed.
    void open(UiScreen& screen);
    /// The `UiScreen` on `root` (a plain `UiScreen` is added the first time).
    void open(GameObject& root);
    /// Hides `screen` and takes it off the stack or out of the queue; the one under it takes input again.
    void close(UiScreen& screen);
    /// The screen that `object` is on, or `object` itself when it is on none.
    void close(GameObject& object);
    /// Closes every open page (dialogs stay) and opens `screen`: moving from one page to the next.
    void switchTo(UiScreen& screen);
    void switchTo(GameObject& root);
    /// Closes every open page; dialogs stay.
    void closePages();

    UiScreen* top() const;
    /// Open screens, bottom first.
    std::vector<UiScreen*> screens() const;
    /// Screens waiting their turn, first in line first.
    std::vector<UiScreen*> waiting() const;
    /// Whether input may reach `object`: it lies in the top screen, or no screen is open at all.
    bool reaches(const GameObject& object) const;
    /// Whether a press may act on `object`: it lies on the screen on top and that screen takes presses
    /// (`UiScreen::readSeconds`), or no screen is open.
    bool takesPresses(const GameObject& object) const;
    /// The open screen that `object` lies in, or null.
    UiScreen* holding(const GameObject& object) const;
    /// Seconds (real, paused or not) the top screen has been on top.
    double topSeconds() const;
    /// Changes each time another screen comes on top.
    std::uint64_t topSerial() const { return topSerial_; }

    /// Selects `object` if it lies on the screen on top (or on no screen); one on a covered screen becomes
    /// that screen's selection for when it is on top again, so nothing under a dialog is selected.
    void select(GameObject* object);
    /// Catches up with screens that left without telling (destroyed with their scene).
    void refresh();
    /// The UI step's last part, after the widgets: Back, and what gameplay may see.
    void afterWidgets(Input& input);

    /// Rounds one change may take for the screens it shows to ask for more, so screens that keep asking for
    /// each other cannot hang the frame; the rest settles in the next frame.
    static constexpr int kMaxPasses = 16;

protected:
    void awake() override;
    void update() override;

private:
    friend class UiScreen;
    void insert(UiScreen& screen);
    void closePages(const UiScreen* keep);
    void remove(UiScreen& screen);
    void prune();
    /// Brings visibility, selection and the press rule up to the stack after a change.
    void settle();
    void openWaiting();
    bool hasTurnTaker() const;
    bool holds(const UiScreen& screen) const;
    /// A screen was switched off by something other than the stack.
    void lost(UiScreen& screen);

    std::vector<Ref<UiScreen>> open_;
    std::vector<Ref<UiScreen>> waiting_;
    Ref<UiScreen> lastTop_;
    std::uint64_t topSerial_ = 0;
    double topSince_ = 0.0;
    int busy_ = 0;
    bool dirty_ = false;
};

} // namespace engine
