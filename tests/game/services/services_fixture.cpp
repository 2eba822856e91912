/*
 * Builds a small content folder and runs the game on it, with journals kept in a second folder
 * that the tests can read. That folder has to be handed to the device again after each restart,
 * which is why tests go through `Restart` here and not through the harness.
 */
#include "services_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/scene/registry.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"

namespace penny {
namespace {

Files Scenes() {
  std::string order = "GameManager:\n  levelOrder:\n";
  for (int level = 1; level <= 20; ++level) order += "    - VideoLevel\n";
  return {{"scenes/VideoLevel.yaml", "level: {VideoLevel: {picture: 'ads/sock_radar#heart', subLevelCount: 2}}"},
          {"scenes/PremiumVideoLevel.yaml", "level: {VideoLevel: {picture: 'ads/sock_radar#heart', isVipLevel: true}}"},
          {"scenes/pieces/level_order.yaml", order}};
}

}  // namespace

REGISTER_COMPONENT(VideoLevel);

// `content` is declared before `game`, so its files exist when the harness takes their path.
ServicesTest::ServicesTest() : content(Scenes()), game({.fixtures = {content.Path()}}) {
  Service<DeviceBackEnd>().dataFolder = data.Path();
}

void ServicesTest::Start(const std::string& scene) {
  // An absent count reads as 0 and is raised to 1; a higher one is kept.
  Prefs::SetInt("SessionCount", std::max(1, Prefs::GetInt("SessionCount")));
  game.LaunchInto(scene);
  game.Run(1s);
}

void ServicesTest::Restart() {
  game.Restart();
  Service<DeviceBackEnd>().dataFolder = data.Path();
}

void ServicesTest::Reinstall() {
  Restart();
  Prefs::DeleteAll();
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(file);
}

void ServicesTest::Set(const std::string& settings) { Service<Settings>().Override(settings); }

// Needs a loaded level; one of another class throws `std::bad_cast`.
VideoLevel& ServicesTest::Level() { return dynamic_cast<VideoLevel&>(*GameManager::CurrentLevelObject()); }

std::vector<std::string> ServicesTest::Recorded(const std::string& journal, const std::string& fragment) const {
  std::vector<std::string> events;
  std::istringstream lines(Raw(journal + ".jsonl"));
  for (std::string line; std::getline(lines, line);) {
    std::erase(line, '"');
    const size_t name = line.find("event: ") + 7;
    const size_t nameEnd = line.find(", parameters: ");
    const size_t open = line.find('{', nameEnd);
    // Starts at the inner brace and drops the outer closing one: `parameters: {Level: 7 - 2}}`
    // gives `{Level: 7 - 2}`. An empty `{}` is left out of the result.
    const std::string parameters = line.substr(open, line.size() - open - 1);
    const std::string event = line.substr(name, nameEnd - name) + (parameters == "{}" ? "" : " " + parameters);
    if (event.find(fragment) != std::string::npos) events.push_back(event);
  }
  return events;
}

std::string ServicesTest::Raw(const std::string& file) const {
  std::ostringstream text;
  // A file that does not exist yields an empty text, so a journal never written reads like an
  // erased one.
  text << std::ifstream(data.PathOf(file)).rdbuf();
  return text.str();
}

}  // namespace penny
