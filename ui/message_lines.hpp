#pragma once

#include <array>
#include <span>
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

// The lines one computation made, in order; at most a message buffer full.
class ResultLines {
 public:
  // Appends a code page 866 text; a line beyond the buffer is dropped.
  ResultLines& add(std::string_view cp866) {
    if (count_ < MessageLines::kCount) lines_[count_++].assign(cp866);
    return *this;
  }
  int count() const { return count_; }
  // Line i, 1-based.
  const MessageLine& line(int i) const { return lines_.at(i - 1); }
  std::span<const MessageLine> lines() const { return std::span(lines_).first(static_cast<std::size_t>(count_)); }

 private:
  std::array<MessageLine, MessageLines::kCount> lines_{};
  int count_ = 0;
};

}  // namespace ondrava::ui
