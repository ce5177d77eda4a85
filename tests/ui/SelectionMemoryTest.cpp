/*
 * Drives a two-button menu frame by frame to check which button is selected again after the
 * selection has been lost. Tests set pointer, mouse or key state and then call frame(), which lets
 * the components react. Results are read from two places: the event system's current selection and
 * the static DisableDeselectUI::lastSelected. Hovering changes both, while key navigation changes
 * only the current selection.
 */
#include "support/MenuScene.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/UI_Selection_Manager.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using game::DisableDeselectUI;

// A menu of two buttons side by side, "First" being the event system's first selection; both remember
// hovering.
class SelectionMemory : public testsupport::MenuScene {
protected:
    static constexpr Vec2 kFirst{400, 360};
    static constexpr Vec2 kSecond{880, 360};
    static constexpr Vec2 kEmpty{640, 100};

    SelectionMemory() {
        // Must be assigned before load(). It runs again on a scene reload, which points first and
        // second at the new scene's buttons.
        populate = [this] {
            first = &button("First", kFirst, menu).gameObject();
            second = &button("Second", kSecond, menu).gameObject();
            first->addComponent<game::UI_Selection_Manager>();
            second->addComponent<game::UI_Selection_Manager>();
            events->firstSelectedGameObject = first;
            engine.createObject("keepSelection").addComponent<DisableDeselectUI>();
        };
        // Parked away from both buttons before loading, so no hover replaces the first selection.
        pointerAt(kEmpty);
        load();
    }
    engine::GameObject* selected() const { return events->currentSelectedGameObject(); }
    /// A press and release on empty space: the event system clears the selection.
    void tapEmpty() {
        pointerAt(kEmpty);
        mouseHeld(true);
        frame();
        mouseHeld(false);
        frame();
    }

    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
};

TEST_F(SelectionMemory, ALostSelectionComesBackInTheNextFrame) {
    EXPECT_EQ(DisableDeselectUI::lastSelected.get(), first);
    EXPECT_EQ(selected(), first);

    pointerAt(kEmpty);
    mouseHeld(true);
    frame();
    mouseHeld(false);
    events->setSelectedGameObject(nullptr); // however it was lost
    frame();
    EXPECT_EQ(selected(), first);
}

TEST_F(SelectionMemory, HoveringSelectsAtOnceAndBecomesWhatComesBack) {
    pointerAt(kSecond);
    frame();
    EXPECT_EQ(selected(), second);
    EXPECT_EQ(DisableDeselectUI::lastSelected.get(), second);
    tapEmpty();
    EXPECT_EQ(selected(), second);

    // Keys move the selection but not the memory.
    input->state().key(engine::Key::Left) = true;
    frame();
    input->state().key(engine::Key::Left) = false;
    EXPECT_EQ(selected(), first);
    // The keys left first selected, but the last hover was on second, so second is what comes
    // back.
    tapEmpty();
    EXPECT_EQ(selected(), second);
}

TEST_F(SelectionMemory, AfterAReloadTheNewScenesFirstSelectionIsRemembered) {
    pointerAt(kSecond);
    frame();
    engine.loadSceneNow(game::kGameScene);
    // The pointer leaves before the next frame; otherwise the new second button would be hovered
    // and remembered instead.
    pointerAt(kEmpty);
    frame();
    EXPECT_EQ(DisableDeselectUI::lastSelected.get(), first) << "the new scene's first button";
    tapEmpty();
    EXPECT_EQ(selected(), first);
}

TEST_F(SelectionMemory, ADisabledManagerIgnoresThePointer) {
    second->getComponent<game::UI_Selection_Manager>()->setEnabled(false);
    pointerAt(kSecond);
    frame();
    EXPECT_EQ(DisableDeselectUI::lastSelected.get(), first);
}

} // namespace
