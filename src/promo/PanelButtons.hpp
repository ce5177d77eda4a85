#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Makes every active button on `root` and its descendants interactive or not.
void setButtonsInteractable(engine::GameObject& root, bool interactable);

} // namespace game
