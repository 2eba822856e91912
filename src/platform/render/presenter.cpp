/*
 * Plans, rasterises and draws the art of the running game. Begin surveys a scene and fills
 * planned_; Continue works that list off in slices and Finish does the rest at once, both moving
 * plannedDone_ on. Each Draw follows the display's size, builds the draw list, rasterises what the
 * atlas lacks and then batches the items. Plan and Draw both get their densities from RequestFor,
 * so that art prepared during a load matches what a frame looks up.
 */
#include "platform/render/presenter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/art_survey.h"
#include "platform/render/density.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

/// A frame's share of a load.
constexpr float kPixelsPerStep = 4e6F;
constexpr size_t kPicturesPerStep = 160;
/// Rasterising more than this in the middle of play would be a worse fault than a soft picture.
constexpr float kMostPixelsToResize = 2e6F;
/// How long a size must last, a window's or a picture's, to be worth rasterising for.
constexpr int kFramesToSettle = 15;

float PixelsOf(const RasterRequest& request) {
  const Vec2 size = request.picture->Bounds().Size() * request.density;
  return size.x * size.y;
}

void AddUnlessServed(std::vector<RasterRequest>& requests, const RasterRequest& request) {
  const auto serves = [&](const RasterRequest& other) {
    return other.picture == request.picture && IsSharp(other.density, request.density);
  };
  if (std::ranges::none_of(requests, serves)) requests.push_back(request);
}

}  // namespace

Presenter::Presenter(Display& display, Purpose purpose)
    : display_(display), purpose_(purpose), atlas_(display), artSize_(display.Size()), displaySize_(artSize_) {}

RasterRequest Presenter::RequestFor(Art art, float magnification) const {
  return {&art.Source(), IdealDensity(art.Source(), magnification, static_cast<float>(artSize_.y) / kScreenSize.y)};
}

void Presenter::Begin(Node& scene) {
  stats_.lateArt.clear();
  stats_.resized = 0;
  loading_ = &scene;
  Plan(scene);
  // The old scene is drawn until then.
  auto& swapped = Service<Scenes>().activeSceneChanged;
  // A second load may begin before the swap, and this keeps to one subscription; wanted_ is read
  // at the swap, not now.
  swapped.Unsubscribe(this);
  swapped.Subscribe(this, [this] { atlas_.KeepOnly(wanted_); });
}

void Presenter::Plan(Node& scene) {
  const std::vector<ArtUse> uses = SurveyArt(scene);
  MeasurePictures(uses);
  wanted_.clear();
  planned_.clear();
  plannedDone_ = 0;
  for (const ArtUse& use : uses) {
    const RasterRequest request = RequestFor(use.art, use.scale);
    // Pictures that are sharp already are noted too, or KeepOnly would drop them at the swap.
    wanted_.insert(request.picture);
    if (!HasSharp(request)) AddUnlessServed(planned_, request);
  }
}

float Presenter::Continue() {
  const auto left = std::span(planned_).subspan(plannedDone_);
  size_t count = 0;
  // The sum is checked before each picture, so the first is taken however big it is: of pictures
  // with 3, 2 and 1 million pixels, this step takes two.
  for (float pixels = 0; count < std::min(left.size(), kPicturesPerStep) && pixels < kPixelsPerStep; ++count) {
    pixels += PixelsOf(left[count]);
  }
  Rasterize(left.first(count));
  plannedDone_ += count;
  // An empty plan counts as done, which also avoids dividing by 0.
  return count == left.size() ? 1 : static_cast<float>(plannedDone_) / static_cast<float>(planned_.size());
}

void Presenter::Finish() {
  Rasterize(std::span(planned_).subspan(plannedDone_));
  plannedDone_ = planned_.size();
}

void Presenter::Rasterize(std::span<const RasterRequest> requests) {
  if (requests.empty()) return;
  for (const RasterRequest& request : requests) stats_.rasterizedPixels += PixelsOf(request);
  atlas_.Add(requests);
}

bool Presenter::HasSharp(const RasterRequest& request) {
  const Atlas::Raster* raster = atlas_.Nearest(request);
  return raster != nullptr && IsSharp(raster->density, request.density);
}

void Presenter::Draw() {
  ++frame_;
  FollowDisplaySize();
  list_.Build();
  // Must come before batching, which dereferences the result of Nearest: here a raster is
  // requested for any picture without one.
  RasterizeUnforeseen();

  batcher_.Begin(displaySize_);
  for (const DrawItem& item : list_.Items()) {
    batcher_.Add(item, list_.PolygonOf(item), *atlas_.Nearest(RequestFor(item.art, item.magnification)));
  }
  display_.Clear();
  stats_.drawCalls = batcher_.Submit(display_);
  stats_.textureBytes = atlas_.TextureBytes();
  stats_.packedBytes = atlas_.PackedBytes();
}

void Presenter::FollowDisplaySize() {
  if (display_.Size() != displaySize_) {
    displaySize_ = display_.Size();
    resizedAt_ = frame_;
  }
  if (artSize_ == displaySize_ || frame_ - resizedAt_ < kFramesToSettle || loading_) return;
  artSize_ = displaySize_;
  // Emptied before planning, since Plan leaves out whatever HasSharp still finds.
  atlas_.KeepOnly({});
  Plan(Service<World>().Root());
  Finish();
}

void Presenter::RasterizeUnforeseen() {
  std::vector<RasterRequest> requests;
  for (const DrawItem& item : list_.Items()) {
    const RasterRequest request = RequestFor(item.art, item.magnification);
    if (HasSharp(request)) continue;

    const Atlas::Raster* raster = atlas_.Nearest(request);
    // A letter that is not sharp is redone at once, whereas other pictures with a raster at hand
    // must be far off in size, cheap enough and lasting.
    const bool isUrgent = raster == nullptr || request.picture->kind == Picture::Kind::Glyph;
    if (isUrgent || (!IsPassable(raster->density, request.density) && PixelsOf(request) <= kMostPixelsToResize &&
                     HasLastedAsMisfit(item.node, request, raster->density))) {
      AddUnlessServed(requests, request);
    }
  }
  // A pair not recorded as a misfit in this frame loses its entry, so its wait starts over.
  std::erase_if(misfits_, [this](const auto& entry) { return entry.second.last != frame_; });

  // Counted before rasterising, as afterwards Nearest would no longer tell late art from resized
  // art.
  for (const RasterRequest& request : requests) {
    if (request.picture->kind != Picture::Kind::Drawing) continue;
    if (atlas_.Nearest(request) == nullptr) {
      stats_.lateArt.push_back(request.picture->name);
    } else {
      ++stats_.resized;
    }
  }
  Rasterize(requests);
}

bool Presenter::HasLastedAsMisfit(const Node* node, const RasterRequest& request, float densityAtHand) {
  Misfit& misfit = misfits_.try_emplace({node, request.picture}, Misfit{frame_, frame_, request.density}).first->second;
  // What keeps dwindling, like a spark, is not worth a smaller raster.
  if (request.density < densityAtHand && std::abs(request.density / misfit.density - 1) > 0.001F) misfit.since = frame_;
  misfit.last = frame_;
  misfit.density = request.density;
  // In play, a pair first seen at frame 100 passes at frame 115 unless its wait was restarted.
  return purpose_ == Purpose::Stills || frame_ - misfit.since >= kFramesToSettle;
}

}  // namespace penny
