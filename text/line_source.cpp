#include "text/line_source.hpp"

#include <algorithm>
#include <cstring>

namespace ondrava::text {

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

void LineSource::refill() {
  if (block_.empty()) block_.resize(kBlock + kLongestLine + 2);
  std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  input_.read(block_.data() + end_, static_cast<std::streamsize>(block_.size() - end_));
  end_ += static_cast<std::size_t>(input_.gcount());
  if (input_.bad()) {
    failed_ = true;
  } else if (!input_) {
    inputEnded_ = true;
  }
}

std::optional<std::string_view> LineSource::readLine() {
  // A line end within kLongestLine + 1 characters and a CR may end a line
  // that is not too long; past them the line is too long.
  constexpr std::size_t kWindow = kLongestLine + 2;
  while (!failed_) {
    const char* const start = block_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* const lineEnd =
        available == 0 ? nullptr : static_cast<const char*>(std::memchr(start, '\n', std::min(available, kWindow)));
    if (lineEnd == nullptr && available < kWindow && !inputEnded_) {
      refill();
      continue;
    }
    if (lineEnd == nullptr && available == 0) break;  // the end
    const std::size_t length = lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - start) : available;
    if (length > kLongestLine) {
      failed_ = tooLong_ = true;
      break;
    }
    return take(length, lineEnd != nullptr);
  }
  return std::nullopt;
}

std::optional<std::string_view> LineSource::nextInGeneral() {
  if (blanksAhead_ > 0) {
    --blanksAhead_;
    ++lineNumber_;
    // Only the last line read ahead may lack its line end.
    lineEnded_ = blanksAhead_ > 0 || ahead_ || readEnded_;
    return std::string_view();
  }
  std::optional<std::string_view> line;
  if (ahead_) {
    line = ahead_;
    ahead_.reset();
  } else {
    line = readLine();
  }
  lineEnded_ = readEnded_;
  // A line that cannot be read still counts, so a failure names its line.
  if (line || (failed_ && !failureCounted_)) {
    ++lineNumber_;
    failureCounted_ = failed_;
  }
  if (line) last_ = *line;
  return line;
}

void LineSource::again() {
  ahead_ = last_;
  --lineNumber_;
}

bool LineSource::onlyBlanksRemain() {
  if (ahead_) return false;
  for (;;) {
    const std::optional<std::string_view> line = readLine();
    if (!line) return !failed_;
    if (!isBlank(*line)) {
      ahead_ = line;
      return false;
    }
    ++blanksAhead_;
  }
}

}  // namespace ondrava::text
