#pragma once

// The keys of one run, kept so that a failure can be replayed: the seed, the number of the key
// that failed and the keys before it. The log is also printed when a sanitizer or an uncaught
// exception ends the process.

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <vector>

namespace zarukusu::testing {

class KeyLog {
 public:
  // The log printed if the process dies while it lives. With ZARUKUSU_RANDOM_TRACE set, every
  // key is also printed as it is pressed.
  explicit KeyLog(std::uint32_t seed);
  ~KeyLog();
  KeyLog(const KeyLog&) = delete;
  KeyLog& operator=(const KeyLog&) = delete;

  void pressing(int index);  // the key about to be pressed, for a death before it is told
  void pressed(std::string what);
  void note(const std::string& what);  // added to the last key (a message it showed)

  // The seed, the key, the keys before it, what broke and how to run exactly this again.
  std::string report(const std::vector<std::string>& broken) const;

 private:
  static constexpr std::size_t kKept = 30;
  struct Entry {
    int index;
    std::string what;
  };

  std::uint32_t seed_;
  std::terminate_handler old_terminate_;
  bool trace_;
  int index_ = -1;  // of the key being pressed
  std::deque<Entry> kept_;
};

}  // namespace zarukusu::testing
