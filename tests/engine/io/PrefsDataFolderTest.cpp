// Where the data folder is, and creating it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/io/DataFolder.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// Sets (or, with nullopt, unsets) an environment variable for the test's duration.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once setenv changes the variable. When the variable was not set, previous stays without a
    // value, and the destructor then unsets it.
    if (const char* old = std::getenv(name)) previous = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (previous) {
      setenv(name, previous->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the callers here pass string
  // literals.
  const char* name;
  std::optional<std::string> previous;
};

TEST(PrefsDataFolderTest, DefaultFollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> dataHome;
    std::string expected;
  };
  const Case cases[] = {
      {"/data/home", "/data/home/glimmora"},
      {std::nullopt, "/home/player/.local/share/glimmora"},
      {"", "/home/player/.local/share/glimmora"},
      {"relative/data", "/home/player/.local/share/glimmora"},  // XDG paths must be absolute
  };
  ScopedEnv home("HOME", "/home/player");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome.value_or("(unset)"));
    // Declared inside the loop, so each case's value is undone before the next case sets its own.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(DefaultDataFolder(), c.expected);
  }
}

TEST(PrefsDataFolderTest, SetDataFolderOverridesTheDefault) {
  EXPECT_EQ(DataFolder(), DefaultDataFolder());
  SetDataFolder("/tmp/elsewhere");
  EXPECT_EQ(DataFolder(), "/tmp/elsewhere");
  // This last call puts DataFolder() back on the default, so the override does not outlast the
  // test.
  SetDataFolder("");
  EXPECT_EQ(DataFolder(), DefaultDataFolder());
}

TEST(PrefsDataFolderTest, EnsureFolderCreatesParentsAndReportsWhatItCannotCreate) {
  testkit::TempDir dir;
  EXPECT_TRUE(EnsureFolder(dir / "a" / "b"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
  EXPECT_TRUE(EnsureFolder(dir / "a" / "b"));  // already there

  std::ofstream(dir / "file") << "x";
  // Two ways to fail: the path itself is a regular file, or its parent is.
  for (const std::filesystem::path& path : {dir / "file", dir / "file" / "below"}) {
    SCOPED_TRACE(path);
    std::string whyNot;
    EXPECT_FALSE(EnsureFolder(path, &whyNot));
    EXPECT_NE(whyNot, "");
  }
}

}  // namespace
}  // namespace glimmora
