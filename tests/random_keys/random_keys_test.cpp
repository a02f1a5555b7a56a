// Random keys on both windows, as a person could press them, from fixed seeds. After every key
// the record, the assembly window's layout, the messages shown and the windows' enabled states
// must still be sound, and an equation opened must read as it did when it was saved.

#include <QListWidget>
#include <QRegularExpression>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "random_keys/invariants.h"
#include "random_keys/key_log.h"
#include "random_keys/person.h"
#include "random_keys/program_texts.h"
#include "random_keys/random_key.h"
#include "random_keys/run_plan.h"
#include "random_keys/saved_equations.h"
#include "support/ui_fixture.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu::testing {
namespace {

std::vector<RandomKey> every_key() {
  std::vector<RandomKey> keys = calculation_keys();
  for (std::vector<RandomKey> more : {assembly_keys(), dialog_keys()}) {
    keys.insert(keys.end(), more.begin(), more.end());
  }
  return keys;
}

// Draws keys by their weights until one can be pressed, and presses it. A person always has
// some key to press: finding none is a fault of its own.
bool press_some_key(Person& person, const std::vector<RandomKey>& keys, int total_weight) {
  constexpr int kTries = 10000;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    int drawn = person.roll(total_weight);
    for (const RandomKey& key : keys) {
      drawn -= key.weight;
      if (drawn >= 0) continue;
      if (key.press(person)) return true;
      break;
    }
  }
  return false;
}

// With ZARUKUSU_RANDOM_STATS set, how often each kind of key was pressed and each message shown:
// what to look at when the weights of the keys are changed.
class Tally {
 public:
  Tally() : on_(std::getenv("ZARUKUSU_RANDOM_STATS") != nullptr) {}
  void key(const std::string& what) {
    if (!on_) return;
    QString kind = QString::fromStdString(what);
    kind.replace(QRegularExpression(QStringLiteral("\\(\\d+\\)")), QStringLiteral("()"));
    kind.replace(QRegularExpression(QStringLiteral(" (type|line) .*")), QStringLiteral(" \\1"));
    ++counts_[kind.toStdString()];
  }
  void message(const std::string& what) {
    if (on_) ++counts_["message " + what];
  }
  void print() const {
    for (const auto& [what, count] : counts_) std::cout << "  " << count << "\t" << what << '\n';
  }

 private:
  bool on_;
  std::map<std::string, int> counts_;
};

class RandomKeysTest : public UiTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RandomKeysTest, KeepsEveryInvariant) {
  const std::uint32_t seed = GetParam();
  const int key_count = run_plan().keys;
  const std::vector<RandomKey> keys = every_key();
  const int total_weight = std::accumulate(
      keys.begin(), keys.end(), 0, [](int sum, const RandomKey& key) { return sum + key.weight; });

  program().start();
  Person person(program(), seed);
  KeyLog log(seed);
  Tally tally;
  SavedEquations saved;
  person.listen([this, &log, &tally, &saved](const std::string& what) {
    log.pressed(what);
    tally.key(what);
    saved.pressing(program(), what);
  });

  // A person answers a question either way; the fixture's asker is back for the case's end.
  const platform::QuestionAsker fixture_asker =
      platform::set_question_asker([&person, &log](const QString& title, const QString& text) {
        const bool yes = person.chance(50);
        log.note("question " + title.toStdString() + ": " + text.toStdString() +
                 (yes ? " はい" : " いいえ"));
        return yes;
      });
  const struct AskerBack {
    const platform::QuestionAsker& asker;
    ~AskerBack() { platform::set_question_asker(asker); }
  } asker_back{fixture_asker};

  std::size_t messages_seen = 0;
  for (int index = 0; index < key_count; ++index) {
    log.pressing(index);
    std::vector<std::string> broken;
    try {
      if (!press_some_key(person, keys, total_weight)) broken.push_back("no key can be pressed");
      Person::settle();
    } catch (const std::exception& error) {
      broken.push_back(std::string("a handler threw: ") + error.what());
    }
    for (; messages_seen < messages.size(); ++messages_seen) {
      const ShownMessage& shown = messages[messages_seen];
      const std::string message = shown.title.toStdString() + ": " + shown.text.toStdString();
      log.note("message " + message);
      tally.message(message);
      if (!is_program_message(shown.title, shown.text)) {
        broken.push_back("a message that is not one of the program's: " + message);
      }
    }
    for (std::string& rule : broken_invariants(program())) broken.push_back(std::move(rule));
    for (std::string& rule : saved.pressed(program())) broken.push_back(std::move(rule));
    if (!broken.empty()) {
      ADD_FAILURE() << log.report(broken);
      return;
    }
  }
  std::cout << "seed " << seed << ": " << key_count << " keys, " << messages.size() << " messages, "
            << control<QListWidget>(program().form1(), QStringLiteral("List2")).count()
            << " history lines\n";
  tally.print();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeysTest, ::testing::ValuesIn(run_plan().seeds),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zarukusu::testing
