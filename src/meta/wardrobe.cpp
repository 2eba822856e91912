/*
 * Stores skins in the preferences: an owned skin is an entry under its own name with the value 1,
 * while the worn one is a name under a separate key.
 */
#include "meta/wardrobe.h"

#include "platform/store/prefs.h"

namespace penny {
namespace {

constexpr const char* kCurrentKey = "skin_current";

}  // namespace

bool Wardrobe::Has(const std::string& skin) { return Prefs::GetInt(skin) == 1; }
void Wardrobe::Add(const std::string& skin) { Prefs::SetInt(skin, 1); }
std::string Wardrobe::Current() { return Prefs::GetString(kCurrentKey); }
void Wardrobe::Wear(const std::string& skin) { Prefs::SetString(kCurrentKey, skin); }

}  // namespace penny
