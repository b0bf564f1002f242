#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "keys.hpp"
#include "launcher.hpp"
#include "picker.hpp"
#include "program_files.hpp"
#include "program_names.hpp"
#include "program_start.hpp"
#include "script_device.hpp"

namespace launcher {
namespace {

namespace keys = console::keys;

// The selection after these keys, from the first program.
std::string_view selected_after(const std::vector<std::string>& pressed, std::size_t from = 0) {
  Picker picker(from);
  for (const std::string& key : pressed) EXPECT_EQ(picker.press(key), Picker::Outcome::stay) << key;
  return catalogue::programs[picker.selected()].name;
}

std::vector<std::string> typed(std::string_view text) {
  std::vector<std::string> out;
  for (char ch : text) out.emplace_back(1, ch);
  return out;
}

TEST(Picker, ArrowsHomeEndAndPagesMoveTheSelection) {
  EXPECT_EQ(selected_after({keys::down, keys::down}), "harmtab1");
  EXPECT_EQ(selected_after({keys::down, keys::up}), "sersum1");
  // Past either end the selection comes round.
  EXPECT_EQ(selected_after({keys::up}), "opclock-b");
  EXPECT_EQ(selected_after({keys::down}, 22), "sersum1");
  EXPECT_EQ(selected_after({keys::end}), "opclock-b");
  EXPECT_EQ(selected_after({keys::end, keys::home}), "sersum1");
  // A page is a group.
  EXPECT_EQ(selected_after({keys::page_down}), "thrm-core");
  EXPECT_EQ(selected_after({keys::page_down, keys::page_down}), "dirtime-a");
  EXPECT_EQ(selected_after({keys::page_down}, 22), "opclock-b");
  EXPECT_EQ(selected_after({keys::page_up}, 9), "thrm-core");
  EXPECT_EQ(selected_after({keys::page_up}, 7), "sersum1");
  EXPECT_EQ(selected_after({keys::page_up}, 0), "sersum1");
}

TEST(Picker, ANumberSelectsThatProgram) {
  const struct {
    std::string_view keys;
    std::string_view program;
  } cases[] = {
      {"5", "harmtab3"},
      {"12", "thrm-similar"},
      {"23", "opclock-b"},
      // No program 25: the second digit starts a new number.
      {"25", "harmtab3"},
      {"0", "sersum1"},
      {"09", "thrm-add"},
  };
  for (const auto& c : cases) EXPECT_EQ(selected_after(typed(c.keys)), c.program) << c.keys;
}

TEST(Picker, FirstLettersSelectTheFirstNameTheyBegin) {
  const struct {
    std::string_view keys;
    std::string_view program;
  } cases[] = {
      {"h", "harmtab1"},
      {"harmtab3", "harmtab3"},
      {"thrm-s", "thrm-shift"},
      {"thrm-st", "thrm-stretch"},
      {"RADIXL", "radixlab"},
      {"dirtime-b", "dirtime-b"},
      // A letter no name continues with starts a new name.
      {"harmo", "opclock-a"},
  };
  for (const auto& c : cases) EXPECT_EQ(selected_after(typed(c.keys)), c.program) << c.keys;
  // Backspace takes the last letter back.
  std::vector<std::string> pressed = typed("thrm-sh");
  pressed.push_back(keys::backspace);
  pressed.push_back("i");
  EXPECT_EQ(selected_after(pressed), "thrm-similar");
  // An arrow ends a name: the next letter starts a new one.
  EXPECT_EQ(selected_after({"t", keys::down, "r"}), "recontab");
}

TEST(Picker, EnterStartsAndQOrEscapeLeaves) {
  Picker picker;
  EXPECT_EQ(picker.press(keys::enter), Picker::Outcome::start);
  EXPECT_EQ(picker.press("q"), Picker::Outcome::leave);
  EXPECT_EQ(picker.press("Q"), Picker::Outcome::leave);
  EXPECT_EQ(picker.press(keys::escape), Picker::Outcome::leave);
}

// The picker's loop on one script device, with a recorder in place of the
// programs.
struct LoopRun {
  LauncherEnd end;
  std::vector<std::string> started;
  std::vector<console::Snapshot> snapshots;
};

class SharedScreen final : public console::Device {
 public:
  explicit SharedScreen(console::ScriptDevice& device) : device_(device) {}
  std::string wait_key() override { return device_.wait_key(); }
  std::optional<std::string> poll_key() override { return device_.poll_key(); }
  void show(const console::ScreenState& picture, console::ShowReason reason) override { device_.show(picture, reason); }
  console::TimeOfDay time_of_day() override { return device_.time_of_day(); }

