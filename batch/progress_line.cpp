/*
 * Draws a progress line over itself on a terminal and keeps messages to that terminal from landing
 * inside it. station() counts and, when enough time has passed, calls draw(); textAt() turns the
 * counters and the input's measure into a ProgressState, progressText() words it, and put() writes
 * it straight to the descriptor. Messages take another way, through a stream whose buffer clears
 * the line first, or through above(), which sends message and line together. shown_ says whether a
 * line is on the screen, hidden_ whether one was cleared and may be restored.
 */
#include "batch/progress_line.hpp"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>

namespace ondrava::batch {
namespace {

constexpr auto kFirstDrawnAfter = std::chrono::milliseconds(500);
constexpr auto kDrawnAtMostEvery = std::chrono::milliseconds(200);
constexpr int kColumnsUnknown = 80;
constexpr std::string_view kEraseLine = "\r\x1b[K";  // to the line's start, erased to its end

// Two units at most, the rest dropped: 59 gives "59 s", 125 "2 min 5 s", 7325 "2 h 2 min".
std::string duration(long long seconds, bool russian) {
  const std::string s = russian ? " с" : " s";
  const std::string min = russian ? " мин" : " min";
  if (seconds < 60) return std::to_string(seconds) + s;
  if (seconds < 3600) return std::to_string(seconds / 60) + min + " " + std::to_string(seconds % 60) + s;
  return std::to_string(seconds / 3600) + (russian ? " ч " : " h ") + std::to_string(seconds % 3600 / 60) + min;
}

// Decimal units, rounded down: 999999 bytes are "999 kB", 1000000 are "1 MB".
std::string amountRead(std::uint64_t bytes, bool russian) {
  if (bytes < 1000000) return std::to_string(bytes / 1000) + (russian ? " КБ" : " kB");
  return std::to_string(bytes / 1000000) + (russian ? " МБ" : " MB");
}

// The first `columns` characters of UTF-8 text.
std::string cutTo(std::string text, int columns) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A continuation byte (10xxxxxx) belongs to the character begun before it, so the cut can fall
    // only where a new character starts.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > columns) {
      text.resize(i);
      break;
    }
  }
  return text;
}

}  // namespace

std::string progressText(const ProgressState& state, Language language, int columns) {
  const bool russian = language == Language::russian;
  std::string text;
  if (state.files > 0) {
    text = (russian ? "Файл " : "File ") + std::to_string(state.file) + (russian ? " из " : " of ") +
           std::to_string(state.files) + ": ";
  }
  std::string read;
  if (state.share) {
    // Rounded down, so that 100% does not show early: a share of 0.999 gives 99%.
    read = std::to_string(static_cast<int>(std::floor(*state.share * 100))) + "%";
  } else if (state.bytes) {
    read = amountRead(*state.bytes, russian);
  }
  if (!read.empty()) text += (russian ? (text.empty() ? "Прочитано " : "прочитано ") + read : read + " read") + ", ";
  const std::string stations = std::to_string(state.stations);
  if (russian) {
    text += (text.empty() ? "Станций: " : "станций: ") + stations;
  } else {
    text += stations + (state.stations == 1 ? " station" : " stations");
  }
  const long long rate = state.seconds > 0 ? std::llround(static_cast<double>(state.levels) / state.seconds) : 0;
  text += (russian ? ", горизонтов в секунду: " + std::to_string(rate) : ", " + std::to_string(rate) + " levels/s");
  // Of many files, the files before this one are done and those after it to come.
  const std::optional<double> done =
      state.files > 0 ? std::optional((state.file - 1 + state.share.value_or(0)) / state.files) : state.share;
  // A share of 0 would divide by zero, and at 1 nothing is left to estimate.
  if (done && *done > 0 && *done < 1) {
    // The time so far, scaled by what remains: 30 s at a share of 0.25 leave 30 * 0.75 / 0.25 = 90
    // s. In file 2 of 4, half read, the share is (1 + 0.5) / 4 = 0.375.
    const auto left = static_cast<long long>(std::ceil(state.seconds * (1 - *done) / *done));
    text += russian ? ", осталось около " + duration(left, true) : ", about " + duration(left, false) + " left";
  }
  return cutTo(std::move(text), std::max(columns - 1, 1));
}

bool progressLineFits(int terminal, const std::string& output) {
  if (::isatty(terminal) == 0) return false;
  struct stat line {};
  struct stat table {};
  if (::fstat(terminal, &line) != 0) return false;
  // An output that cannot be examined, such as a file still to be made, counts as no terminal.
  const int found = output == "-" ? ::fstat(STDOUT_FILENO, &table) : ::stat(output.c_str(), &table);
  // /dev/tty is the terminal of the process, most likely this one.
  return found != 0 || !S_ISCHR(table.st_mode) || (table.st_rdev != line.st_rdev && table.st_rdev != makedev(5, 0));
}

