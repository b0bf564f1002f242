// The devices of the build as the frame takes them: with the terminal
// device, the screens of --pictures are kept as PNG files around whichever
// device shows them; without it, --pictures is refused before anything runs.

#include "device_choice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "program_main.hpp"
#include "script_device.hpp"

namespace console {
namespace {

namespace fs = std::filesystem;

// Clears what an earlier run left and returns the path without creating it; both tests depend on
// the directory being absent at the start.
fs::path fresh_directory(const char* name) {
  const fs::path directory = fs::path(::testing::TempDir()) / name;
  fs::remove_all(directory);
  return directory;
}

bool is_png_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  char signature[8] = {};
  file.read(signature, sizeof signature);
  // A file that is missing or shorter than 8 bytes leaves the stream failed, so the answer is
  // false. The length is passed to the string explicitly, so all 8 bytes are compared.
  return file && std::string(signature, sizeof signature) == "\x89PNG\r\n\x1a\n";
}

TEST(DeviceChoice, PictureFilesKeepEachWaitAndTheEndWhileTheDeviceShowsThem) {
  if (!build_has_terminal()) GTEST_SKIP() << "this build writes no PNG files";
  // Neither the parent nor "made" exists yet, so keep_pictures has to create both levels.
  const fs::path directory = fresh_directory("device_choice_pictures") / "made";
  const DeviceWrapper keep = keep_pictures(directory.string(), "prog");
  EXPECT_TRUE(fs::is_directory(directory)) << "the directory is made before the run";

  auto script = std::make_unique<ScriptDevice>("x");
  // Taken before the move: the wrapper owns the script device from then on, and this reference
  // stays valid as long as the wrapper does.
  const ScriptDevice& shown = *script;
  const std::unique_ptr<Device> device = keep(std::move(script));
  const RunResult result = run_on_device(*device, [](Console& con) {
    con.print_text("ONE");
    con.wait_key();
    con.print_text("TWO");
  });
  EXPECT_EQ(result.status, 0);
  // One snapshot comes from wait_key and one from the end of the run, and the picture files 0001
  // and 0002 must match them.
  ASSERT_EQ(shown.snapshots().size(), 2u);
  EXPECT_EQ(shown.snapshots().back().row(2).substr(0, 3), "TWO");
  EXPECT_TRUE(is_png_file(directory / "prog-0001.png"));
  EXPECT_TRUE(is_png_file(directory / "prog-0002.png"));
  EXPECT_FALSE(fs::exists(directory / "prog-0003.png"));
}

TEST(DeviceChoice, WithoutTheTerminalPicturesAreRefusedWithStatusTwoBeforeAnythingRuns) {
  if (build_has_terminal()) GTEST_SKIP() << "this build writes PNG files";
  const fs::path directory = fresh_directory("device_choice_refused");
  try {
    keep_pictures(directory.string(), "prog");
    // Reached only if nothing was thrown; without it an accepted option would pass unnoticed.
    ADD_FAILURE() << "--pictures was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("--pictures"), std::string::npos) << error.what();
  }

  std::string program = "prog", option = "--pictures", path = directory.string();
  // run_program takes writable char pointers, hence the named strings. The closing null is not
  // part of the count of 3.
  char* argv[] = {program.data(), option.data(), path.data(), nullptr};
  bool ran = false;
  EXPECT_EQ(run_program(3, argv, ProgramInfo{"prog", "help"}, [&](Console&) { ran = true; }), 2);
  EXPECT_FALSE(ran);
  // The refusal must come before the directory is made, on both the direct call and the command
  // line.
  EXPECT_FALSE(fs::exists(directory));
}

}  // namespace
}  // namespace console
