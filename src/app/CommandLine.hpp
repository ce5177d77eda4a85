#pragma once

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
    long freshRuns = 50;
    std::string balanceOut = "balance";
    bool manPage = false;
};

/// The modes of `--mode`, in the order of the menu's mode buttons.
const std::vector<std::string>& modeNames();

/// Declares every option on `cli`, reading into `into`. The man page is written from the same declarations.
void declareOptions(CLI::App& cli, CommandLine& into);

/// "WxH" with both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, int& w, int& h);

} // namespace app
