#include "project/data_location.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace project {
namespace {

namespace fs = std::filesystem;

// A prefix laid out as an installation or a build tree, in a fresh directory.
struct Tree {
  fs::path root;
  explicit Tree(const std::string& name) : root(fs::path(::testing::TempDir()) / name) {
    fs::remove_all(root);
    fs::create_directories(root / "bin");
  }
  ~Tree() { fs::remove_all(root); }
  void Put(const fs::path& dir) {
    fs::create_directories(root / dir);
    std::ofstream(root / dir / kBaseValuesFileName) << "14, 11000, 1.2, 40\n";
  }
};

TEST(DataLocation, BesideTheProgramInABuildTree) {
  Tree t("dimtra_build_tree");
  t.Put("bin");
  t.Put("share/dimtra");  // the directory beside the program still wins
  EXPECT_EQ(DataDirectory((t.root / "bin").string()), (t.root / "bin").string());
}

TEST(DataLocation, UnderTheInstallationPrefix) {
  Tree t("dimtra_prefix");
  t.Put("share/dimtra");
  EXPECT_EQ(InstalledDataDirectory(), "../share/dimtra");
  EXPECT_EQ(DataDirectory((t.root / "bin").string()), (t.root / "share" / "dimtra").string());
}

TEST(DataLocation, NowhereLeavesTheProgramDirectoryToReportIt) {
  Tree t("dimtra_no_data");
  EXPECT_EQ(DataDirectory((t.root / "bin").string()), (t.root / "bin").string());
}

}  // namespace
}  // namespace project
