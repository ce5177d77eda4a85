#pragma once

#include "balance/BalanceCommand.hpp"
#include "app/Options.hpp"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace app {

/// What the command line says, as parsed; App turns the raw words into Options and services.
struct CommandLine {
    Options opt;
    std::optional<std::string> gdpr, consent, ads, services, powerups, promoFeed, links;
    std::string mode = "single";
    std::string script;
    std::string replay;
    std::string size;
    std::optional<long> balanceJumps;
    long freshRuns = balance::BalanceCommand::kFreshProfileRuns;
    std::optional<unsigned> balanceJobs;
    std::string balanceOut = "balance";
    bool manPage = false;
};

/// The modes of `--mode`, in the order of the menu's mode buttons.
const std::vector<std::string>& modeNames();

/// Declares every option on `cli`, reading into `into`. The man page is written from the same declarations.
void declareOptions(CLI::App& cli, CommandLine& into);

/// "WxH" in plain decimal, both sides from 16 pixels to the largest window the settings keep.
bool parseSize(const std::string& text, int& w, int& h);

} // namespace app