 private:
  console::ScriptDevice& device_;
};

LoopRun run_loop(const std::vector<std::string>& pressed) {
  console::ScriptDevice device;
  for (const std::string& key : pressed) device.press(key);
  LoopRun run;
  PickerWorld world;
  world.open_screen = [&] { return std::make_unique<SharedScreen>(device); };
  world.run_program = [&](const catalogue::Program& program) -> std::optional<int> {
    run.started.emplace_back(program.name);
    return std::nullopt;
  };
  run.end = run_picker_loop(world);
  run.snapshots = device.snapshots();
  return run;
}

// The row of the picker that shows the selection mark.
int marked_row(const console::Snapshot& snapshot) {
  int marked = 0;
  for (int row = 2; row <= 24; ++row)
    if (snapshot.row(row)[18] == '>') {
      EXPECT_EQ(marked, 0) << "two rows are marked";
      marked = row;
    }
  return marked;
}

TEST(PickerLoop, ShowsEveryProgramInItsGroupOnOneScreen) {
  const LoopRun run = run_loop({"q"});
  ASSERT_EQ(run.snapshots.size(), 3u);  // the picker waiting, ended, and the empty screen it leaves
  const console::Snapshot& screen = run.snapshots[0];
  EXPECT_EQ(screen.row(1).substr(0, 11), "FOURIER LAB");
  EXPECT_EQ(screen.row(2), "Series and tables > 1 sersum1      partial sums of the square-wave sine series  ");
  EXPECT_EQ(screen.row(4), "                    3 harmtab1     odd cosine harmonics 1 to 7, amplitudes 1/K^2");
  // Each group's name on its first row only.
  const struct {
    int row;
    std::string_view start;
  } groups[] = {{9, "Theorems            8 thrm-core "},    {10, "                    9 thrm-add "},
                {14, "Time trials        13 dirtime-a "},  {16, "FFT programs       15 radixtri-a"},
                {23, "Operation timers   22 opclock-a "},  {24, "                   23 opclock-b "}};
  for (const auto& group : groups) EXPECT_EQ(screen.row(group.row).substr(0, group.start.size()), group.start);
  EXPECT_EQ(screen.row(25), std::string(80, ' '));
  // The selected row stands out from its mark to the last column.
  EXPECT_EQ(screen.text.cell(2, 18).background, 0);
  EXPECT_EQ(screen.text.cell(2, 19).background, 7);
  EXPECT_EQ(screen.text.cell(2, 80).background, 7);
  EXPECT_EQ(screen.text.cell(3, 19).background, 0);
  // Leaving leaves nothing of the picker behind.
  EXPECT_EQ(run.snapshots[2].text_rows(), "");
  EXPECT_TRUE(run.started.empty());
  EXPECT_EQ(run.end.status, 0);
}

TEST(PickerLoop, ComesBackAfterAProgramWithThatProgramSelected) {
  const LoopRun run = run_loop({keys::down, keys::down, keys::enter, keys::down, keys::enter, "1", "2", keys::enter,
                                "t", "h", "r", "m", "-", "a", keys::enter, keys::escape});
  EXPECT_EQ(run.started, (std::vector<std::string>{"harmtab1", "harmtab2", "thrm-similar", "thrm-add"}));
  EXPECT_EQ(run.end.status, 0);
  // Each picker session opens on the program last started: the first
  // snapshot after the empty screen each one leaves shows the mark there.
  std::vector<int> opened_on;
  for (std::size_t at = 1; at < run.snapshots.size(); ++at)
    if (run.snapshots[at - 1].text_rows().empty()) opened_on.push_back(marked_row(run.snapshots[at]));
  EXPECT_EQ(opened_on, (std::vector<int>{4, 5, 13, 10}));
}

TEST(PickerLoop, KeysThatRunOutEndItWithTheInputStatusAndAnEmptyScreen) {
  const LoopRun run = run_loop({keys::down});
  EXPECT_EQ(run.end.status, 3);
  EXPECT_EQ(run.snapshots.back().text_rows(), "");
}

TEST(ProgramNames, NearestNamesOfATypingSlip) {
  const struct {
    std::string_view typed;
    std::vector<std::string_view> nearest;
  } cases[] = {
      {"harmtab", {"harmtab1", "harmtab2", "harmtab3"}},
      {"thrm-shfit", {"thrm-shift"}},
      {"RECONTAB", {"recontab"}},
      {"radixtri-d", {"radixtri-a", "radixtri-b", "radixtri-c"}},
      {"opclok-b", {"opclock-b"}},
      {"fft", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(nearest_names(c.typed), c.nearest) << c.typed;
  EXPECT_EQ(unknown_name_message("harmtab"),
            "there is no program named 'harmtab'; did you mean harmtab1, harmtab2 or harmtab3?");
  EXPECT_EQ(unknown_name_message("fft"), "there is no program named 'fft'; --list shows them all");
}

struct CommandRun {
  int status = -1;
  std::string output;  // standard output and standard error
};

CommandRun run_command(const std::string& command) {
  CommandRun run;
  if (std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return run;
}

const std::string launcher_file = LAB_BIN_DIR "/fourier-lab";

TEST(LauncherBinary, ListsTheProgramsOneALineAndAloneOutsideATerminal) {
  const CommandRun listed = run_command(launcher_file + " --list");
  EXPECT_EQ(listed.status, 0);
  std::istringstream lines(listed.output);
  std::string line;
  for (const catalogue::Program& program : catalogue::programs) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.substr(0, program.name.size() + 1), std::string(program.name) + " ");
    EXPECT_EQ(line.substr(14), program.description);
  }
  EXPECT_FALSE(std::getline(lines, line));
  // With no argument and no terminal: the same list, and success.
  const CommandRun alone = run_command(launcher_file + " </dev/null | cat");
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.output, listed.output);
}

TEST(LauncherBinary, AnAnswerThatCannotBeWrittenIsAFailure) {
  for (const char* arguments : {"--list", "--help", "--version", ""}) {
    const CommandRun run = run_command("(" + launcher_file + " " + arguments + " </dev/null >/dev/full)");
    EXPECT_EQ(run.status, 74) << arguments;
    EXPECT_EQ(run.output, "fourier-lab: cannot write standard output: No space left on device\n") << arguments;
  }
}

TEST(LauncherBinary, RefusesUnknownNamesAndOptionsWithOneLine) {
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"harmtab", "fourier-lab: there is no program named 'harmtab'; did you mean harmtab1, harmtab2 or harmtab3?\n"},
      {"--lsit", "fourier-lab: unknown option '--lsit'; try --help\n"},
      {"--list extra", "fourier-lab: unexpected argument 'extra'; try --help\n"},
      {"'../bin/fourier-lab'", "fourier-lab: there is no program named '../bin/fourier-lab'; --list shows them all\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = run_command(launcher_file + " " + c.arguments + " </dev/null");
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.output, c.message);
  }
}

