/*
 * Hands the command line to the app and its result to ProcessExit.
 */
#include "app/App.hpp"
#include "app/ProcessExit.hpp"

int main(int argc, char** argv) {
    app::ProcessExit::now(app::run(argc, argv));
}
