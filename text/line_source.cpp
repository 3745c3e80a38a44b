#include "text/line_source.hpp"

namespace ondrava::text {

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<std::string_view> LineSource::readLine() {
  if (failed_) return std::nullopt;
  input_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  const auto taken = static_cast<std::size_t>(input_.gcount());
  if (input_.bad()) {
    failed_ = true;
    return std::nullopt;
  }
  if (input_.fail()) {
    // Nothing taken at the end is the end; otherwise the line did not fit.
    if (!(input_.eof() && taken == 0)) failed_ = tooLong_ = true;
    return std::nullopt;
  }
  readEnded_ = !input_.eof();
  std::size_t length = readEnded_ ? taken - 1 : taken;  // the line end is counted but not stored
  if (length > kLongestLine) {
    failed_ = tooLong_ = true;
    return std::nullopt;
  }
  if (length > 0 && buffer_[length - 1] == '\r') --length;
  return std::string_view(buffer_.data(), length);
}

std::optional<std::string_view> LineSource::next() {
  if (blanksAhead_ > 0) {
    --blanksAhead_;
    ++lineNumber_;
    // Only the last line read ahead may lack its line end.
    lineEnded_ = blanksAhead_ > 0 || lineAhead_ || readEnded_;
    return std::string_view();
  }
  std::optional<std::string_view> line;
  if (lineAhead_) {
    lineAhead_ = false;
    line = std::string_view(buffer_.data(), aheadLength_);
  } else {
    line = readLine();
  }
  lineEnded_ = readEnded_;
  // A line that cannot be read still counts, so a failure names its line.
  if (line || (failed_ && !failureCounted_)) {
    ++lineNumber_;
    failureCounted_ = failed_;
  }
  if (line) lastLength_ = line->size();
  return line;
}

void LineSource::again() {
  lineAhead_ = true;
  aheadLength_ = lastLength_;
  --lineNumber_;
}

bool LineSource::onlyBlanksRemain() {
  if (lineAhead_) return false;
  for (;;) {
    const std::optional<std::string_view> line = readLine();
    if (!line) return !failed_;
    if (!isBlank(*line)) {
      lineAhead_ = true;
      aheadLength_ = line->size();
      return false;
    }
    ++blanksAhead_;
  }
}

}  // namespace ondrava::text
