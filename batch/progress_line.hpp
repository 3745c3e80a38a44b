#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "batch/batch_messages.hpp"
#include "formats/peeked_input.hpp"

namespace ondrava::batch {

// How far through its input a run can tell it is.
struct InputMeasure {
  const formats::PeekedInput* read = nullptr;  // the bytes its reader has taken; null for an input read whole
  std::optional<std::uint64_t> size;           // of a regular file
  int stations = 0;                            // the stations it holds, where the file says (Argo)
};

// What the line says at a moment of the run.
struct ProgressState {
  double seconds = 0;                  // since the run began
  std::optional<double> share;         // of the input gone through, 0 to 1
  std::optional<std::uint64_t> bytes;  // read, where the share is not known
  int stations = 0;                    // of the input, gone through
  long long levels = 0;                // processed in the whole run
  int file = 0;                        // of many files in one run, from 1; 0 for one input
  int files = 0;
};

// The line's text, cut to fit `columns` (one column left free, so that the
// terminal does not wrap it); UTF-8.
std::string progressText(const ProgressState& state, Language language, int columns);

// Whether the line can be drawn on the descriptor: a terminal that the
// table (standard output for "-") is not written to, whose lines it would
// break into.
bool progressLineFits(int terminal, const std::string& output);

// One line on a terminal that tells how far a long run is, drawn over
// itself ('\r', then erased to the line's end): it appears once the run
// has lasted half a second and is drawn again at most five times a second
// as stations go, so a small file shows none and the cost of a large one
// stays small. Messages written to messages() clear it first, so that
// none is written into it; restore() draws it again below them, above()
// says one with the line below it at once. A failure to draw it is ignored.
class ProgressLine {
 public:
  // messages: the stream of the terminal's messages, such as std::cerr.
  ProgressLine(int terminal, Language language, std::ostream& messages);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Where the run's messages go, to the terminal above the line.
  std::ostream& messages() { return messages_; }

  // Of many files in one run, set before each.
  void ofFile(int number, int count);
  // The input about to be run through, until end().
  void begin(const InputMeasure& input);
  // A station gone through: processed with these levels, or skipped with none.
  void station(int levels);
  // Clears the line and forgets the input, at the end of its run; of many
  // files, the line says it is read.
  void end();
  // Draws the line again where a message or end() cleared it.
  void restore();
  // A message on a line of its own, the progress line below it, in one
  // write: a run that warns of every station costs no more writes for it.
  void above(const std::string& message);

 private:
  using Clock = std::chrono::steady_clock;

  // Clears the line before anything is written through it.
  class Clearing final : public std::streambuf {
   public:
    explicit Clearing(ProgressLine& line) : line_(line) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

   private:
    ProgressLine& line_;
  };

  void clear();
  void draw(Clock::time_point now);
  std::string textAt(Clock::time_point now) const;
  void put(std::string_view bytes);

  int terminal_;
  Language language_;
  std::streambuf* out_;  // of the messages
  Clearing clearing_;
  std::ostream messages_;
  Clock::time_point start_;
  Clock::time_point drawn_;
  std::string text_;  // drawn last, with its control codes
  bool shown_ = false;
  bool hidden_ = false;  // cleared while shown
  bool broken_ = false;  // the terminal refused a write: drawn no more
  InputMeasure input_;
  bool ended_ = false;  // the input's run has ended
  int stations_ = 0;
  long long levels_ = 0;
  int file_ = 0;
  int files_ = 0;
};

}  // namespace ondrava::batch
