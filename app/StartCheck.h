#pragma once
// What the command line names is checked before the game runs, so a bad path ends the start with
// one line instead of failing mid-play or after the whole run.

#include "app/CommandLine.h"

#include <string>

namespace app {

// Readies the data folder and checks the named files and folders; returns the error line
// ("snowhold: ..."), or empty when the run may start.
std::string CheckStart(const Options& options);

}  // namespace app
