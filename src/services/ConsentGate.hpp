#pragma once

namespace game {

/// Whether analytics may be sent now. Open when personal information can be collected, or when GDPR is known
/// not to apply; closed when GDPR applies or is still unknown, and when no consent service is set up.
/// Read afresh at every call: consent can change while the game runs.
class ConsentGate {
public:
    static bool isOpen();
};

} // namespace game
