#pragma once

#include <algorithm>
#include <cstring>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondrava::text {

// The lines of a text stream, one at a time, without their line ends (LF or
// CR LF). Tells whether only blank lines remain without losing them.
class LineSource {
 public:
  // A longer line is not a line of a file of numbers; reading it fails.
  static constexpr std::size_t kLongestLine = 4096;

  explicit LineSource(std::istream& input) : input_(input) {}
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  // The next line, valid until the next call; nothing at the end of the
  // stream, or when the line is too long or the stream fails (failed()).
  std::optional<std::string_view> next() {
    // Most lines end within the block with nothing read ahead: taken here,
    // inline, since a reader of numbers asks for millions of them.
    if (blanksAhead_ == 0 && !ahead_ && !failed_ && begin_ < end_) {
      const char* const start = block_.data() + begin_;
      const auto* const lineEnd =
          static_cast<const char*>(std::memchr(start, '\n', std::min(end_ - begin_, kLongestLine + 1)));
      if (lineEnd != nullptr) {
        lineEnded_ = true;
        ++lineNumber_;
        last_ = take(static_cast<std::size_t>(lineEnd - start), true);
        return last_;
      }
    }
    return nextInGeneral();
  }

  // Makes next() return the line it returned last once more, for a reader
  // that looked at a line before knowing how to read it. Only after a line
  // that was not blank.
  void again();

  // True when nothing but blank lines (or nothing at all) is left.
  bool onlyBlanksRemain();

  // The number of the line last returned by next(), 1-based.
  long lineNumber() const { return lineNumber_; }

  // False when the line last returned by next() is the last of the stream
  // and no line end follows it: a file cut short may end inside it.
  bool lineEnded() const { return lineEnded_; }

  // True when a line was too long or the stream could not be read.
  bool failed() const { return failed_; }
  // True when the failure was a line longer than kLongestLine.
  bool lineTooLong() const { return tooLong_; }

 private:
  // The stream is read a block at a time: no call per line, and a line
  // costs no more than finding its end.
  static constexpr std::size_t kBlock = std::size_t{64} * 1024;

  // The `length` characters at the block's start as a line, and its line
  // end where `ended`; a CR before the line end is no part of the line.
  std::string_view take(std::size_t length, bool ended) {
    const char* const start = block_.data() + begin_;
    begin_ += ended ? length + 1 : length;
    readEnded_ = ended;
    if (length > 0 && start[length - 1] == '\r') --length;
    return {start, length};
  }
  // next() where a line runs past the block, was read ahead or is not there.
  std::optional<std::string_view> nextInGeneral();
  std::optional<std::string_view> readLine();
  // Moves what is left of the block to its start and reads more after it.
  void refill();

  std::istream& input_;
  std::vector<char> block_;  // read from the stream, [begin_, end_) not yet taken
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool inputEnded_ = false;
  long lineNumber_ = 0;
  bool failureCounted_ = false;
  long blanksAhead_ = 0;                   // blank lines read ahead and not yet returned
  std::optional<std::string_view> ahead_;  // a line read ahead, in the block
  bool readEnded_ = true;                  // the line readLine() gave last had its line end
  bool lineEnded_ = true;
  std::string_view last_;  // the line next() returned last
  bool failed_ = false;
  bool tooLong_ = false;
};

// True when the text holds nothing but blanks.
bool isBlank(std::string_view text);

}  // namespace ondrava::text
