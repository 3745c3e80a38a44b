#include "stations/parallel_run.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ondrava::stations {
namespace {

// Enough slots (a station, or a piece of stations) ahead of the writer to
// keep every worker busy while one long one is computed, few enough to
// bound the memory.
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

// What became of one station of a slot.
struct StationOutcome {
  ReadResult read;
  StationHeader header;
  long line = 0;  // the reader's line after the station
  Processed processed{ProcessResult::done};
  bool outOfMemory = false;
  std::size_t linesEnd = 0;  // where its lines end in the slot's buffer
};

// Stations in flight: read into the slot's own session and table, processed
// into its own buffer. A slot holds one station read on the writer's
// thread, or the stations of a piece of the file read on a worker.
struct Slot {
  StationSession session;  // as the slot's last read left it
  std::unique_ptr<StationTable> table;
  LineBuffer buffer;
  StationWork work;
  StationText text;  // the stations' lines, where the workers read them
  bool fromText = false;
  std::vector<StationOutcome> stations;
};

// A stream of lines of the file, read where they lie.
class TextStream final : private std::streambuf, public std::istream {
 public:
  explicit TextStream(std::string& text) : std::istream(this) {
    setg(text.data(), text.data(), text.data() + text.size());
  }
};

// Computes a station read into the slot.
void processStation(Slot& slot, StationOutcome& station) {
  try {
    station.processed = slot.work.processor->process(slot.session, *slot.table);
  } catch (const std::bad_alloc&) {
    station.outOfMemory = true;
  }
  station.linesEnd = slot.buffer.text().size();
}

// Reads and computes the stations of the slot's lines, numbered as in the
// file, up to the first that ends the run.
void readText(Slot& slot, const StationTextReader& readerOf) {
  TextStream stream(slot.text.lines);
  const std::unique_ptr<StationReader> reader = readerOf(stream);
  const long before = slot.text.firstLine - 1;
  for (;;) {
    StationOutcome& station = slot.stations.emplace_back();
    try {
      station.read = reader->read(slot.session, *slot.table);
    } catch (const std::bad_alloc&) {
      station.outOfMemory = true;
      return;
    }
    station.header = slot.session.header;
    station.line = reader->lineNumber() + before;
    if (station.read.outcome == ReadOutcome::failure) station.read.line += before;
    if (station.read.outcome == ReadOutcome::station) processStation(slot, station);
    if (station.read.outcome == ReadOutcome::failure || station.read.outcome == ReadOutcome::endOfFile ||
        station.outOfMemory || reader->atEnd()) {
      break;
    }
  }
  if (slot.text.unreadableAfter && slot.stations.back().read.outcome != ReadOutcome::failure) {
    // The file failed at the line after them, where its reader would have.
    const long lines = std::count(slot.text.lines.begin(), slot.text.lines.end(), '\n');
    if (slot.stations.back().read.outcome == ReadOutcome::endOfFile) slot.stations.pop_back();
    slot.stations.push_back({{ReadOutcome::failure, ReadProblem::unreadable, slot.text.firstLine + lines}, {}});
  }
}

// The session at the station of the slot's lines that fails, read again
// from the session the station before them left, as one reader would.
void readToFailure(Slot& slot, StationSession& session, const StationTextReader& readerOf) {
  TextStream stream(slot.text.lines);
  const std::unique_ptr<StationReader> reader = readerOf(stream);
  while (reader->read(session, *slot.table).outcome == ReadOutcome::station && !reader->atEnd()) {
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
    slot.buffer.clear();
    if (slot.fromText) {
      readText(slot, readerOf_);
    } else {
      processStation(slot, slot.stations.front());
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

// What a station comes to, in the input's order, as runStations has it,
// `lines` the lines it wrote; false when the run ends with it.
bool conclude(const StationOutcome& station, std::string_view lines, const ParallelRun& run, RunResult& result,
              RunProgress& progress) {
  switch (station.read.outcome) {
    case ReadOutcome::failure:
      result.end = RunEnd::readFailure;
      result.read = station.read;
      return false;
    case ReadOutcome::endOfFile:
      return false;
    case ReadOutcome::skipped:
      return true;
    case ReadOutcome::passedOver:
      ++result.passedOver;
      progress.stationPassedOver(station.header, station.read.lacking);
      return true;
    case ReadOutcome::station:
      break;
  }
  progress.stationRead(station.header);
  const Processed& processed = station.processed;
  if (processed == ProcessResult::notProcessable) {
    ++result.notProcessable;
    progress.stationNotProcessable(station.header);
    return true;
  }
  if (processed != ProcessResult::done) {
    result.end = processed == ProcessResult::writeFailed ? RunEnd::writeFailure : RunEnd::readFailure;
    result.read = {ReadOutcome::failure, ReadProblem::unreadable, station.line};
    return false;
  }
  if (!run.output->writeLines(lines) || !run.output->stationEnded()) {
    result.end = RunEnd::writeFailure;
    return false;
  }
  if (processed.written) ++result.stations;
  result.levels += processed.levels;
  progress.stationProcessed(station.header);
  return true;
}

// The stations of a slot in order; false when the run ends with one. The
// session becomes the one the slot's last read left, or the failing read's.
bool concludeSlot(Slot& slot, const ParallelRun& run, RunResult& result, StationSession& session,
                  RunProgress& progress) {
  std::size_t begin = 0;
  for (const StationOutcome& station : slot.stations) {
    if (station.outOfMemory) {
      result = {};
      result.end = RunEnd::outOfMemory;
      return false;
    }
    if (station.read.outcome == ReadOutcome::failure) {
      if (slot.fromText) {
        readToFailure(slot, session, run.readerOf);
      } else {
        session = slot.session;
      }
    }
    const std::string_view lines = slot.buffer.text().substr(begin, station.linesEnd - begin);
    if (!conclude(station, lines, run, result, progress)) return false;
    begin = std::max(begin, station.linesEnd);
  }
  session = slot.session;
  return true;
}

// The slots between the thread that fills them and the writer that
// concludes them: free ones, and those in flight in the input's order.
class SlotQueue {
 public:
  explicit SlotQueue(std::size_t slots) {
    for (std::size_t i = slots; i > 0; --i) free_.push_back(i - 1);
  }

  // A free slot; nothing once the run is stopped.
  std::optional<std::size_t> takeFree() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || !free_.empty(); });
    if (stopped_) return std::nullopt;
    const std::size_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  // A slot filled, the last when nothing is to follow it.
  void filled(std::size_t slot, bool last) {
    {
      const std::lock_guard lock(mutex_);
      inFlight_.push_back(slot);
      filledAll_ = last;
    }
    changed_.notify_all();
  }
  // The oldest slot in flight; nothing when all are concluded or the run is stopped.
  std::optional<std::size_t> oldest() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || filledAll_ || !inFlight_.empty(); });
    if (stopped_ || inFlight_.empty()) return std::nullopt;
    return inFlight_.front();
  }
  void concluded() {
    {
      const std::lock_guard lock(mutex_);
      free_.push_back(inFlight_.front());
      inFlight_.pop_front();
    }
    changed_.notify_all();
  }
  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::size_t> free_;
  std::deque<std::size_t> inFlight_;
  bool filledAll_ = false;
  bool stopped_ = false;
};

