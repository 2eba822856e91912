#include "app/store_notices.h"

#include "core/text/strings.h"
#include "platform/base/log.h"
#include "platform/render/canvas.h"
#include "platform/render/text.h"
#include "platform/scene/builder.h"
#include "platform/scene/world.h"
#include "platform/store/sqlite_store.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

void ShowNotice(const std::string& key) {
  Node& notice = Instantiate("notice");
  Service<World>().KeepAcrossLoads(notice);
  notice.FindInChildren<Text>()->text = Strings::Get(key);
  tween::Fade(notice.Get<CanvasGroup>(), 0, 0.4s).Delay(7s).InRealTime().OnComplete([&notice] { notice.Destroy(); });
}

}  // namespace

void StoreNotices::Update() {
  if (store_.SetAsideAs() && !std::exchange(toldOfDamage_, true)) {
    Log::Warning("the saved progress is damaged, so the game starts afresh; the file is kept as {}",
                 *store_.SetAsideAs());
    ShowNotice("NOTICE_PROGRESS_DAMAGED");
  }
  if (store_.LastCommitFailed() && !wasFailing_) ShowNotice("NOTICE_CANNOT_SAVE");
  wasFailing_ = store_.LastCommitFailed();
}

}  // namespace penny
