#include "stations/parallel_run.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace ondrava::stations {
namespace {

// Enough stations ahead of the writer to keep every worker busy while one
// long station is computed, few enough to bound the memory.
constexpr std::size_t kStationsInFlightPerThread = 4;

class LineBuffer final : public LineOutput {
 public:
  bool writeLine(std::string_view line) override {
    text_ += line;
    text_ += '\n';
    return true;
  }
  bool writeLines(std::string_view lines) override {
    text_ += lines;
    return true;
  }
  std::string_view text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

// A station in flight: read into its own session and table, processed into
// its own buffer.
struct Slot {
  StationSession session;
  std::unique_ptr<StationTable> table;
  LineBuffer buffer;
  StationWork work;
  StationText text;  // the station's lines, where the workers read them
  bool fromText = false;
  ReadResult read;
  long line = 0;  // the reader's line after the station
  Processed processed{ProcessResult::done};
  bool outOfMemory = false;
};

// A stream of the lines of a station, read where they lie.
class TextStream final : private std::streambuf, public std::istream {
 public:
  explicit TextStream(std::string& text) : std::istream(this) {
    setg(text.data(), text.data(), text.data() + text.size());
  }
};

// Reads a station's lines into its slot, the lines numbered as in the file.
void readText(Slot& slot, const StationTextReader& readerOf) {
  TextStream stream(slot.text.lines);
  const std::unique_ptr<StationReader> reader = readerOf(stream);
  slot.read = reader->read(slot.session, *slot.table);
  const long before = slot.text.firstLine - 1;
  slot.line = reader->lineNumber() + before;
  if (slot.read.outcome == ReadOutcome::failure) slot.read.line += before;
  if (slot.text.unreadableAfter && slot.read.outcome != ReadOutcome::failure) {
    // The file failed at the line after them, where its reader would have.
    const long lines = std::count(slot.text.lines.begin(), slot.text.lines.end(), '\n');
    slot.read = {ReadOutcome::failure, ReadProblem::unreadable, slot.text.firstLine + lines};
  }
}

// Threads that process the slots handed to them.
class Workers {
 public:
  Workers(int count, std::vector<Slot>& slots, const StationTextReader& readerOf)
      : slots_(slots), readerOf_(readerOf), done_(slots.size(), 1) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void hand(std::size_t slot) {
    {
      const std::lock_guard lock(mutex_);
      done_[slot] = 0;
      queue_.push_back(slot);
    }
    ready_.notify_one();
  }

  bool isDone(std::size_t slot) {
    const std::lock_guard lock(mutex_);
    return done_[slot] != 0;
  }

  void waitFor(std::size_t slot) {
    std::unique_lock lock(mutex_);
    awaited_ = slot;
    finished_.wait(lock, [&] { return done_[slot] != 0; });
    awaited_ = kNone;
  }

 private:
  void work() {
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        index = queue_.front();
        queue_.pop_front();
      }
      process(index);
    }
  }

  void process(std::size_t index) {
    Slot& slot = slots_[index];
    try {
      if (slot.fromText) readText(slot, readerOf_);
      slot.buffer.clear();
      if (slot.read.outcome == ReadOutcome::station) {
        slot.processed = slot.work.processor->process(slot.session, *slot.table);
      }
    } catch (const std::bad_alloc&) {
      slot.outOfMemory = true;
    }
    bool awaited = false;
    {
      const std::lock_guard lock(mutex_);
      done_[index] = 1;
      awaited = index == awaited_;
    }
    // Only the slot the writer waits for wakes it.
    if (awaited) finished_.notify_one();
  }

