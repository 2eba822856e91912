/*
 * Draws the state of one choice button on the plate, label, rays and shine of its node. Two of
 * those also serve as memory: an active label means that there is an answer, and active rays mean
 * that the choice is rewarded. `Clear` resets only the label and the tint, so the picture, the
 * width and the reward stay until they are set again.
 */
#include "core/level/choice_slot.h"

#include <algorithm>

#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace penny {
namespace {

constexpr Vec2 kLabelMargin{26, 36};
constexpr float kOutlineWidth = 8;
/// From the plate's top right corner to the middle of the play badge.
constexpr Vec2 kBadgeInset{34, 20};
/// Characters that a picture's plate holds large, blanks round them not counted: "-", "+", "12".
constexpr size_t kMostOnAPlate = 3;

}  // namespace

REGISTER_COMPONENT(ChoiceSlot);

void ChoiceSlot::SetPicture(Art sprite) { picture_->sprite = sprite; }

// The tighter of the two ratios, so that the whole picture fits: one of 200 by 100 in a room of
// 100 by 100 gives min(0.5, 1) = 0.5. A picture without area gives 0 instead of a division by
// zero.
float ChoiceSlot::MagnificationOf(Art sprite) const {
  const Vec2 size = sprite.Bounds().Size();
  const Vec2 room = picture_->node->Get<Rect>()->size;
  return size.x > 0 && size.y > 0 ? std::min(room.x / size.x, room.y / size.y) : 0;
}

void ChoiceSlot::SetAnswer(const std::string& text) {
  label_->text = text;
  label_->node->SetActive(true);
}

bool ChoiceSlot::HasLongAnswer() const {
  if (!HasAnswer()) return false;
  const std::string& text = *label_->text;
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  // Only the outer blanks are dropped: " 12 " counts 2 and is short, "1 + 2" counts 5 and is long.
  // An answer of nothing but blanks is not long.
  return first != std::string::npos && last - first + 1 > kMostOnAPlate;
}

void ChoiceSlot::SetRewarded(bool isRewarded, bool showIcon) {
  Plate().sprite = isRewarded ? *emptyIconYellow_ : *emptyIconWhite_;
  rays_->SetWithIcon(isRewarded && showIcon);
  rays_->node->SetActive(isRewarded);
  if (isRewarded) {
    shine_->Play();
  } else {
    shine_->Stop();
  }
}

void ChoiceSlot::SetWidth(float width) {
  // A reference, so the label and the badge below are placed by the new width: at 200 the label is
  // 148 wide, the shine 184, and the badge sits at x = 66.
  Vec2& size = node->Get<Rect>()->size;
  size.x = width;
  label_->node->Get<Rect>()->size = size - 2.F * kLabelMargin;
  shine_->node->Get<Rect>()->size->x = width - 2 * kOutlineWidth;
  rays_->playIcon->localPosition = Vec3(size / 2.F - kBadgeInset, 0);
}

void ChoiceSlot::MarkPicked() { Plate().color = colors::kYellow; }

void ChoiceSlot::Clear() {
  label_->node->SetActive(false);
  Plate().color = colors::kWhite;
}

}  // namespace penny
