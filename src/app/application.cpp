#include "app/application.h"

#include <malloc.h>

#include <filesystem>
#include <random>

#include "app/frame_pacer.h"
#include "app/store_notices.h"
#include "core/boot.h"
#include "platform/base/file_log.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/openal_output.h"
#include "platform/desktop/sdl_device.h"
#include "platform/desktop/window.h"
#include "platform/device/clock.h"
#include "platform/engine.h"
#include "platform/offline/offline_sdks.h"
#include "platform/render/presenter.h"
#include "platform/settings/settings.h"
#include "platform/store/data_folder.h"
#include "platform/store/sqlite_store.h"

namespace penny {
namespace {

namespace fs = std::filesystem;

/// Beside the executable in a build folder; otherwise where installing puts it.
std::string FindContent() {
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = (here / PENNY_INSTALLED_CONTENT).lexically_normal();
  for (const fs::path& folder : {here / "content", installed}) {
    if (fs::is_directory(folder)) return fs::canonical(folder);
  }
  throw std::runtime_error(fmt::format("the game's content is missing from {}", installed.string()));
}

class Application final : public Trackable {
 public:
  Application(const DataFolder& folder, LogSink& log) : store_(folder.PathOf("progress.db")) {
    device_.dataFolder = folder.Path();
    engine_.Provide<LogSink>(log);
    engine_.Provide<PrefStore>(store_);
    engine_.Provide<Clock>(clock_);
    engine_.Provide<DeviceBackEnd>(device_);
    engine_.Provide<AudioOutput>(audio_);
    engine_.Provide<ScenePreparer>(presenter_);
    Service<FramePhases>().draw.Subscribe(this, [this] {
      presenter_.Draw();
      window_.Show();
    });
    Service<Scenes>().activeSceneChanged.Subscribe(this, [] {
      Log::Info("entered {}", Service<Scenes>().ActiveName());
#ifdef M_ARENA_MAX
      // The scene that has gone leaves free blocks strewn through the heap, which glibc would keep.
      malloc_trim(0);
#endif
    });
    if (const std::string file = folder.PathOf("settings.yaml"); fs::exists(file)) {
      Service<Settings>().Override(Data::ParseFile(file));
    }
    ProvideOfflineSdks();
    window_.SetIcon(Art::Named("screens/pickle#delighted"));
    if (!audio_.HasDevice()) Log::Warning("there is no sound device, so the game is silent");
  }

  void Run(const std::string& scene) {
    Boot(scene);
    for (FramePacer pacer; !events_.WantsToQuit(); events_.Poll()) {
      if (events_.IsMinimized()) SleepWhileMinimized();
      store_.KeepTrying();
      notices_.Update();
      engine_.Step(pacer.BeginFrame());
      audio_.Update();
      pacer.SleepOutFrame(Time::TargetFrameRate());
    }
    // Not after a fault, which may have cut a frame's writes in half.
    store_.Commit();
  }

 private:
  void SleepWhileMinimized() {
    store_.Commit();  // what the pause handlers wrote
    audio_.SetSuspended(true);
    while (events_.IsMinimized() && !events_.WantsToQuit()) events_.Wait();
    audio_.SetSuspended(false);
  }

  // Without a display nothing else is touched, and that is all the player is told.
  Window window_{{.title = "Penny in a Pickle"}};
  EventPump events_{[this](Vec2 point) { return window_.ToScreen(point); }};
  Presenter presenter_{window_};
  SqliteStore store_;
  StoreNotices notices_{store_};
  SystemClock clock_;
  SdlDevice device_;
  OpenAlOutput audio_;
  Engine engine_{{FindContent()}, std::random_device()()};
};

}  // namespace

int Play(const LaunchOptions& options) {
#ifdef M_ARENA_MAX
  // Before any thread starts: the rasterisers and the graphics driver would each keep an arena of what they have
  // freed, some ten megabytes in all.
  mallopt(M_ARENA_MAX, 2);
#endif
  const DataFolder folder(options.dataFolder.empty() ? DataFolder::DefaultPath("penny") : options.dataFolder);
  FileLog log(folder.PathOf("penny.log"));
  log.Write(LogLevel::Info, "penny " PENNY_VERSION);
  try {
    Application(folder, log).Run(options.scene);
    return EXIT_SUCCESS;
  } catch (const std::exception& fault) {
    log.Write(LogLevel::Error, fault.what());
    ShowFatalError(fault.what());
    return EXIT_FAILURE;
  }
}

}  // namespace penny
