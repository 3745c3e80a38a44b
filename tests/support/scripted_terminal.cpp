/*
 * Plays a queued script of keys and pauses back to code that reads a terminal, on a clock that
 * only simulated waiting moves. Reads consume the queue from the front, and pauses and sleeps
 * advance the same millisecond count from which the time of day is taken.
 */
#include "tests/support/scripted_terminal.hpp"

#include <algorithm>

namespace ondrava::testing {

void ScriptedTerminal::pressKeys(std::initializer_list<KeyPress> keys) {
  for (const auto& key : keys) pressKey(key);
}

void ScriptedTerminal::type(std::string_view cp866) {
  for (const char c : cp866) pressKey({0, static_cast<unsigned char>(c)});
}

void ScriptedTerminal::setTime(int hours, int minutes, int seconds, int hundredths) {
  clockMs_ = ((hours * 60LL + minutes) * 60 + seconds) * 1000 + hundredths * 10;
  startMs_ = clockMs_;
}

std::optional<KeyPress> ScriptedTerminal::readKey(int timeoutMs) {
  // A termination request wins over queued keys, which stay in the script.
  if (terminate_ != 0) return std::nullopt;
  while (!script_.empty()) {
    if (auto* key = std::get_if<KeyPress>(&script_.front())) {
      const KeyPress result = *key;
      script_.pop_front();
      return result;
    }
    if (timeoutMs == 0) return std::nullopt;
    auto& pause = std::get<Pause>(script_.front());
    // A negative timeout sits out the whole pause; a timeout of 500 against a pause of 700 leaves
    // 200 for the next read.
    const int step = timeoutMs < 0 ? pause.ms : std::min(pause.ms, timeoutMs);
    clockMs_ += step;
    pause.ms -= step;
    if (pause.ms == 0) script_.pop_front();
    if (timeoutMs > 0) {
      timeoutMs -= step;
      if (timeoutMs == 0) return std::nullopt;
    }
  }
  if (timeoutMs == 0) return std::nullopt;
  throw ScriptExhausted();
}

TimeOfDay ScriptedTerminal::timeOfDay() {
  // The clock itself keeps counting past midnight; only the reading wraps.
  const long long dayMs = clockMs_ % (24LL * 3600 * 1000);
  return {static_cast<int>(dayMs / 3600000), static_cast<int>(dayMs / 60000 % 60), static_cast<int>(dayMs / 1000 % 60),
          static_cast<int>(dayMs / 10 % 100)};
}

void ScriptedTerminal::sleepHundredths(int n) {
  if (n > 0) clockMs_ += n * 10LL;
}

}  // namespace ondrava::testing