// Stations filled into slots in the input's order on this thread (fill:
// false once nothing is to follow), computed on the workers, concluded in
// order on a writer thread, so that reading and writing overlap.
RunResult runInOrder(const ParallelRun& run, StationSession& session, RunProgress& progress,
                     const std::function<bool(Slot&)>& fill) {
  RunResult result;
  std::vector<Slot> slots(static_cast<std::size_t>(run.threads) * kStationsInFlightPerThread);
  SlotQueue queue(slots.size());
  Workers workers(run.threads, slots, run.readerOf);
  std::thread writer([&] {
    while (const std::optional<std::size_t> oldest = queue.oldest()) {
      workers.waitFor(*oldest);
      if (!concludeSlot(slots[*oldest], run, result, session, progress)) {
        queue.stop();
        return;
      }
      queue.concluded();
    }
  });
  try {
    bool filling = true;
    while (filling) {
      const std::optional<std::size_t> index = queue.takeFree();
      if (!index) break;
      Slot& slot = slots[*index];
      if (!slot.table) {
        slot.table = std::make_unique<StationTable>(run.firstLevels, run.mostLevels);
        slot.work = run.makeWork(slot.buffer);
      }
      slot.stations.clear();
      filling = fill(slot);
      // Handed before the writer can see it, so that it waits for its work.
      if (slot.fromText || slot.stations.front().read.outcome == ReadOutcome::station) workers.hand(*index);
      queue.filled(*index, !filling);
    }
  } catch (...) {
    queue.stop();
    writer.join();
    throw;
  }
  writer.join();
  return result;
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
    StationOutcome& station = slot.stations.emplace_back();
    station.read = reader.read(slot.session, *slot.table);
    last = slot.session;
    station.header = slot.session.header;
    station.line = reader.lineNumber();
    const ReadOutcome outcome = station.read.outcome;
    return outcome != ReadOutcome::failure && outcome != ReadOutcome::endOfFile && !reader.atEnd();
  });
}

RunResult runSplitStationsInParallel(FreeFormSplitter& splitter, const ParallelRun& run, StationSession& session,
                                     RunProgress& progress) {
  const StationSession start = session;
  return runInOrder(run, session, progress, [&](Slot& slot) {
    slot.session = start;
    slot.fromText = splitter.next(slot.text);
    if (!slot.fromText) slot.stations.push_back({{ReadOutcome::endOfFile}, {}});
    return slot.fromText && !splitter.failed();
  });
}

}  // namespace ondrava::stations
