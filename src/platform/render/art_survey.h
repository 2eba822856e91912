#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace penny {

/// Everything that `scene` and the nodes kept across loads may come to show, hidden or not, in tree order. The scales
/// are in pixels of the 1080x1920 screen. `scene` holds top-level nodes: a scene just built, or the world's root.
std::vector<ArtUse> SurveyArt(Node& scene);

}  // namespace penny