// A setting the programs refuse, the launcher refuses too, before anything runs.
TEST(LauncherBinary, RefusesTheSettingsTheProgramsRefuse) {
  const struct {
    std::string setting;
    std::string message;
  } cases[] = {
      {"FOURIER_LAB_GRAPHICS=bogus", "FOURIER_LAB_GRAPHICS must be kitty, sixel, braille or ascii\n"},
      {"LAB_CODE_PATH=avx1024", "LAB_CODE_PATH must be sse2, avx2 or avx512\n"},
      {"LAB_CODE_PATH=foo", "LAB_CODE_PATH must be sse2, avx2 or avx512\n"},
  };
  for (const auto& c : cases) {
    const CommandRun launcher = run_command(c.setting + " " + launcher_file + " </dev/null");
    EXPECT_EQ(launcher.status, 2) << c.setting;
    EXPECT_EQ(launcher.output, "fourier-lab: " + c.message) << c.setting;
    const CommandRun program = run_command(c.setting + " " + LAB_BIN_DIR "/harmtab1 </dev/null");
    EXPECT_EQ(program.status, 2) << c.setting;
    EXPECT_EQ(program.output, "harmtab1: " + c.message) << c.setting;
  }
  // A path the processor runs is taken without a word.
  const CommandRun sse2 = run_command("(printf '' | LAB_CODE_PATH=sse2 " LAB_BIN_DIR "/harmtab1 >/dev/null)");
  EXPECT_EQ(sse2.output, "harmtab1: input ended while the program was waiting for it\n");
}

TEST(LauncherBinary, StartsAProgramByNameWithItsOptions) {
  const CommandRun run = run_command("printf 'N' | " + launcher_file + " recontab | head -c 4000");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("RECONSTRUCT (Y/N)?"), std::string::npos);
  const CommandRun version = run_command(launcher_file + " harmtab2 -V");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.substr(0, 23), "harmtab2 (fourier lab) ");
  // Its own refusal, its own status.
  const CommandRun refused = run_command(launcher_file + " harmtab2 --bogus");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output, "harmtab2: unknown option '--bogus'; try --help\n");
  // With input that ends while it waits: status 3, passed back.
  EXPECT_EQ(run_command(launcher_file + " harmtab2 </dev/null >/dev/null").status, 3);
}