// messages_ writes to clearing_, which passes the bytes on to out_; the buffer behind out_ is not
// owned and must outlive this object.
ProgressLine::ProgressLine(int terminal, Language language, std::ostream& messages)
    : terminal_(terminal),
      language_(language),
      out_(messages.rdbuf()),
      clearing_(*this),
      messages_(&clearing_),
      start_(Clock::now()),
      drawn_(start_) {
  // Each message is flushed as it is written: put() bypasses the stream's buffer, so text held
  // back there could come out after a later drawing of the line.
  messages_.setf(std::ios_base::unitbuf);
}

// levels_ and start_ are kept, since the rate and the time are those of the whole run.
void ProgressLine::ofFile(int number, int count) {
  file_ = number;
  files_ = count;
  input_ = {};
  stations_ = 0;
  ended_ = false;
}

void ProgressLine::begin(const InputMeasure& input) {
  input_ = input;
  stations_ = 0;
  ended_ = false;
}

void ProgressLine::station(int levels) {
  ++stations_;
  levels_ += levels;
  const Clock::time_point now = Clock::now();
  if (now - start_ < kFirstDrawnAfter || now - drawn_ < kDrawnAtMostEvery) return;
  draw(now);
}

void ProgressLine::end() {
  clear();
  // The caller may destroy the input before restore() draws again, so its pointer is dropped here;
  // stations_ stays for that drawing.
  input_ = {};
  ended_ = true;
}

void ProgressLine::clear() {
  if (!shown_) return;
  put(kEraseLine);
  shown_ = false;
  // Set only if a line was on the screen, so restore() adds none to a run too short to have shown
  // one.
  hidden_ = true;
}

void ProgressLine::restore() {
  if (hidden_) draw(Clock::now());
}

void ProgressLine::above(const std::string& message) {
  std::string bytes = shown_ ? std::string(kEraseLine) : std::string();
  bytes += message;
  bytes += '\n';
  if (shown_) {
    const Clock::time_point now = Clock::now();
    // Between redraws the last text is repeated as it was, which spares the formatting and the
    // terminal query for each message.
    if (now - drawn_ >= kDrawnAtMostEvery) {
      text_ = textAt(now);
      drawn_ = now;
    }
    bytes += text_;
  }
  // Written to out_, not messages_, whose buffer would clear the line and mark it hidden.
  out_->sputn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out_->pubsync();
}

void ProgressLine::draw(Clock::time_point now) {
  text_ = textAt(now);
  put(text_);
  shown_ = true;
  hidden_ = false;
  drawn_ = now;
}

std::string ProgressLine::textAt(Clock::time_point now) const {
  ProgressState state;
  state.seconds = std::chrono::duration<double>(now - start_).count();
  if (ended_) {
    state.share = 1.0;
  } else if (input_.stations > 0) {
    // A count of stations is preferred to bytes: 30 of 120 give 0.25. The limit of 1 holds if more
    // stations come than were announced.
    state.share = std::min(1.0, static_cast<double>(stations_) / input_.stations);
  } else if (input_.read != nullptr) {
    const std::uint64_t bytes = input_.read->bytesRead();
    if (input_.size && *input_.size > 0) {
      state.share = std::min(1.0, static_cast<double>(bytes) / static_cast<double>(*input_.size));
    } else {
      state.bytes = bytes;
    }
  }
  state.stations = stations_;
  state.levels = levels_;
  state.file = file_;
  state.files = files_;
  winsize size{};
  // A terminal may report a width of 0, which is taken as unknown too.
  const int columns = ::ioctl(terminal_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : kColumnsUnknown;
  return "\r" + progressText(state, language_, columns) + "\x1b[K";
}

// The buffer has no area of its own, so single characters arrive here and strings in xsputn(). An
// end-of-file value writes nothing and reports success.
ProgressLine::Clearing::int_type ProgressLine::Clearing::overflow(int_type c) {
  line_.clear();
  return traits_type::eq_int_type(c, traits_type::eof()) ? traits_type::not_eof(c)
                                                         : line_.out_->sputc(traits_type::to_char_type(c));
}

std::streamsize ProgressLine::Clearing::xsputn(const char* bytes, std::streamsize count) {
  line_.clear();
  return line_.out_->sputn(bytes, count);
}

// A flush adds no text, so the line may stay.
int ProgressLine::Clearing::sync() { return line_.out_->pubsync(); }

// A terminal that has gone (EIO after a hang-up) is not written to again.
void ProgressLine::put(std::string_view bytes) {
  if (broken_) return;
  // An interrupted or blocked write loses one drawing; other errors stop the drawing for good.
  if (::write(terminal_, bytes.data(), bytes.size()) < 0 && errno != EINTR && errno != EAGAIN) broken_ = true;
}

}  // namespace ondrava::batch
