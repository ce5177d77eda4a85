/*
 * Spots the frame on which the match result object turns active and returns one line of JSON for
 * it, built from ScoreManager's static fields and the verdict text. The last seen state of the
 * window is carried from call to call, so a window that stays up is reported once.
 */
#include "driver/MatchWatch.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/twoplayer/multiResult.hpp"

#include <nlohmann/json.hpp>

namespace driver {

std::string MatchWatch::summary(const std::string& verdict) {
    using SM = game::ScoreManager;
    nlohmann::ordered_json j;
    j["match"] = SM::multi == 1 ? "trial" : "marathon";
    j["jumps"] = {{SM::jump11, SM::jump12, SM::jump13}, {SM::jump21, SM::jump22, SM::jump23}};
    if (SM::multi == 1)
        j["wins"] = {SM::win1, SM::win2};
    else
        j["totals"] = {SM::jump11 + SM::jump12 + SM::jump13, SM::jump21 + SM::jump22 + SM::jump23};
    j["verdict"] = verdict;
    return j.dump();
}

std::optional<std::string> MatchWatch::afterFrame(engine::Engine& engine) {
    if (!window_) {
        // A new game scene: its window has not opened yet.
        window_ = engine.find(game::names::kMatchResult);
        // Starting from hidden means a window already active when it is first found counts as
        // opened in this same call.
        shown_ = false;
        if (!window_) return std::nullopt;
    }
    const bool shown = window_->activeInHierarchy();
    const bool opened = shown && !shown_;
    shown_ = shown;
    if (!opened) return std::nullopt;
    ++finished_;
    const auto* table = window_->getComponent<game::multiResult>();
    // A missing table or status text gives an empty verdict; the summary is still returned.
    return summary(table && table->status ? table->status->text() : std::string());
}

} // namespace driver
