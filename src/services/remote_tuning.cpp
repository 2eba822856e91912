/*
 * Waits for the ad SDK to initialise, then maps its variables one by one onto the game manager's
 * tuning and logs the experiment group. Delivered values are parsed from text and cached in the
 * preferences, so a launch with nothing delivered still plays with the last values received.
 */
#include "services/remote_tuning.h"

#include <fmt/core.h>

#include <sstream>

#include "core/game_manager.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/store/prefs.h"
#include "services/analytics_extension.h"

namespace penny {
namespace {

template <class T>
T Parse(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else {
    std::istringstream stream(text);
    T number{};
    std::string rest;
    // The whole text must be one number, so the second read has to find nothing left. For an int,
    // "12" gives 12, while "12.5" leaves ".5" behind and gives 0.
    return stream >> number && !(stream >> rest) ? number : 0;
  }
}

// The store holds whole numbers and texts; a float goes in as text.
void Store(const std::string& key, int value) { Prefs::SetInt(key, value); }
// An int picks the plain overload above, so this one takes the floats and strings.
void Store(const std::string& key, const auto& value) { Prefs::SetString(key, fmt::format("{}", value)); }

void Restore(const std::string& key, int& value) { value = Prefs::GetInt(key, value); }
template <class T>
void Restore(const std::string& key, T& value) {
  if (Prefs::HasKey(key)) value = Parse<T>(Prefs::GetString(key));
}

}  // namespace

REGISTER_COMPONENT(Custom_Remote_AB_Test);

void Custom_Remote_AB_Test::OnCreate() { BecomeTheInstance(this, instance); }

void Custom_Remote_AB_Test::OnFirstFrame() {
  Service<AdMediation>().initialized.Subscribe(this, [this](AdSdkConfiguration) { OnAdSdkInitialized(); });
}

void Custom_Remote_AB_Test::ApplyValues() {
  Service<AdMediation>().Variables().Load();
  TuningValues& tuning = GameManager::Tuning();
  Mapvalue("interstitial_timer", tuning.interstitial_timer);
  Mapvalue("min_level_interstitial", tuning.min_level_interstitial);
  Mapvalue("rv_inter_delay", tuning.rv_inter_delay);
  Mapvalue("interstitial_endoflevel", tuning.interstitial_endoflevel);
  Mapvalue("inter_midlevel", tuning.inter_midlevel);
  Mapvalue("skin_progress", tuning.next_skin_progress_increase);
  Mapvalue("ab_experiment_group", tuning.AB_experiment_group);
  AnalyticsExtension::LogExperimentGroup();
  if (debugLabel_) debugLabel_->text = debugLogString;
}

template <class T>
void Custom_Remote_AB_Test::Mapvalue(const std::string& sourceString, T& target) {
  // For example, "interstitial_timer" is cached under "maxinterstitial_timer".
  const std::string cacheKey = "max" + sourceString;
  const std::string delivered = Service<AdMediation>().Variables().Value(sourceString);
  // An empty text counts as not delivered, so it cannot replace the cached value with a 0 or a
  // blank.
  if (delivered.empty()) {
    Restore(cacheKey, target);
  } else {
    target = Parse<T>(delivered);
    Store(cacheKey, target);
  }
  debugLogString +=
      fmt::format("\n{} :  {} : {}", delivered.empty() ? "fromCache" : "fromServer", sourceString, target);
}

// The template's body is visible only in this file, so other files can link just these three
// kinds; a tuning value of another type needs its own line here.
template void Custom_Remote_AB_Test::Mapvalue(const std::string&, int&);
template void Custom_Remote_AB_Test::Mapvalue(const std::string&, float&);
template void Custom_Remote_AB_Test::Mapvalue(const std::string&, std::string&);

}  // namespace penny