  std::vector<Slot>& slots_;
  const StationTextReader& readerOf_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable finished_;
  std::deque<std::size_t> queue_;
  std::vector<char> done_;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t awaited_ = kNone;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// What a station comes to, in the input's order, as runStations has it;
// false when the run ends with it.
bool conclude(Slot& slot, const ParallelRun& run, RunResult& result, StationSession& session, RunProgress& progress) {
  if (slot.fromText && slot.read.outcome == ReadOutcome::failure) {
    // Read again from where the station before it left the session, as
    // one reader would, for the station its failure names.
    slot.session = session;
    readText(slot, run.readerOf);
  }
  switch (slot.read.outcome) {
    case ReadOutcome::failure:
      result.end = RunEnd::readFailure;
      result.read = slot.read;
      session = slot.session;
      return false;
    case ReadOutcome::endOfFile:
      return false;
    case ReadOutcome::skipped:
      return true;
    case ReadOutcome::passedOver:
      ++result.passedOver;
      progress.stationPassedOver(slot.session.header, slot.read.lacking);
      return true;
    case ReadOutcome::station:
      break;
  }
  progress.stationRead(slot.session.header);
  if (slot.outOfMemory) {
    result = {};
    result.end = RunEnd::outOfMemory;
    return false;
  }
  const Processed& processed = slot.processed;
  if (processed == ProcessResult::notProcessable) {
    ++result.notProcessable;
    progress.stationNotProcessable(slot.session.header);
    return true;
  }
  if (processed != ProcessResult::done) {
    result.end = processed == ProcessResult::writeFailed ? RunEnd::writeFailure : RunEnd::readFailure;
    result.read = {ReadOutcome::failure, ReadProblem::unreadable, slot.line};
    return false;
  }
  if (!run.output->writeLines(slot.buffer.text())) {
    result.end = RunEnd::writeFailure;
    return false;
  }
  if (processed.written) ++result.stations;
  result.levels += processed.levels;
  progress.stationProcessed(slot.session.header);
  return true;
}

// Stations filled into slots in the input's order (fill: false once nothing
// is to follow), computed on the workers, concluded in order.
RunResult runInOrder(const ParallelRun& run, StationSession& session, RunProgress& progress,
                     const std::function<bool(Slot&)>& fill) {
  RunResult result;
  std::vector<Slot> slots(static_cast<std::size_t>(run.threads) * kStationsInFlightPerThread);
  std::vector<std::size_t> free;
  for (std::size_t i = slots.size(); i > 0; --i) free.push_back(i - 1);
  std::deque<std::size_t> inFlight;  // in the input's order
  Workers workers(run.threads, slots, run.readerOf);
  bool filling = true;
  for (;;) {
    // Fill ahead while there is room and the oldest station is not done.
    if (filling && !free.empty() && (inFlight.empty() || !workers.isDone(inFlight.front()))) {
      const std::size_t index = free.back();
      free.pop_back();
      Slot& slot = slots[index];
      if (!slot.table) {
        slot.table = std::make_unique<StationTable>(run.firstLevels, run.mostLevels);
        slot.work = run.makeWork(slot.buffer);
      }
      slot.outOfMemory = false;
      filling = fill(slot);
      inFlight.push_back(index);
      if (slot.fromText || slot.read.outcome == ReadOutcome::station) workers.hand(index);
      continue;
    }
    if (inFlight.empty()) return result;
    const std::size_t oldest = inFlight.front();
    workers.waitFor(oldest);
    // The session is the last station's, which a failing read starts from.
    if (!conclude(slots[oldest], run, result, session, progress)) return result;
    session = slots[oldest].session;
    inFlight.pop_front();
    free.push_back(oldest);
  }
}

}  // namespace

RunResult runStationsInParallel(StationReader& reader, const ParallelRun& run, StationSession& session,
                                RunProgress& progress) {
  // Each read starts from the session the last one left, as in runStations:
  // a header that fails to read leaves the station before it named.
  StationSession last = session;
  return runInOrder(run, session, progress, [&](Slot& slot) {
    slot.fromText = false;
    slot.session = last;
    slot.read = reader.read(slot.session, *slot.table);
    last = slot.session;
    slot.line = reader.lineNumber();
    const ReadOutcome outcome = slot.read.outcome;
    return outcome != ReadOutcome::failure && outcome != ReadOutcome::endOfFile && !reader.atEnd();
  });
}

RunResult runSplitStationsInParallel(FreeFormSplitter& splitter, const ParallelRun& run, StationSession& session,
                                     RunProgress& progress) {
  const StationSession start = session;
  return runInOrder(run, session, progress, [&](Slot& slot) {
    slot.session = start;
    slot.fromText = splitter.next(slot.text);
    slot.read = slot.fromText ? ReadResult{} : ReadResult{ReadOutcome::endOfFile};
    return slot.fromText && !splitter.failed();
  });
}

}  // namespace ondrava::stations
