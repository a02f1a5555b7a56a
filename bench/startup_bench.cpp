// Start-up of the calculation window beside a minimal Qt Widgets program: the time from making
// the window to its first painted frame (offscreen), and the peak memory of the process.
//
// Each case runs in a child process of its own (this program run again with the case's name),
// so that the peak memory is the case's alone. Every case runs several times, alternating, and
// the medians are reported.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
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

#include "bench/first_paint.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace {

using zarukusu::bench::FirstPaint;
using zarukusu::bench::wait_for_first_frame;

constexpr int kRuns = 7;
constexpr std::string_view kCaseForm1 = "form1";
constexpr std::string_view kCaseMinimal = "minimal";
struct Measurement {
  double milliseconds = 0;
  long peak_kib = 0;
};

// One case in this process: prints "milliseconds peak_kib" on stdout, or fails.
int run_case(std::string_view name, int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  FirstPaint paint;

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  bool shown = false;
  if (name == kCaseForm1) {
    zarukusu::Program program;
    program.form1().installEventFilter(&paint);
    program.start();
    shown = wait_for_first_frame(program.form1(), paint) &&
            program.form1().objectName() == QStringLiteral("Form1");
  } else {
    QWidget window;
    window.installEventFilter(&paint);
    window.show();
    shown = wait_for_first_frame(window, paint);
  }
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  if (!shown) {
    std::fprintf(stderr, "%s: the window was not painted\n", std::string(name).c_str());
    return EXIT_FAILURE;
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.3f %ld\n", elapsed.count(), usage.ru_maxrss);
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

  std::vector<double> form1_ms, minimal_ms;
  std::vector<long> form1_kib, minimal_kib;
  for (int run = 0; run < kRuns; ++run) {
    Measurement form1, minimal;
    if (!measure_in_child(path.data(), kCaseForm1, form1) ||
        !measure_in_child(path.data(), kCaseMinimal, minimal)) {
      std::fprintf(stderr, "run %d failed\n", run + 1);
      return EXIT_FAILURE;
    }
    form1_ms.push_back(form1.milliseconds);
    form1_kib.push_back(form1.peak_kib);
    minimal_ms.push_back(minimal.milliseconds);
    minimal_kib.push_back(minimal.peak_kib);
  }

  const double f_ms = median(form1_ms), m_ms = median(minimal_ms);
  const long f_kib = median(form1_kib), m_kib = median(minimal_kib);
  std::printf("Start-up to the first painted frame, offscreen, median of %d runs each\n", kRuns);
  std::printf("%-22s %12s %16s\n", "case", "time (ms)", "peak RSS (KiB)");
  std::printf("%-22s %12.2f %16ld\n", "calculation window", f_ms, f_kib);
  std::printf("%-22s %12.2f %16ld\n", "minimal QWidget", m_ms, m_kib);
  std::printf("%-22s %12.2f %16.2f\n", "ratio", f_ms / m_ms,
              static_cast<double>(f_kib) / static_cast<double>(m_kib));
  return EXIT_SUCCESS;
}
