#pragma once

#include <string>

#include "platform/offline/journal.h"
#include "platform/scene/field.h"
#include "platform/sdk/ad_mediation.h"

namespace penny {

class AdScreen;
class Image;
class Text;

/// All that the offline mediation shows: the piece `ads/layer`, which lies over every scene.
class HouseAds final : public Component {
 public:
  static HouseAds& Get() { return *instance_; }

  HouseAds();

  Ref<AdScreen> fullScreenAd{this, "fullScreenAd"};

  void SetBannerBackground(Color color);
  /// The banner comes back with the next product.
  void SetBannerVisible(bool visible);
  void ShowPromotion(const CrossPromotion::Placement& placement);
  void HidePromotion();
  void ShowDebugger(const std::string& status);

  /// Adds a line to ads.jsonl.
  void Record(const std::string& format, const std::string& event);

 private:
  void OnCreate() override;

  void ReportClick(const std::string& format) { Record(format, "clicked"); }
  void CloseDebugger();

  static inline Handle<HouseAds> instance_;

  Ref<Image> banner_{this, "banner"};
  Refs<Node> bannerProducts_{this, "bannerProducts"};
  Ref<Node> promotion_{this, "promotion"};
  Ref<Node> debugger_{this, "debugger"};
  Ref<Text> debuggerStatus_{this, "debuggerStatus"};
  Journal journal_{"ads"};
  size_t bannersShown_ = 0;
};

/// Shows the one of `nodes` whose turn it is, counting round and round, and hides the others.
void ShowInTurn(const std::vector<Handle<Node>>& nodes, size_t turn);

}  // namespace penny
