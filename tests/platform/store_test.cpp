/*
 * Checks that preferences kept in an SQLite file survive kills, damage, full disks, lost
 * permissions and locks, using real files in a temporary folder. Values are changed in a store's
 * memory and reach the file with Commit; the tests then open a second store on the same path to
 * see what is really there. Tests that change the process's user, limits or signal handling
 * restore them before they end, since later tests run in the same process.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include "fake_disk.h"
#include "platform/store/data_folder.h"
#include "platform/store/sqlite_store.h"
#include "support/test_engine.h"

namespace penny {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct StoreTest : testing::Test {
  // Opens a separate store on the same file, so it shows what was committed and not what another
  // open store holds in memory.
  PrefStore::Values OnDisk() const { return SqliteStore(path).values; }
  // Replaces the whole set of values, so keys from an earlier save are gone afterwards.
  void Save(PrefStore::Values values) const {
    SqliteStore store(path);
    store.values = std::move(values);
    store.Commit();
  }

  TempFolder folder;
  std::string path = folder.PathOf("progress.db");
};

TEST_F(StoreTest, AFramesWritesAreReadableAtOnceAndOnDiskBeforeItIsDrawn) {
  // Declared before the engine, which refers to it, so that it is destroyed later.
  SqliteStore store(path);
  TestEngine engine;
  engine.Provide<PrefStore>(store);
  PrefStore::Values whenDrawn;
  const Trackable observer;
  // Reads the file during the draw phase; whenDrawn thus proves that the commit came earlier in
  // the same step.
  Service<FramePhases>().draw.Subscribe(&observer, [&] { whenDrawn = OnDisk(); });

  Prefs::SetInt("Coins", -200);
  Prefs::SetString("stamp", "0042");
  Prefs::SetString("it's", "");
  EXPECT_EQ(Prefs::GetInt("Coins"), -200);
  // A text where a number is asked for yields the caller's default, here 7 and then 0, and the two
  // reads log only one line.
  EXPECT_EQ(Prefs::GetInt("stamp", 7), 7);
  EXPECT_EQ(Prefs::GetInt("stamp"), 0);
  EXPECT_THAT(engine.log.lines, ElementsAre("'stamp' holds text, where a number is read, so it counts as never set"));
  EXPECT_EQ(Prefs::GetString("absent", "0"), "0");
  EXPECT_TRUE(OnDisk().empty());
  engine.Step();
  EXPECT_EQ(whenDrawn, (PrefStore::Values{{"Coins", -200}, {"stamp", "0042"}, {"it's", ""}}));

  // The delete and the new write fall in the same frame, and the write must survive it, now as a
  // number where a text was.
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
    // The receipt is longer than SQLite's default page of 4096 bytes, so one commit touches
    // several pages. A half-written one could leave paid and sofas with different counts.
    store.values = {{"paid", count}, {"receipt", std::string(9000, 'x') + std::to_string(count)}, {"sofas", count}};
    store.Commit();
    // Reported only after the commit, so the parent never hears of a count that is not yet saved.
    // _exit leaves without running the test program's own cleanup in the forked child.
    if (write(pipe, &count, sizeof(count)) < 0) _exit(1);
  }
}

TEST_F(StoreTest, AKilledProcessLeavesItsLastCommitWhole) {
  for (int round = 0; round < 15; ++round) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) BuyForever(path, ends[1]);
    // The parent must close its copy of the writing end, or the draining loop below would never
    // see the end of the pipe.
    close(ends[1]);
    int reported = 0;
    // Waits for the first commit, so that there is something to find on disk however early the
    // kill comes.
    ASSERT_GT(read(ends[0], &reported, sizeof(reported)), 0);
    // From 0 to 5180 microseconds, so that the kills hit different moments of a commit.
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reported, sizeof(reported)) > 0) continue;
    close(ends[0]);

    const auto values = OnDisk();
    EXPECT_EQ(values.at("paid"), values.at("sofas"));
    // The child may die between a commit and its report, so the disk can be one ahead of the last
    // count read, but never behind it.
    EXPECT_THAT(std::get<int>(values.at("paid")), testing::AnyOf(reported, reported + 1));
  }
}

/// Makes a file as another program would.
std::string SqliteFile(const std::string& path, const char* sql) {
  // Goes to SQLite directly, past the store. The database is closed before its bytes are read, so
  // they are complete.
  sqlite3* database = nullptr;
  sqlite3_open(path.c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
  return ReadFile(path);
}

TEST_F(StoreTest, DamagedAndForeignFilesAreSetAsideUntouchedUnderFreeNames) {
  Save({{"Coins", 5}});
  const std::string sound = ReadFile(path);
  const std::string scratch = folder.PathOf("scratch.db");
  const auto made = [&](const char* sql) {
    // The scripts create tables, which would fail on a file left by the previous one.
    fs::remove(scratch);
    return SqliteFile(scratch, sql);
  };
  // Beside plain text and two broken copies of a sound file, there are intact databases with a
  // foreign table, with a prefs table declared differently, and with the right table plus an extra
  // table or trigger. None may be read as preferences.
  const std::vector<std::string> odd{
      "these are not the preferences you are looking for",
      sound.substr(0, 4096),
      sound.substr(0, 4096) + std::string(4096, '\xff'),
      made("CREATE TABLE notes (text); INSERT INTO notes VALUES ('shopping')"),
      made("CREATE TABLE prefs (key, value); INSERT INTO prefs VALUES ('Coins', 5)"),
      made("CREATE TABLE prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID; CREATE TABLE notes (text)"),
      made("CREATE TABLE prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;"
           "CREATE TRIGGER spy AFTER INSERT ON prefs BEGIN SELECT 1; END"),
  };
  // An orphan log of an earlier set-aside file keeps its name.
  folder.Write("progress.db.damaged-2-wal", "orphan");
  std::vector<std::string> names;
  for (const std::string& bytes : odd) {
    folder.Write("progress.db", bytes);
    const SqliteStore store(path);
    EXPECT_TRUE(store.values.empty());
    names.push_back(store.SetAsideAs().value());
  }
  // Compared only after all rounds, so a later file that overwrote an earlier one would show.
  for (size_t i = 0; i < odd.size(); ++i) EXPECT_EQ(ReadFile(names[i]), odd[i]) << names[i];
  // Number 2 is passed over because of the orphan log: SQLite would take a file of that name for
  // the log of a database called damaged-2.
  EXPECT_EQ(names[1], path + ".damaged-3");
  EXPECT_EQ(ReadFile(path + ".damaged-2-wal"), "orphan");
  Save({{"Coins", 6}});
  EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 6}}));
}

TEST_F(StoreTest, AValueThatNoKeyCanHoldReadsAsAbsent) {
  // The value column has no declared type, so SQLite stores each value as given: 2.0 stays a real
  // number and '7' a text. Two integers lie just outside the range of int, and two exactly on its
  // ends.
  SqliteFile(path,
             "CREATE TABLE prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;"
             "INSERT INTO prefs VALUES ('Coins', 2147483648), ('debt', -2147483649), ('MaxUnlockedLevel', 2.0),"
             "('sofa2', x'01'), ('most', 2147483647), ('least', -2147483648), ('skin_current', '7')");
  const SqliteStore store(path);
  using Limits = std::numeric_limits<int>;
  EXPECT_EQ(store.values,
            (PrefStore::Values{{"most", Limits::max()}, {"least", Limits::min()}, {"skin_current", "7"}}));
  EXPECT_THAT(store.UnreadableKeys(), testing::UnorderedElementsAre("Coins", "debt", "MaxUnlockedLevel", "sofa2"));
  // Unreadable values alone do not make the file count as damaged; it stays in place, and the keys
  // are listed.
  EXPECT_FALSE(store.SetAsideAs());
}

TEST_F(StoreTest, ANearlyFullDiskKeepsSavingAsTheLogMakesRoom) {
  const auto purchase = [](int coins) {
    return PrefStore::Values{{"Coins", coins}, {"receipt", std::string(1000, 'x') + std::to_string(coins)}};
  };
  Save(purchase(0));
  TestEngine engine;
  FakeDisk disk(folder.Path());
  SqliteStore store(path);
  // The receipts of 300 commits come to over 300,000 bytes, twice this room, so saving goes on
  // only if the log's space is used again.
  disk.LeaveRoom(150'000);
  for (int coins = 1; coins <= 300; ++coins) {
    store.values = purchase(coins);
    store.Commit();
    ASSERT_EQ(store.LastFault(), SaveFault::none) << "commit " << coins;
  }
  EXPECT_THAT(engine.log.lines, testing::IsEmpty());
  EXPECT_EQ(OnDisk(), store.values);
}

/// A way for saving to go wrong, and what the player is told of it.
struct Trouble {
  std::string name;
  std::function<void(FakeDisk&)> begin;
  SaveFault fault;
  std::string words;
};

TEST_F(StoreTest, EachSaveFailureSaysWhatIsWrongOnceAndIsMadeUpForByItself) {
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // A write past the file size limit raises SIGXFSZ, which by default ends the process; ignored,
  // it lets the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  const uid_t user = geteuid();
  constexpr uid_t kNobody = 65534;  // root writes anywhere
  // Holds the connection that blocks the file until reset closes it and so frees the lock.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> other{nullptr, &sqlite3_close};
  const std::vector<Trouble> troubles{
      {"a full disk", [](FakeDisk& disk) { disk.LeaveRoom(0); }, SaveFault::diskFull, "the disk is full"},
      {"a folder that has become read-only",
       [&](FakeDisk& disk) {
         // Files that are already open stay writable when their folder's permissions change, so
         // the disk has to refuse the writes. The fault must still be named after the folder and
         // not as a plain I/O error.
         disk.FailWrites(SQLITE_IOERR_WRITE);
         fs::permissions(folder.Path(), fs::perms(0555));
         ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
       },
       SaveFault::readOnly, "the folder has become read-only"},
      {"another program that holds the file",
       [&](FakeDisk&) {
         sqlite3* database = nullptr;
         sqlite3_open(path.c_str(), &database);
         other.reset(database);
         ASSERT_EQ(sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
       },
       SaveFault::locked, "another program holds the file"},
      {"a limit on the size of a file",
       [&](FakeDisk&) {
         // Lowers only the soft limit; the hard one stays, so the old limit can be set again.
         const rlimit full{100, roomy.rlim_max};
         setrlimit(RLIMIT_FSIZE, &full);
       },
       SaveFault::other, "disk I/O error"},
  };
  for (const auto& [name, begin, fault, words] : troubles) {
    SCOPED_TRACE(name);
    Save({{"Coins", 5}});
    TestEngine engine;
    FakeDisk disk(folder.Path());
    SqliteStore store(path);
    begin(disk);
    // Two commits fail, yet the log below must hold a single line for both.
    for (const char* purchase : {"sofa", "lamp"}) {
      store.values[purchase] = 1;
      store.Commit();
      EXPECT_EQ(store.LastFault(), fault);
    }
    // All troubles are undone in each round, whichever was begun. The user comes first, as the
    // substitute user may not change the folder's permissions.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder.Path(), fs::perms(0700));
    setrlimit(RLIMIT_FSIZE, &roomy);
    other.reset();
    disk.Mend();

    EXPECT_THAT(engine.log.lines, ElementsAre(AllOf(HasSubstr("cannot save to " + path), HasSubstr(words))));
    // Nothing of the failed commits is on disk, while both purchases wait in the store's memory
    // for the next try.
    EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 5}}));
    std::this_thread::sleep_for(1s);  // until it tries again
    store.KeepTrying();
    EXPECT_EQ(store.LastFault(), SaveFault::none);
    EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 5}, {"sofa", 1}, {"lamp", 1}}));
  }
  std::signal(SIGXFSZ, handler);
}

TEST_F(StoreTest, AReadOnlyFolderIsRefusedAndNotTakenForDamage) {
  Save({{"Coins", 5}});
  // Permissions are changed before the user is, since the substitute user does not own these
  // files.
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
  // The coins are still under the old name, so the refusal did not set the file aside.
  EXPECT_EQ(OnDisk(), (PrefStore::Values{{"Coins", 5}}));
}

TEST_F(StoreTest, OneCopyOfTheGameHasTheFolderAtATime) {
  // Neither folder exists yet, so DataFolder has to create both levels.
  const std::string nested = folder.PathOf("new/penny");
  {
    const DataFolder first(nested);
    // Refused even within one process, where POSIX record locks would not conflict. The braces
    // matter too: with parentheses the statement would declare a variable called nested.
    EXPECT_THAT([&] { DataFolder{nested}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  }
  EXPECT_NO_THROW(DataFolder{nested});
}

}  // namespace
}  // namespace penny
