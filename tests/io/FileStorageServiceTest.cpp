/*
 * Checks slot storage on real folders: what a flush puts on disk, what a later open reads back,
 * and what is left when a step fails, a save is cut short or another program interferes. The
 * helpers write through one service and read through a fresh one, so results come from the folder,
 * not from a slot in memory. A slot is read when opened, changed through data() and written by
 * flush(), with beginUpdate() first where another writer's change must be taken up. Failure tests
 * put a fault-injecting file system underneath and address its steps by number, from 0 for
 * createDirectories to 6 for syncDirectory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "io/FileSlot.h"
#include "io/FileStorageService.h"
#include "io/PosixFileSystem.h"
#include "io/SlotFile.h"
#include "io/StorageError.h"
#include "io/support/FaultInjectingFileSystem.h"
#include "io/support/TempDir.h"
#include "support/LogCapture.h"

namespace abacor {
namespace {

using nlohmann::json;

// The byte 250 cannot occur in UTF-8 text, so a round trip that treated the binary field as text
// would not compare equal.
json recordWith(const std::string& value) {
  return json{{"data", json::binary({1, 2, 3, 250})}, {"__dataType", "ByteArray"}, {"value", value}};
}

// Replaces the whole record without beginUpdate(), through a service that ends with the call. The
// ASSERT leaves only this helper when it fails; the calling test runs on.
void store(const std::string& dir, const json& record) {
  FileStorageService service(dir);
  auto slot = service.open("settings", std::nullopt, false);
  slot->data() = record;
  ASSERT_EQ(slot->flush(100000), FlushStatus::FLUSHED);
}

// Builds its own service so that the slot is read from the folder again. When error is given it is
// always overwritten, with nullopt after a clean read.
json reopen(const std::string& dir, std::optional<std::string>* error = nullptr) {
  FileStorageService service(dir);
  auto slot = service.open("settings", std::nullopt, false);
  if (error) *error = slot->readError();
  return slot->data();
}

TEST(FileStorageService, RecordsSurviveReopeningWithBytesIntact) {
  TempDir dir;
  store(dir.path(), recordWith("one"));
  std::optional<std::string> error;
  EXPECT_EQ(reopen(dir.path(), &error), recordWith("one"));
  EXPECT_FALSE(error);
  EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.slot"});
  // The same name and path give the same slot; a path gives its own folder.
  FileStorageService service(dir.path());
  // The third argument differs between the two calls, yet the slot is the same: it is no part of a
  // slot's identity.
  EXPECT_EQ(service.open("settings", std::nullopt, false), service.open("settings", std::nullopt, true));
  auto other = service.open("settings", "/profiles/a", false);
  EXPECT_TRUE(other->data().empty());
  other->data()["x"] = 1;
  other->flush(0);
  // The leading slash of "/profiles/a" does not make the path absolute; the file lands below the
  // data folder, and its bytes are exactly the encoded record.
  EXPECT_EQ(TempDir::read(dir.file("profiles/a/settings.slot")), SlotFile::encode(json{{"x", 1}}));
}

TEST(FileStorageService, NamesAndPathsCannotLeaveTheFolder) {
  TempDir dir;
  FileStorageService service(dir.path());
  for (const char* name : {"", "../x", "a/b", ".hidden", "a b"})
    EXPECT_THROW(service.open(name, std::nullopt, false), StorageError) << name;
  // Paths are checked part by part: ".." is refused at the start and "." in the middle.
  EXPECT_THROW(service.open("s", "../up", false), StorageError);
  EXPECT_THROW(service.open("s", "a/./b", false), StorageError);
}

// The old values are copied into strings before the first setenv, because the pointers from getenv
// may no longer be valid after it. The checks are EXPECTs, so a failing one still reaches the
// lines that put the environment back.
TEST(FileStorageService, DefaultDirectoryFollowsXdgDataHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  std::string saved = savedXdg ? savedXdg : "";
  const char* savedHome = std::getenv("HOME");
  std::string home = savedHome ? savedHome : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(FileStorageService::defaultDirectory(), "/data/home/abacor");
  // The XDG rules want an absolute path, so a relative value counts as unset and HOME decides.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(FileStorageService::defaultDirectory(), "/home/u/.local/share/abacor");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(FileStorageService::defaultDirectory(), "/home/u/.local/share/abacor");
  if (savedXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  if (savedHome) setenv("HOME", home.c_str(), 1);

  // The same choice with the inputs passed in, so no environment is touched. The order is xdg,
  // home, passwordHome, and an empty string counts like null: with xdg null, home "" and
  // passwordHome "/p" the result is "/p/.local/share/abacor".
  const struct {
    const char* xdg;
    const char* home;
    const char* passwordHome;
    const char* directory;
  } cases[] = {
      {"/x", "/h", "/p", "/x/abacor"},
      {"x", "/h", "/p", "/h/.local/share/abacor"},
      {nullptr, "", "/p", "/p/.local/share/abacor"},
      {nullptr, nullptr, "/p", "/p/.local/share/abacor"},
      {nullptr, nullptr, nullptr, ""},  // never a shared folder such as /tmp
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileStorageService::dataDirectoryFor(c.xdg, c.home, c.passwordHome), c.directory)
        << (c.xdg ? c.xdg : "null") << " " << (c.home ? c.home : "null");
  }
}

TEST(FileStorageService, WithoutADataFolderNothingIsReadOrStored) {
  auto fs = std::make_shared<FaultInjectingFileSystem>();
  FileStorageService service("", fs);
  auto slot = service.open("settings", std::nullopt, false);
  EXPECT_EQ(slot->readError(), FileStorageService::NO_DATA_FOLDER);
  EXPECT_TRUE(slot->data().empty());
  // The change is accepted in memory; only the flush reports that there is nowhere to put it.
  slot->data()["x"] = 1;
  try {
    slot->flush(0);
    ADD_FAILURE() << "the flush succeeded";
  } catch (const StorageError& e) {
    EXPECT_STREQ(e.what(), FileStorageService::NO_DATA_FOLDER);
  }
  EXPECT_EQ(fs->steps(), 0) << "the file system was used";
  // Names are checked even when there is no folder they could leave.
  EXPECT_THROW(service.open("../x", std::nullopt, false), StorageError);
}

TEST(FileStorageService, UnreadableFilesAreReportedLeftAloneAndKeptAsideOnTheNextFlush) {
  const std::string good = SlotFile::encode(recordWith("old"));
  std::string flipped = good;
  // Changes one bit near the end and keeps the length, so the size checks pass and only a check of
  // the content can notice it.
  flipped[good.size() - 3] ^= 0x01;
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", "The slot file is empty."},
      {"header cut", good.substr(0, 10), "The slot file is truncated."},
      {"payload cut", good.substr(0, good.size() - 1), "The slot file is truncated."},
      {"trailing", good + "x", "The slot file has trailing bytes."},
      {"flipped bit", flipped, "The slot file is damaged."},
      {"foreign", "\x89PNG\r\n\x1a\n and then some bytes", "The slot file is not a slot file."},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // Puts the raw bytes where the slot's file belongs, bypassing the encoder.
    TempDir::write(dir.file("settings.slot"), c.bytes);
    std::optional<std::string> error;
    EXPECT_TRUE(reopen(dir.path(), &error).empty()) << c.what;
    EXPECT_EQ(error.value_or("none"), c.error) << c.what;
    // Opening must not repair, move or delete the file: the bytes may be all that is left of the
    // user's data.
    EXPECT_EQ(TempDir::read(dir.file("settings.slot")), c.bytes) << c.what;

    // This flush finds the unreadable file in its place and moves it to "settings.slot.damaged"
    // before the new record takes the name.
    store(dir.path(), recordWith("new"));
    EXPECT_EQ(reopen(dir.path()), recordWith("new"));
    EXPECT_EQ(TempDir::read(dir.file("settings.slot.damaged")), c.bytes) << c.what;
  }
}

TEST(FileStorageService, WritesGoThroughATemporaryFileThatIsSyncedBeforeTheRename) {
  TempDir dir;
  auto fs = std::make_shared<FaultInjectingFileSystem>();
  FileStorageService service(dir.path(), fs);
  auto slot = service.open("state", std::nullopt, false);
  slot->data() = recordWith("x");
  slot->flush(0);
  // The order carries the guarantee. Syncing before the rename means the final name never points
  // to contents that are not on the disk yet, and syncing the folder afterwards makes the rename
  // itself last.
  EXPECT_EQ(fs->log, (std::vector<std::string>{"createDirectories", "createTemporary", "write", "sync",
                                               "close", "rename", "syncDirectory"}));
  EXPECT_EQ(dir.list(), std::vector<std::string>{"state.slot"});
}

// Kills the save before each of its steps in turn: afterwards the slot always reads back
// as the old or the new record, never as a broken one.
TEST(FileStorageService, ACrashAtAnyStepLeavesTheOldOrTheNewRecord) {
  // Counted on a trial save instead of written down, so the loop below follows the save when it
  // gains or loses a step.
  int steps = 0;
  {
    TempDir dir;
    auto counting = std::make_shared<FaultInjectingFileSystem>();
    FileStorageService service(dir.path(), counting);
    auto slot = service.open("settings", std::nullopt, false);
    slot->flush(0);
    steps = counting->steps();
  }
  // Runs once more than there are steps: with crash equal to steps nothing is interrupted and the
  // flush must succeed.
  for (int crash = 0; crash <= steps; ++crash) {
    TempDir dir;
    store(dir.path(), recordWith("old"));
    auto fs = std::make_shared<FaultInjectingFileSystem>();
    fs->crashAt(crash);
    {
      FileStorageService dying(dir.path(), fs);
      auto slot = dying.open("settings", std::nullopt, false);
      slot->data() = recordWith("new");
      if (crash < steps)
        EXPECT_THROW(slot->flush(0), StorageError);
      else
        slot->flush(0);
    }
    std::optional<std::string> error;
    json after = reopen(dir.path(), &error);
    EXPECT_FALSE(error) << "crash before step " << crash << ": " << error.value_or("");
    // The rename is step 5. A crash before steps 0 to 5 leaves the old file under the name; before
    // step 6 the new one is already there, although the flush threw.
    EXPECT_EQ(after, crash <= 5 ? recordWith("old") : recordWith("new")) << "crash before step " << crash;
  }
}

TEST(FileStorageService, AFailedStepKeepsTheOldRecordAndRemovesTheTemporaryFile) {
  // Unlike after a crash, the program lives on here and can clean up after the step that failed.
  for (int step = 0; step < 7; ++step) {
    TempDir dir;
    store(dir.path(), recordWith("old"));
    auto fs = std::make_shared<FaultInjectingFileSystem>();
    fs->failAt(step);
    FileStorageService service(dir.path(), fs);
    auto slot = service.open("settings", std::nullopt, false);
    slot->data() = recordWith("new");
    if (step == 6) {
      // The record is in place; only forcing the folder to the disk failed.
      EXPECT_THROW(slot->flush(0), StorageError);
      EXPECT_EQ(reopen(dir.path()), recordWith("new"));
      continue;
    }
    try {
      slot->flush(0);
      ADD_FAILURE() << "step " << step;
    } catch (const StorageError& e) {
      // rfind with position 0 tests for a prefix; the reason that follows differs from step to
      // step.
      EXPECT_EQ(std::string(e.what()).rfind("The slot \"settings\" was not saved: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(reopen(dir.path()), recordWith("old")) << "step " << step;
    EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.slot"}) << "step " << step;
  }
}

// When the clean-up after a failed write fails too, the flush reports the write's error and
// the clean-up's failures are logged.
TEST(FileStorageService, AFailedCleanUpIsLogged) {
  LogCapture log;
  TempDir dir;
  auto fs = std::make_shared<FaultInjectingFileSystem>();
  fs->failFrom(2);  // the write, then closing and removing the temporary file
  FileStorageService service(dir.path(), fs);
  auto slot = service.open("settings", std::nullopt, false);
  slot->data() = recordWith("new");
  try {
    slot->flush(0);
    ADD_FAILURE() << "the flush succeeded";
  } catch (const StorageError& e) {
    // The message names the write's failure, not the later ones of close and remove, which would
    // hide the cause.
    EXPECT_EQ(std::string(e.what()), "The slot \"settings\" was not saved: No space left on device.");
  }
  ASSERT_EQ(fs->log,
            (std::vector<std::string>{"createDirectories", "createTemporary", "write", "close", "remove"}));
  const std::vector<std::string> lines = log.take();
  ASSERT_EQ(lines.size(), 2u);
  // The temporary file's name ends in characters the test cannot know, so the text before and
  // after it is compared separately.
  EXPECT_EQ(lines[0].rfind("FileStorageService: Could not close the temporary file " + dir.path(), 0), 0u)
      << lines[0];
  EXPECT_NE(lines[0].find("of a failed flush: close failed."), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind("FileStorageService: Could not remove the temporary file", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("of a failed flush: remove failed."), std::string::npos) << lines[1];
}

// The data folder and every parent made for it are the user's alone, whatever the umask.
TEST(FileStorageService, FoldersItMakesArePrivateWhateverTheUmask) {
  TempDir dir;
  // With a umask of 0 no permission bit is filtered out, so 0700 can only come from the mode the
  // service asks for. The umask belongs to the whole process and is put back right after the save.
  const mode_t old = ::umask(0);
  store(dir.path() + "/share/abacor", recordWith("x"));
  ::umask(old);
  for (const std::string& folder : {dir.path() + "/share", dir.path() + "/share/abacor"}) {
    struct stat info = {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
}

// A writer killed between making its temporary file and the rename leaves the file behind:
// the next flush of that slot removes it once it is old, and leaves young ones (a writer
// at work) and other files alone.
TEST(FileStorageService, StaleTemporaryFilesOfTheSlotAreRemovedAtTheNextFlush) {
  TempDir dir;
  store(dir.path(), recordWith("old"));
  const std::vector<std::string> left = {".settings.slot.AbC123", ".settings.slot.young1",
                                         ".state.slot.Zz9xY8", "notes.txt"};
  for (const std::string& name : left) TempDir::write(dir.file(name), "partial");
  const utimbuf old{::time(nullptr) - 3600, ::time(nullptr) - 3600};
  // Three files are set back an hour, while ".settings.slot.young1" keeps its fresh time. Only
  // ".settings.slot.AbC123" is both old and of this slot, so it alone must go.
  for (const char* name : {".settings.slot.AbC123", ".state.slot.Zz9xY8", "notes.txt"})
    ::utime(dir.file(name).c_str(), &old);
  store(dir.path(), recordWith("new"));
  EXPECT_EQ(dir.list(), (std::vector<std::string>{".settings.slot.young1", ".state.slot.Zz9xY8", "notes.txt",
                                                  "settings.slot"}));
}

// Two programs on one folder: a save takes up what the other stored since the slot was read
// before making its own change, so the other's change is not lost.
TEST(FileStorageService, AnUpdateTakesUpWhatAnotherProgramStoredMeanwhile) {
  TempDir dir;
  store(dir.path(), json{{"a", 1}, {"b", 1}});
  FileStorageService first(dir.path()), second(dir.path());
  auto mine = first.open("settings", std::nullopt, false);
  auto theirs = second.open("settings", std::nullopt, false);
  theirs->beginUpdate();
  theirs->data()["b"] = 2;
  theirs->flush(0);
  // Reads the file again, so b is 2 before a is set. Without it the flush would start from the
  // copy read at opening and put b back to 1.
  mine->beginUpdate();
  mine->data()["a"] = 3;
  mine->flush(0);
  EXPECT_EQ(reopen(dir.path()), (json{{"a", 3}, {"b", 2}}));
}

// Another program holding the folder's lock (stopped in the middle of a save) makes a save
// fail after a while instead of hanging; a lock released meanwhile is taken.
TEST(FileStorageService, ALockHeldTooLongFailsTheSaveInsteadOfHangingIt) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "needs a lock another program holds and a thread, which WebAssembly's file system and "
                  "build do not have";
#endif
  using namespace std::chrono_literals;
  TempDir dir;
  store(dir.path(), json{{"a", 1}});
  PosixFileSystem other;
  // Held through a separate file system object, which plays the other program.
  IFileSystem::Handle held = other.lock(dir.path());
  FileStorageService service(dir.path(), std::make_shared<PosixFileSystem>(50ms));
  auto slot = service.open("settings", std::nullopt, false);
  slot->beginUpdate();
  slot->data()["a"] = 2;
  try {
    slot->flush(0);
    ADD_FAILURE() << "the save did not fail";
  } catch (const StorageError& e) {
    EXPECT_NE(std::string(e.what()).find("another program has held its lock for 50 ms"), std::string::npos)
        << e.what();
  }
  // The lock is still held here, yet the record can be read, and it is the old one.
  EXPECT_EQ(reopen(dir.path()), (json{{"a", 1}}));
  other.unlock(held);
  // The failed flush kept the change in the slot, so trying again is enough once the lock is free.
  EXPECT_EQ(slot->flush(0), FlushStatus::FLUSHED);
  EXPECT_EQ(reopen(dir.path()), (json{{"a", 2}}));

  held = other.lock(dir.path());
  // The thread uses held and other by reference, so it must be joined before they go out of scope.
  // The check on the flush is therefore an EXPECT: leaving early with the thread unjoined would
  // end the process.
  std::thread release([&] {
    std::this_thread::sleep_for(30ms);
    other.unlock(held);
  });
  FileStorageService patient(dir.path());
  auto waiting = patient.open("settings", std::nullopt, false);
  waiting->data()["a"] = 3;
  EXPECT_EQ(waiting->flush(0), FlushStatus::FLUSHED);
  release.join();
  EXPECT_EQ(reopen(dir.path()), (json{{"a", 3}}));
}

// A damaged file is kept under a new name each time, the newest few of them.
TEST(FileStorageService, DamagedFilesAreNumberedAndNeverOverwritten) {
  TempDir dir;
  // Copies are named ".damaged", ".damaged.2", ".damaged.3" and so on. Two rounds more than are
  // kept push out the first two, and the rest keep their numbers: "damage 3" stays in
  // ".damaged.3".
  for (int i = 1; i <= FileSlot::KEEP_DAMAGED + 2; ++i) {
    TempDir::write(dir.file("settings.slot"), "damage " + std::to_string(i));
    store(dir.path(), recordWith("new"));
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("settings.slot.damaged")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("settings.slot.damaged.2")));
  for (int i = 3; i <= FileSlot::KEEP_DAMAGED + 2; ++i)
    EXPECT_EQ(TempDir::read(dir.file("settings.slot.damaged." + std::to_string(i))),
              "damage " + std::to_string(i));
}

}  // namespace
}  // namespace abacor
