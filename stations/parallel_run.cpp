#include "stations/parallel_run.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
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
  ReadResult read;
  long line = 0;  // the reader's line after the station
  Processed processed{ProcessResult::done};
  bool outOfMemory = false;
};

// Threads that process the slots handed to them.
class Workers {
 public:
  Workers(int count, std::vector<Slot>& slots) : slots_(slots), done_(slots.size(), 1) {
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
    finished_.wait(lock, [&] { return done_[slot] != 0; });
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
      Slot& slot = slots_[index];
      try {
        slot.buffer.clear();
        slot.processed = slot.work.processor->process(slot.session, *slot.table);
      } catch (const std::bad_alloc&) {
        slot.outOfMemory = true;
      }
      {
        const std::lock_guard lock(mutex_);
        done_[index] = 1;
      }
      finished_.notify_all();
    }
  }

  std::vector<Slot>& slots_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable finished_;
  std::deque<std::size_t> queue_;
  std::vector<char> done_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// What a station comes to, in the input's order, as runStations has it;
// false when the run ends with it.
bool conclude(const Slot& slot, const ParallelRun& run, RunResult& result, StationSession& session,
              RunProgress& progress) {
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

}  // namespace

RunResult runStationsInParallel(StationReader& reader, const ParallelRun& run, StationSession& session,
                                RunProgress& progress) {
  RunResult result;
  std::vector<Slot> slots(static_cast<std::size_t>(run.threads) * kStationsInFlightPerThread);
  std::vector<std::size_t> free;
  for (std::size_t i = slots.size(); i > 0; --i) free.push_back(i - 1);
  std::deque<std::size_t> inFlight;  // in the input's order
  // Each read starts from the session the last one left, as in runStations:
  // a header that fails to read leaves the station before it named.
  StationSession last = session;
  Workers workers(run.threads, slots);
  bool reading = true;
  for (;;) {
    // Read ahead while there is room and the oldest station is not done.
    if (reading && !free.empty() && (inFlight.empty() || !workers.isDone(inFlight.front()))) {
      const std::size_t index = free.back();
      free.pop_back();
      Slot& slot = slots[index];
      if (!slot.table) {
        slot.table = std::make_unique<StationTable>(run.firstLevels, run.mostLevels);
        slot.work = run.makeWork(slot.buffer);
      }
      slot.session = last;
      slot.outOfMemory = false;
      slot.read = reader.read(slot.session, *slot.table);
      last = slot.session;
      slot.line = reader.lineNumber();
      const ReadOutcome outcome = slot.read.outcome;
      reading = outcome != ReadOutcome::failure && outcome != ReadOutcome::endOfFile && !reader.atEnd();
      inFlight.push_back(index);
      if (outcome == ReadOutcome::station) workers.hand(index);
      continue;
    }
    if (inFlight.empty()) return result;
    const std::size_t oldest = inFlight.front();
    workers.waitFor(oldest);
    if (!conclude(slots[oldest], run, result, session, progress)) return result;
    inFlight.pop_front();
    free.push_back(oldest);
  }
}

}  // namespace ondrava::stations
