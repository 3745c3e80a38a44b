#pragma once

#include <array>
#include <string_view>

#include "text/fixed_text.hpp"

namespace ondrava::ui {

using MessageLine = text::FixedText<78>;

// The shared buffer through which results and errors reach the results
// window: lines 1..15 of 78 characters.
class MessageLines {
 public:
  static constexpr int kCount = 15;

  // Line i (1-based) becomes the code page 866 text, blank-filled.
  void set(int i, std::string_view cp866) { lines_.at(i - 1).assign(cp866); }
  MessageLine& line(int i) { return lines_.at(i - 1); }
  const MessageLine& line(int i) const { return lines_.at(i - 1); }

 private:
  std::array<MessageLine, kCount> lines_{};
};

}  // namespace ondrava::ui
