/*
 * Keeps the last keys of one run and turns them into a report with the seed and a command that
 * replays the run up to the failing key. The constructor puts this log where a terminate handler
 * and, under AddressSanitizer, a death callback can find it, since neither takes an argument; the
 * destructor takes it away again and restores the previous terminate handler. Before each key the
 * test calls pressing, then pressed once the key is described, then note for each message or
 * question that key brought.
 */
#include "random_keys/key_log.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace zarukusu::testing {

namespace {

// A sanitizer's death callback and a terminate handler take no argument: the log they print
// must be reachable without one. Only the run in progress sets it.
const KeyLog* dying_log = nullptr;

void print_dying_log() {
  if (dying_log == nullptr) return;
  // No rules are known at a death, so the reason given is the single line that the process ended.
  const std::string text = dying_log->report({"the process ended (sanitizer report or crash)"});
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

[[noreturn]] void terminate_with_log() {
  print_dying_log();
  std::abort();
}

}  // namespace

KeyLog::KeyLog(std::uint32_t seed)
    : seed_(seed),
      old_terminate_(std::set_terminate(terminate_with_log)),
      trace_(std::getenv("ZARUKUSU_RANDOM_TRACE") != nullptr) {
  dying_log = this;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(print_dying_log);
#endif
}

KeyLog::~KeyLog() {
  dying_log = nullptr;
  std::set_terminate(old_terminate_);
}

void KeyLog::pressing(int index) {
  index_ = index;
}

void KeyLog::pressed(std::string what) {
  if (trace_) std::fprintf(stderr, "%d: %s\n", index_, what.c_str());
  kept_.push_back({index_, std::move(what)});
  // Only the last kKept (30) entries are kept: the 31st push drops the oldest.
  if (kept_.size() > kKept) kept_.pop_front();
}

void KeyLog::note(const std::string& what) {
  if (trace_) std::fprintf(stderr, "    %s\n", what.c_str());
  // A note that comes before any key was pressed has no entry to join, and is dropped.
  if (!kept_.empty()) kept_.back().what += "\n        " + what;
}

std::string KeyLog::report(const std::vector<std::string>& broken) const {
  std::ostringstream out;
  out << "seed " << seed_ << ", key " << index_ << " (counted from 0)\n";
  for (const std::string& rule : broken) out << "  broken: " << rule << '\n';
  out << "the last keys:\n";
  for (const Entry& entry : kept_) out << "  " << entry.index << ": " << entry.what << '\n';
  // One key more than the failing index, because keys are counted from 0: a failure at key 12
  // replays 13 keys and so stops on it.
  out << "replay: ZARUKUSU_RANDOM_SEEDS=" << seed_ << " ZARUKUSU_RANDOM_KEYS=" << index_ + 1 << ' '
      << QCoreApplication::applicationFilePath().toStdString() << '\n';
  return out.str();
}

}  // namespace zarukusu::testing
