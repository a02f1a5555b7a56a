// Start-up of the calculation window beside plain Qt Widgets windows: the time from making the
// window to its first painted frame, and the peak memory of the process. The floor is a plain
// window of 60 buttons and 40 labels in the program's font, about as many controls as the
// calculation window was designed with; a bare QWidget shows what Qt itself costs.
//
// Each case runs in a child process of its own (this program run again with the case's name),
// so that the peak memory is the case's alone. Every case runs several times, alternating, and
// the medians are reported. The cases run offscreen unless QT_QPA_PLATFORM names another
// platform (xcb under xvfb-run, say).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZARUKUSU_HAS_CALLGRIND 1
#endif

#include "bench/first_paint.h"
#include "platform/fonts.h"
#include "windows/program.h"
#include "windows/program_icon.h"

namespace {

using zarukusu::bench::FirstPaint;
using zarukusu::bench::wait_for_first_frame;

constexpr int kRuns = 15;
constexpr std::string_view kCaseForm1 = "form1";
constexpr std::string_view kCaseFloor = "floor";
constexpr std::string_view kCaseMinimal = "minimal";
constexpr std::array kCases = {kCaseForm1, kCaseFloor, kCaseMinimal};

// The floor window: a grid of buttons above a grid of labels, placed by hand as the program
// places its controls, the program's font set once on the window.
constexpr int kFloorButtons = 60;
constexpr int kFloorLabels = 40;
constexpr int kFloorColumns = 10;
constexpr int kFloorCellWidth = 64;
constexpr int kFloorCellHeight = 24;
constexpr double kFloorPoints = 9;

// Under callgrind the instructions of the measured span alone are counted: the counts are zeroed
// as it starts and dumped as it ends (the dump's header says "first frame"). Elsewhere, and
// where valgrind's header is missing, these do nothing.
void start_counting() {
#ifdef ZARUKUSU_HAS_CALLGRIND
  CALLGRIND_ZERO_STATS;
#endif
}
void end_counting() {
#ifdef ZARUKUSU_HAS_CALLGRIND
  CALLGRIND_DUMP_STATS_AT("first frame");
#endif
}

struct Measurement {
  double milliseconds = 0;
  long peak_kib = 0;
};

void build_floor_window(QWidget& window) {
  window.setWindowTitle(QStringLiteral("床"));
  window.setFont(zarukusu::platform::designed_font(kFloorPoints));
  const auto place = [](QWidget* control, int cell) {
    control->setGeometry((cell % kFloorColumns) * kFloorCellWidth,
                         (cell / kFloorColumns) * kFloorCellHeight, kFloorCellWidth - 4,
                         kFloorCellHeight - 4);
  };
  int cell = 0;
  for (int i = 0; i < kFloorButtons; ++i, ++cell) {
    place(new QPushButton(QStringLiteral("ボタン%1").arg(i), &window), cell);
  }
  for (int i = 0; i < kFloorLabels; ++i, ++cell) {
    place(new QLabel(QStringLiteral("ラベル%1").arg(i), &window), cell);
  }
  window.setFixedSize(kFloorColumns * kFloorCellWidth,
                      (cell + kFloorColumns - 1) / kFloorColumns * kFloorCellHeight);
}

QWidget* top_level_window(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name) return window;
  }
  std::fprintf(stderr, "no window %s\n", name.toUtf8().data());
  return nullptr;
}

