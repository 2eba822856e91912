#pragma once

#include "meta/shop_panel.h"

namespace penny {

class Image;

/// The room shop or the pet shop: pages of decoration buttons under a row of tabs.
class DecorationManager final : public ShopPanel {
 public:
  DecorationManager();
  ~DecorationManager() override;

  /// The headers of `tabs`, in the same order.
  Refs<Image> tabButtons{this, "tabButtons"};
  Refs<Node> tabs{this, "tabs"};

  void SelectTab(Handle<Node> tab);

 private:
  void OnLoad(const Data& values) override;
  void OnCreate() override;
  void OnFirstFrame() override;

  Sequence SetDefaultsDelayed();
};

}  // namespace penny
