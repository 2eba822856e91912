#pragma once

#include <string>

namespace penny {

/// Provides the running engine with local stand-ins for every SDK. Call it once, before the first scene loads.
/// They keep their files in `dataFolder`, and none when it is empty.
void ProvideOfflineSdks(const std::string& dataFolder);

}  // namespace penny