// One case in this process: prints "milliseconds peak_kib" on stdout, or fails.
int run_case(std::string_view name, int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  FirstPaint paint;

  using Clock = std::chrono::steady_clock;
  Clock::time_point start;
  // Taken as the first frame is done: what the window queued behind it (the calculation window
  // builds its hidden parts then) and tearing it down are no part of start-up.
  std::chrono::duration<double, std::milli> elapsed{};
  long peak_kib = 0;
  paint.on_frame_done = [&] {
    elapsed = Clock::now() - start;
    end_counting();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    peak_kib = usage.ru_maxrss;
  };
  start_counting();
  start = Clock::now();
  bool shown = false;
  if (name == kCaseForm1) {
    // As the program's main does.
    QApplication::setWindowIcon(zarukusu::program_icon());
    zarukusu::Program program;
    // Watched as a window among the others: reaching it through the Program would build its
    // hidden parts.
    QWidget* form1 = top_level_window("Form1");
    if (form1 == nullptr) return EXIT_FAILURE;
    form1->installEventFilter(&paint);
    program.start();
    shown = wait_for_first_frame(*form1, paint);
  } else if (name == kCaseFloor || name == kCaseMinimal) {
    QWidget window;
    if (name == kCaseFloor) build_floor_window(window);
    window.installEventFilter(&paint);
    window.show();
    shown = wait_for_first_frame(window, paint);
  } else {
    std::fprintf(stderr, "no case %s\n", std::string(name).c_str());
    return EXIT_FAILURE;
  }
  if (!shown) {
    std::fprintf(stderr, "%s: the window was not painted\n", std::string(name).c_str());
    return EXIT_FAILURE;
  }

  std::printf("%.3f %ld\n", elapsed.count(), peak_kib);
  return EXIT_SUCCESS;
}

// Runs this program again for one case and reads its measurement.
bool measure_in_child(const char* self, std::string_view name, Measurement& result) {
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    const std::string argument(name);
    execl(self, self, argument.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  std::string output;
  std::array<char, 256> buffer{};
  for (;;) {
    const ssize_t count = read(pipe_ends[0], buffer.data(), buffer.size());
    if (count > 0) {
      output.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != EXIT_SUCCESS) {
    return false;
  }
  return std::sscanf(output.c_str(), "%lf %ld", &result.milliseconds, &result.peak_kib) == 2 &&
         result.milliseconds > 0 && result.peak_kib > 0;
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return run_case(argv[1], argc, argv);

  // The running program itself, so that the children are this very build.
  const char* self = "/proc/self/exe";
  std::array<char, 4096> path{};
  const ssize_t length = readlink(self, path.data(), path.size() - 1);
  if (length <= 0) {
    std::fprintf(stderr, "cannot find this program: %s\n", std::strerror(errno));
    return EXIT_FAILURE;
  }

  std::array<std::vector<double>, kCases.size()> milliseconds;
  std::array<std::vector<long>, kCases.size()> peak_kib;
  for (int run = 0; run < kRuns; ++run) {
    for (std::size_t c = 0; c < kCases.size(); ++c) {
      Measurement measured;
      if (!measure_in_child(path.data(), kCases[c], measured)) {
        std::fprintf(stderr, "run %d of %s failed\n", run + 1, std::string(kCases[c]).c_str());
        return EXIT_FAILURE;
      }
      milliseconds[c].push_back(measured.milliseconds);
      peak_kib[c].push_back(measured.peak_kib);
    }
  }

  constexpr std::array<const char*, kCases.size()> kTitles = {
      "calculation window", "60 buttons, 40 labels", "bare QWidget"};
  std::printf("Start-up to the first painted frame, %s, median of %d runs each\n",
              qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8().data(),
              kRuns);
  std::printf("%-22s %12s %16s\n", "case", "time (ms)", "peak RSS (KiB)");
  std::array<double, kCases.size()> ms{};
  std::array<long, kCases.size()> kib{};
  for (std::size_t c = 0; c < kCases.size(); ++c) {
    ms[c] = median(milliseconds[c]);
    kib[c] = median(peak_kib[c]);
    std::printf("%-22s %12.2f %16ld\n", kTitles[c], ms[c], kib[c]);
  }
  // The calculation window against the floor.
  std::printf("%-22s %12.2f %16.2f\n", "ratio to the floor", ms[0] / ms[1],
              static_cast<double>(kib[0]) / static_cast<double>(kib[1]));
  return EXIT_SUCCESS;
}
