#include "app/App.hpp"
#include "platform/PageQuery.hpp"

#include <cstdio>
#include <string>
#include <vector>

// The page (web/pre.js) passes its address's query string as the one argument.
int main(int argc, char** argv) {
    const platform::PageCommand command = platform::pageCommand(argc > 1 ? argv[1] : "");
    for (const std::string& why : command.refused)
        std::fprintf(stderr, "rampflight: left out of the address: %s\n", why.c_str());
    std::vector<std::string> words = {"rampflight"};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    const int status = app::run(static_cast<int>(words.size()), args.data());
    // The page tells the player that the game is over.
    std::printf("rampflight: exit %d\n", status);
    std::fflush(stdout);
    return status;
}
