#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/UiScreen.hpp"

namespace engine {

class GameObject;

/// A dialog: a screen of the dialog layer over a backdrop that covers the canvas, so nothing behind it is
/// hit or seen clearly, with its content on a centred panel; `ui::modal` builds one that way. Like every
/// screen it takes all input while it is on top.
class Modal : public UiScreen {
public:
    Modal() { layer = Layer::Dialog; }

    /// The centred panel that holds the dialog's content.
    Ref<GameObject> panel;
};

} // namespace engine
