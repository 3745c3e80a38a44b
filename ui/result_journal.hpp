#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/message_lines.hpp"

namespace ondrava::ui {

// Keeps the result blocks the screen shows, when the user asked for a
// journal of them.
class ResultJournal {
 public:
  virtual ~ResultJournal() = default;
  // The item's name and the lines of one result, in code page 866. A
  // notice for the screen (code page 866) when the journal has just stopped
  // keeping the results, empty otherwise.
  virtual std::string record(std::string_view itemName, std::span<const MessageLine> lines) = 0;
  // The file the journal is kept in (locale encoding), which no output may
  // be written over; empty when it is kept in none.
  virtual std::string file() const { return {}; }
};

}  // namespace ondrava::ui
