#pragma once

namespace scenes {

/// Puts every piece of one game's process-wide state back as a fresh process has it: the run record and
/// the mode, the run's hero and powerups, a pending restart, the ads' loaded flags and reward, the
/// promotion's choice and feed address, the backdrop flag, the remembered selection and the screen size.
/// The singletons' slots (`UserData::Instance` and the like) are weak and empty themselves once their
/// objects are gone. Tests call it around each game they build; a process that starts a new game (a replay)
/// calls it before.
void resetGameState();

} // namespace scenes
