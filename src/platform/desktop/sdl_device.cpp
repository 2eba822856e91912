/*
 * Provides the player's language, link opening and vibration through SDL. The language is read
 * once, at construction, and vibration quietly does nothing where no haptic device works.
 */
#include "platform/desktop/sdl_device.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace penny {
namespace {

/// The "C" locale names no language, and is English.
Language PreferredLanguage() {
  // SDL returns one allocated array, ended by an entry without a language, so one free releases it
  // all and a null language means an empty list.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), &SDL_free);
  if (!first || first->language == nullptr) return Language::English;
  const std::string_view code = first->language;
  if (code == "C" || code == "POSIX") return Language::English;
  return LanguageOfLocale(code, first->country != nullptr ? first->country : "");
}

}  // namespace

class SdlDevice::Rumbler {
 public:
  Rumbler() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !device_; ++index) {
      device_.reset(SDL_HapticOpen(index));
      // A device that opens but can't rumble is closed again, and the search moves on to the next.
      if (device_ && SDL_HapticRumbleInit(device_.get()) != 0) device_.reset();
    }
  }
  Rumbler(const Rumbler&) = delete;
  Rumbler& operator=(const Rumbler&) = delete;
  ~Rumbler() {
    // Closed by hand because members are destroyed after this body, when the subsystem would
    // already be shut down.
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Rumble(float strength, Uint32 milliseconds) const {
    if (device_) SDL_HapticRumblePlay(device_.get(), strength, milliseconds);
  }

 private:
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device_{nullptr, &SDL_HapticClose};
};

SdlDevice::SdlDevice() : rumbler_(std::make_unique<Rumbler>()) { language = PreferredLanguage(); }

// Defined here, where `Rumbler` is a complete type that its owning pointer can delete.
SdlDevice::~SdlDevice() = default;

void SdlDevice::Open(const std::string& url) {
  // SDL passes the address to the desktop's opener as one argument; no shell reads it.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void SdlDevice::Vibrate(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection:
      // Strength runs from 0 to 1 and the time is in milliseconds; both grow with the weight of
      // the pattern.
      return rumbler_->Rumble(0.2F, 20);
    case HapticPattern::LightImpact:
      return rumbler_->Rumble(0.35F, 30);
    case HapticPattern::MediumImpact:
      return rumbler_->Rumble(0.6F, 45);
  }
}

}  // namespace penny
