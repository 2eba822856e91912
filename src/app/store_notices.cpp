/*
 * Polls the store and turns its troubles into log lines and notices on the screen. What went wrong
 * in reading is told once, on the first update; a fault in saving is told when it differs from the
 * one seen an update earlier.
 */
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

// The notice looks after itself: it outlives scene changes, waits 7 s, fades and is then
// destroyed, so no caller holds on to it.
void ShowNotice(const std::string& key) {
  Node& notice = Instantiate("notice");
  Service<World>().KeepAcrossLoads(notice);
  notice.FindInChildren<Text>()->text = Strings::Get(key);
  tween::Fade(notice.Get<CanvasGroup>(), 0, 0.4s).Delay(7s).InRealTime().OnComplete([&notice] { notice.Destroy(); });
}

/// Each trouble in its own words, since each asks something else of the player.
const char* CannotSaveNotice(SaveFault fault) {
  switch (fault) {
    case SaveFault::diskFull:
      return "NOTICE_DISK_FULL";
    case SaveFault::readOnly:
      return "NOTICE_FOLDER_READ_ONLY";
    case SaveFault::locked:
      return "NOTICE_PROGRESS_LOCKED";
    default:
      return "NOTICE_CANNOT_SAVE";
  }
}

}  // namespace

void StoreNotices::Update() {
  if (!std::exchange(toldOfReading_, true)) {
    if (store_.SetAsideAs()) {
      Log::Warning("the saved progress is damaged, so the game starts afresh; the file is kept as {}",
                   *store_.SetAsideAs());
      ShowNotice("NOTICE_PROGRESS_DAMAGED");
    }
    for (const std::string& key : store_.UnreadableKeys()) {
      Log::Warning("the saved progress holds a value under '{}' that the game cannot use, so it counts as never set",
                   key);
    }
  }
  const SaveFault fault = store_.LastFault();
  if (fault != SaveFault::none && fault != toldOfFault_) ShowNotice(CannotSaveNotice(fault));
  // Kept even when it is `none`, which arms the notice again: locked, locked, none, locked shows
  // two notices, not three.
  toldOfFault_ = fault;
}

}  // namespace penny
