#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <variant>

#include "console/terminal.hpp"

namespace ondrava::testing {

using console::Console;
using console::KeyPress;
using console::Terminal;
using console::TimeOfDay;

// Thrown when a test's key script runs out while the program waits for a
// key: a scenario that forgot its last key fails instead of hanging.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

// A terminal for tests: a queue of keys and pauses, a clock the test sets
// and that only pauses, timeouts and sleeps move, and a record of bells.
class ScriptedTerminal final : public Terminal {
 public:
  void pressKey(KeyPress key) { script_.emplace_back(key); }
  void pressKeys(std::initializer_list<KeyPress> keys);
  // Code page 866 bytes typed one by one.
  void type(std::string_view cp866);
  // The user does nothing for ms milliseconds.
  void pause(int ms) { script_.emplace_back(Pause{ms}); }

  void setTime(int hours, int minutes, int seconds, int hundredths = 0);
  long long elapsedMs() const { return clockMs_ - startMs_; }

  int bells() const { return bells_; }
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }
  int resumes() const { return resumes_; }
  bool pendingKeys() const { return !script_.empty(); }
  // Keys still to come, pauses aside.
  std::size_t keysLeft() const {
    return static_cast<std::size_t>(
        std::count_if(script_.begin(), script_.end(), [](const auto& entry) { return entry.index() == 0; }));
  }
  void requestTermination(int signal) { terminate_ = signal; }

  void present(const Console&) override { ++presents_; }
  std::optional<KeyPress> readKey(int timeoutMs) override;
  TimeOfDay timeOfDay() override;
  void sleepHundredths(int n) override;
  void bell() override { ++bells_; }
  void suspend(bool) override { ++suspends_; }
  void resume() override { ++resumes_; }
  int terminationSignal() const override { return terminate_; }

 private:
  struct Pause {
    int ms;
  };

  std::deque<std::variant<KeyPress, Pause>> script_;
  long long clockMs_ = 12LL * 3600 * 1000;
  long long startMs_ = clockMs_;
  int bells_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
  int terminate_ = 0;
};

// Keys of the keyboard as scan code and character.
namespace keys {
inline constexpr KeyPress kEnter{28, 13};
inline constexpr KeyPress kEscape{1, 27};
inline constexpr KeyPress kBackspace{14, 8};
inline constexpr KeyPress kAltQ{16, 0};
inline constexpr KeyPress kF1{59, 0};
inline constexpr KeyPress kF4{62, 0};
inline constexpr KeyPress kF5{63, 0};
inline constexpr KeyPress kF6{64, 0};
inline constexpr KeyPress kF7{65, 0};
inline constexpr KeyPress kUp{72, 0};
inline constexpr KeyPress kDown{80, 0};
inline constexpr KeyPress kLeft{75, 0};
inline constexpr KeyPress kRight{77, 0};
inline constexpr KeyPress kInsert{82, 0};
inline constexpr KeyPress kDelete{83, 0};
}  // namespace keys

}  // namespace ondrava::testing
