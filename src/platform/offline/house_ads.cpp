/*
 * Shows the banner, promotion and debugger panels by switching their nodes on and off, and writes
 * ad events to a journal.
 */
#include "platform/offline/house_ads.h"

#include "platform/offline/ad_screen.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace penny {

REGISTER_COMPONENT(HouseAds);

HouseAds::HouseAds() {
  Expose("ReportClick", &HouseAds::ReportClick);
  Expose("CloseDebugger", &HouseAds::CloseDebugger);
}

void HouseAds::OnCreate() { BecomeTheInstance(this, instance_); }

void HouseAds::SetBannerBackground(Color color) { banner_->color = color; }

void HouseAds::SetBannerVisible(bool visible) {
  // The turn advances only when a hidden banner appears; asking again for a visible one keeps its
  // product.
  if (visible && !banner_->node->IsActiveSelf()) ShowInTurn(bannerProducts_, bannersShown_++);
  banner_->node->SetActive(visible);
}

void HouseAds::ShowPromotion(const CrossPromotion::Placement& placement) {
  // The corner comes as fractions from the top left with y down, and becomes pixels from the
  // middle with y up: (0, 0) gives (-540, 960) on a 1080x1920 screen.
  const Vec2 corner = Vec2(placement.corner.x - 0.5F, 0.5F - placement.corner.y) * kScreenSize;
  promotion_->localPosition = Vec3(corner, 0);
  promotion_->localRotation.z = placement.degrees;
  // A promotion 270 pixels wide that should fill half of a 1080 pixel screen is scaled by 540 /
  // 270 = 2.
  promotion_->localScale = Vec3(placement.size * kScreenSize / *promotion_->Get<Rect>()->size, 1);
  promotion_->SetActive(true);
}

void HouseAds::HidePromotion() { promotion_->SetActive(false); }

void HouseAds::ShowDebugger(const std::string& status) {
  debuggerStatus_->text = status;
  debugger_->SetActive(true);
}

void HouseAds::CloseDebugger() { debugger_->SetActive(false); }

void HouseAds::Record(const std::string& format, const std::string& event) {
  journal_.Append(event, {{"format", format}});
}

void ShowInTurn(const std::vector<Handle<Node>>& nodes, size_t turn) {
  // With three nodes, turn 4 shows node 1. An empty list never reaches the modulo by zero.
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(i == turn % nodes.size());
}

}  // namespace penny