// An installed suite and a build tree side by side in a temporary folder:
//   usr/bin/fourier-lab, usr/libexec/fourier-lab/harmtab1 and radixlab (not
//   executable), usr/bin/harmtab2 (as a build tree holds it), a link to the
//   launcher standing for /proc/self/exe, one in another folder as a user's
//   own link to it, and a configured programs' folder with harmtab3.
class InstalledTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("program-files-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    make("usr/bin/fourier-lab", true);
    make("usr/libexec/fourier-lab/harmtab1", true);
    make("usr/libexec/fourier-lab/radixlab", false);
    make("usr/bin/harmtab2", true);
    make("configured/harmtab3", true);
    std::filesystem::create_directories(root_ / "home/bin");
    std::filesystem::create_symlink(root_ / "usr/bin/fourier-lab", root_ / "running-file");
    std::filesystem::create_symlink("../../usr/bin/fourier-lab", root_ / "home/bin/lab");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void make(const std::string& name, bool executable) {
    const std::filesystem::path file = root_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n";
    std::filesystem::permissions(file, executable ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_read);
  }

  std::string path(const std::string& name) const { return (root_ / name).string(); }

  std::filesystem::path root_;
};

TEST_F(InstalledTree, FindsTheProgramsFromTheLaunchersOwnFileWithOrWithoutProc) {
  const std::string none = "(none)";
  const struct {
    std::string link;        // for /proc/self/exe
    std::string started_as;  // the name given to exec
    std::string program;
    std::string found;
  } cases[] = {
      // The kernel's link: the installed layout, then the launcher's folder.
      {"running-file", "", "harmtab1", "usr/libexec/fourier-lab/harmtab1"},
      {"running-file", "", "harmtab2", "usr/bin/harmtab2"},
      {"running-file", "", "radixlab", none},
      {"running-file", "", "harmtab3", none},
      // Without /proc: the file it was started by, through the user's link too.
      {"no-proc/self/exe", "usr/bin/fourier-lab", "harmtab1", "usr/libexec/fourier-lab/harmtab1"},
      {"no-proc/self/exe", "home/bin/lab", "harmtab1", "usr/libexec/fourier-lab/harmtab1"},
      {"no-proc/self/exe", "home/bin/lab", "harmtab2", "usr/bin/harmtab2"},
      // Neither: the folder the build was configured to install them in.
      {"no-proc/self/exe", "gone/fourier-lab", "harmtab3", "configured/harmtab3"},
      {"no-proc/self/exe", "", "harmtab3", "configured/harmtab3"},
      {"no-proc/self/exe", "", "harmtab1", none},
  };
  for (const auto& c : cases) {
    const LauncherFile launcher{path(c.link), c.started_as.empty() ? "" : path(c.started_as), path("configured")};
    const std::optional<std::string> file = program_file_in(program_places(launcher), c.program);
    EXPECT_EQ(file.value_or(none), c.found == none ? none : path(c.found)) << c.link << " " << c.started_as << " " << c.program;
  }
}

TEST_F(InstalledTree, SaysWhereItLookedAndWhyItCouldNotFindItsOwnFolder) {
  EXPECT_EQ(describe(program_places({path("running-file"), "", path("configured")})),
            path("usr/libexec/fourier-lab") + " and " + path("usr/bin"));
  EXPECT_EQ(describe(program_places({path("no-proc/self/exe"), path("gone/fourier-lab"), path("configured")})),
            path("configured") + " (the launcher cannot find its own file: " + path("no-proc/self/exe") +
                " cannot be read and " + path("gone/fourier-lab") + ", which it was started as, is not there)");
  EXPECT_EQ(describe(program_places({path("no-proc/self/exe"), "", path("configured")})),
            path("configured") + " (the launcher cannot find its own file: " + path("no-proc/self/exe") +
                " cannot be read and the name it was started by is unknown)");
}

// Standard input and output on /dev/null while a child of the test runs.
class QuietStandardFiles {
 public:
  QuietStandardFiles() : input_(::dup(STDIN_FILENO)), output_(::dup(STDOUT_FILENO)) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  ~QuietStandardFiles() {
    ::dup2(input_, STDIN_FILENO);
    ::dup2(output_, STDOUT_FILENO);
    ::close(input_);
    ::close(output_);
  }

 private:
  int input_;
  int output_;
};

TEST(RunChild, GivesBackTheProgramsStatusOrWhyItCouldNotStart) {
  ChildEnd ran;
  ChildEnd missing;
  {
    QuietStandardFiles quiet;
    // No input: the program ends with its status for input that ran out.
    ran = run_child(LAB_BIN_DIR "/harmtab1", "harmtab1");
    missing = run_child(LAB_BIN_DIR "/no-such-program", "no-such-program");
  }
  EXPECT_EQ(ran.status, 3);
  EXPECT_EQ(ran.failure, "");
  EXPECT_EQ(ran.launcher_signal, 0);
  EXPECT_NE(missing.failure, "");
}

}  // namespace
}  // namespace launcher
