/*
 * Turns the command line into launch options and lets `Play` run the game, whose result becomes
 * the exit status.
 */
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "platform/base/log.h"
#include "platform/desktop/message_box.h"

// The handler covers the whole body, so a fault that `Play` throws for want of a data folder is
// still shown.
int main(int argc, char** argv) try {
  penny::LaunchOptions options;
  CLI::App commandLine("Penny in a Pickle: pick the thing that gets her out of trouble.", "penny");
  commandLine.add_option("--data-dir", options.dataFolder, "Keep progress, settings and logs here")->type_name("DIR");
  commandLine.add_option("--scene", options.scene, "Start in this scene, such as Lobby")->type_name("NAME");
  commandLine.set_version_flag("--version", "penny " PENNY_VERSION);
  // Returns from `main` by itself on a bad argument, and after printing the help or the version.
  CLI11_PARSE(commandLine, argc, argv);
  return penny::Play(options);
} catch (const std::exception& fault) {
  penny::Log::Error("{}", fault.what());
  penny::ShowFatalError(fault.what());
  return EXIT_FAILURE;
}
