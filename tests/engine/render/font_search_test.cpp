/*
 * Checks how a regular and a bold font file are chosen from a user setting and a list of candidate
 * places, and how a library opens what was found. Search tests build a small tree of dummy files
 * in a temporary directory, fill a FontSearchPaths by hand and look at the chosen paths, the
 * warning or the error text. The last two tests pass the same search data to FontLibrary, which
 * also needs the file to be a real font.
 */
#include "engine/render/font_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/font_library.h"
#include "tests/engine/render/render_test_support.h"

namespace dash {
namespace {

namespace fs = std::filesystem;

class FontSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    dir_ = fs::temp_directory_path() / ("dash_font_search_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Creates the file with its parent directories and returns the full path. The content is plain
  // text: FindFontFiles accepts it when given no check, while FontLibrary::Create turns it down.
  std::string Touch(const std::string& relative) {
    const fs::path path = dir_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "not really a font";
    return path.string();
  }

  fs::path dir_;
};

TEST_F(FontSearchTest, MissingSettingAndNoFallbackNamesTheSetting) {
  FontSearchPaths search;
  search.setting = (dir_ / "Chosen.ttf").string();
  std::string error;
  EXPECT_FALSE(FindFontFiles(search, &error).has_value());
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(error.rfind("no font found: set DASHBLADE_FONT to a .ttf file (looked in: ", 0), 0u)
      << error;
  EXPECT_NE(error.find("DASHBLADE_FONT=" + search.setting + " (no such file)"), std::string::npos)
      << error;
}

TEST_F(FontSearchTest, EveryPlaceTriedIsListed) {
  FontSearchPaths search;
  search.candidates = {{(dir_ / "a.ttf").string(), ""}, {(dir_ / "empty_dir").string(), ""}};
  // The directory exists but holds nothing, so it must be reported differently from a missing
  // path.
  fs::create_directories(dir_ / "empty_dir");
  std::string error;
  EXPECT_FALSE(FindFontFiles(search, &error).has_value());
  EXPECT_NE(error.find((dir_ / "a.ttf").string()), std::string::npos) << error;
  EXPECT_NE(error.find((dir_ / "empty_dir").string() + " (no usable font inside)"),
            std::string::npos)
      << error;
}

TEST_F(FontSearchTest, SettingWinsAndBringsItsBoldSibling) {
  FontSearchPaths search;
  search.setting = Touch("mine/Round-Regular.ttf");
  // Nothing in the search data names this file; it has to be found from the name and directory of
  // the regular face.
  const std::string bold = Touch("mine/Round-Bold.ttf");
  search.candidates = {{Touch("system/Plain.ttf"), ""}};
  std::string error;
  const auto files = FindFontFiles(search, &error);
  ASSERT_TRUE(files.has_value()) << error;
  EXPECT_EQ(files->regular, search.setting);
  EXPECT_EQ(files->bold, bold);
  EXPECT_TRUE(files->warning.empty());
}

TEST_F(FontSearchTest, UnusableSettingFallsBackWithAWarning) {
  FontSearchPaths search;
  search.setting = (dir_ / "gone.ttf").string();
  const std::string fallback = Touch("system/Plain.ttf");
  search.candidates = {{(dir_ / "missing.ttf").string(), ""}, {fallback, ""}};
  // The error pointer may be null. The problem with the setting is still reported, through the
  // warning of the result.
  const auto files = FindFontFiles(search, nullptr);
  ASSERT_TRUE(files.has_value());
  EXPECT_EQ(files->regular, fallback);
  EXPECT_TRUE(files->bold.empty());  // no bold face: the regular one gets emboldened
  EXPECT_NE(files->warning.find("DASHBLADE_FONT=" + search.setting), std::string::npos)
      << files->warning;
  // The warning names both the setting that failed and the file used in its place.
  EXPECT_NE(files->warning.find(fallback), std::string::npos) << files->warning;
}

TEST_F(FontSearchTest, DirectoryScanPrefersPlainFacesInNameOrder) {
  Touch("fonts/b/Zeta-Bold.ttf");
  Touch("fonts/readme.txt");
  // The expected winner lies in a subdirectory and ends in upper case, so the scan has to descend
  // and ignore the case of the extension. Beta also sorts before Gamma, and the text file does not
  // count.
  const std::string plain = Touch("fonts/b/Beta.TTF");
  Touch("fonts/c/Gamma.otf");
  FontSearchPaths search;
  search.candidates = {{(dir_ / "fonts").string(), ""}};
  const auto files = FindFontFiles(search, nullptr);
  ASSERT_TRUE(files.has_value());
  EXPECT_EQ(files->regular, plain);
}

TEST_F(FontSearchTest, CheckDecidesWhatCounts) {
  FontSearchPaths search;
  search.candidates = {{Touch("first.ttf"), ""}, {Touch("second.ttf"), ""}};
  // A check returns false to refuse a file and puts the reason in why. The search then moves on to
  // the next candidate.
  const FontCheck reject_first = [](const std::string& path, std::string* why) {
    if (path.ends_with("first.ttf")) {
      *why = "corrupt";
      return false;
    }
    return true;
  };
  const auto files = FindFontFiles(search, nullptr, reject_first);
  ASSERT_TRUE(files.has_value());
  EXPECT_TRUE(files->regular.ends_with("second.ttf"));
}

TEST_F(FontSearchTest, EnvironmentSuppliesTheSetting) {
  // Sets the variable for this scope; it has to be in place before FromEnvironment reads it. The
  // file need not exist, since the path is only copied into the setting here.
  testing::ScopedEnv font("DASHBLADE_FONT", (dir_ / "env.ttf").string());
  const FontSearchPaths search = FontSearchPaths::FromEnvironment();
  EXPECT_EQ(search.setting, (dir_ / "env.ttf").string());
  EXPECT_FALSE(search.candidates.empty());
}

TEST_F(FontSearchTest, LibraryRejectsFilesThatAreNotFonts) {
  FontSearchPaths search;
  search.setting = Touch("fake.ttf");
  std::string error;
  EXPECT_EQ(FontLibrary::Create(search, &error), nullptr);
  EXPECT_NE(error.find("fake.ttf (not a font"), std::string::npos) << error;
  EXPECT_NE(error.find("DASHBLADE_FONT"), std::string::npos) << error;
}

TEST_F(FontSearchTest, LibraryOpensSizesOnDemandAndOutlivesOtherLibraries) {
  FontSearchPaths search;
  // Needs a real font, so this test depends on one being installed in the usual system places.
  search.candidates = FontSearchPaths::SystemFonts();
  std::string error;
  auto first = FontLibrary::Create(search, &error);
  ASSERT_NE(first, nullptr) << error;
  {
    // Created and destroyed while the first library is alive, so that the calls below run after
    // another library has shut down.
    auto second = FontLibrary::Create(search, &error);
    ASSERT_NE(second, nullptr) << error;
  }  // its shutdown must not close the font engine under the first
  TTF_Font* font = first->Get(20, FontWeight::Regular);
  ASSERT_NE(font, nullptr);
  // The same size and weight must give the same pointer, while another size gets a font of its
  // own.
  EXPECT_EQ(first->Get(20, FontWeight::Regular), font);  // cached
  EXPECT_NE(first->Get(21, FontWeight::Regular), font);
  // Size 0 is refused with null.
  EXPECT_EQ(first->Get(0, FontWeight::Regular), nullptr);
  EXPECT_GT(first->Measure("abc", 20, FontWeight::Regular).width, 0);
}

}  // namespace
}  // namespace dash
