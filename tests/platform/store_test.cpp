#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/store/data_folder.h"
#include "platform/store/sqlite_store.h"
#include "support/test_engine.h"

namespace penny {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct StoreTest : testing::Test {
  PrefStore::Values OnDisk() const { return SqliteStore(path).values; }
  void Save(PrefStore::Values values) const {
    SqliteStore store(path);
    store.values = std::move(values);
    store.Commit();
  }

  TempFolder folder;
  std::string path = folder.PathOf("progress.db");
};

TEST_F(StoreTest, AFramesWritesAreReadableAtOnceAndOnDiskBeforeItIsDrawn) {
  SqliteStore store(path);
  TestEngine engine;
  engine.Provide<PrefStore>(store);
  PrefStore::Values whenDrawn;
  const Trackable observer;
  Service<FramePhases>().draw.Subscribe(&observer, [&] { whenDrawn = OnDisk(); });

  Prefs::SetInt("Coins", -200);
  Prefs::SetString("stamp", "0042");
  Prefs::SetString("it's", "");
  EXPECT_EQ(Prefs::GetInt("Coins"), -200);
  EXPECT_EQ(Prefs::GetInt("stamp", 7), 7);
  EXPECT_EQ(Prefs::GetString("absent", "0"), "0");
  EXPECT_TRUE(OnDisk().empty());
  engine.Step();
  EXPECT_EQ(whenDrawn, (PrefStore::Values{{"Coins", -200}, {"stamp", "0042"}, {"it's", ""}}));

  Prefs::DeleteAll();
  Prefs::SetInt("stamp", 1);
  EXPECT_FALSE(Prefs::HasKey("Coins"));
  engine.Step();
  EXPECT_EQ(whenDrawn, (PrefStore::Values{{"stamp", 1}}));
}

/// Saves purchases until it is killed, and reports each one to `pipe` once it is committed.
[[noreturn]] void BuyForever(const std::string& path, int pipe) {
  SqliteStore store(path);
  for (int count = 1;; ++count) {
    store.values = {{"paid", count}, {"receipt", std::string(9000, 'x') + std::to_string(count)}, {"sofas", count}};
    store.Commit();
    if (write(pipe, &count, sizeof(count)) < 0) _exit(1);
  }
}

TEST_F(StoreTest, AKilledProcessLeavesItsLastCommitWhole) {
  for (int round = 0; round < 15; ++round) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) BuyForever(path, ends[1]);
    close(ends[1]);
    int reported = 0;
    ASSERT_GT(read(ends[0], &reported, sizeof(reported)), 0);
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reported, sizeof(reported)) > 0) continue;
    close(ends[0]);

    const auto values = OnDisk();
    EXPECT_EQ(values.at("paid"), values.at("sofas"));
    EXPECT_THAT(std::get<int>(values.at("paid")), testing::AnyOf(reported, reported + 1));
  }
}

TEST_F(StoreTest, DamagedFilesAreSetAsideUntouched) {
  Save({{"Coins", 5}});
  const std::string sound = ReadFile(path);
  const std::vector<std::string> damaged{"these are not the preferences you are looking for", sound.substr(0, 4096),
                                         sound.substr(0, 4096) + std::string(4096, '\xff')};
  std::vector<std::string> names;
  for (const std::string& bytes : damaged) {
    folder.Write("progress.db", bytes);
    const SqliteStore store(path);
    EXPECT_TRUE(store.values.empty());
    names.push_back(store.SetAsideAs().value());
  }
  for (size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(ReadFile(names[i]), damaged[i]);
  Save({{"Coins", 6}});
  EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 6}}));
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndMadeUpForLater) {
  Save({{"Coins", 5}});
  TestEngine engine;
  SqliteStore store(path);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{100, roomy.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (const char* purchase : {"sofa", "lamp"}) {
    store.values[purchase] = 1;
    store.Commit();
  }
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(engine.log.lines, ElementsAre(HasSubstr("cannot save to " + path)));
  EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 5}}));
  store.Commit();
  EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 5}, {"sofa", 1}, {"lamp", 1}}));
}

TEST_F(StoreTest, AReadOnlyFolderIsRefusedAndNotTakenForDamage) {
  Save({{"Coins", 5}});
  fs::permissions(path, fs::perms(0444));
  fs::permissions(folder.Path(), fs::perms(0555));
  const uid_t user = geteuid();
  constexpr uid_t kNobody = 65534;  // root writes anywhere
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
  EXPECT_THAT([&] { DataFolder{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to")));
  EXPECT_THAT([&] { OnDisk(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot keep the progress in " + path)));
  ASSERT_EQ(seteuid(user), 0);

  fs::permissions(folder.Path(), fs::perms(0700));
  fs::permissions(path, fs::perms(0600));
  EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 5}}));
}

TEST_F(StoreTest, OneCopyOfTheGameHasTheFolderAtATime) {
  const std::string nested = folder.PathOf("new/penny");
  {
    const DataFolder first(nested);
    EXPECT_THAT([&] { DataFolder{nested}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  }
  EXPECT_NO_THROW(DataFolder{nested});
}

}  // namespace
}  // namespace penny
