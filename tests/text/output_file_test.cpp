/*
 * Runs buffered output, the same-file test and staged replacement against the real file system, in
 * a fresh temporary directory for each test. Output collects in a buffer and reaches the file when
 * that fills, at close() or on destruction, so errors may surface well after the write that caused
 * them. A staged file is created beside its target, written through a descriptor, closed by the
 * caller and put in place by finish(). Full disks, descriptor counts and interrupted writes come
 * from Linux devices, /proc and a named pipe.
 */
#include "text/output_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include "text/same_file.hpp"
#include "text/staged_file.hpp"

namespace ondrava::text {
namespace {

namespace fs = std::filesystem;

// Each test owns its directory, so it may use fixed file names and count the directory's entries.
class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in the string itself, which is why it needs a writable copy and
    // why the name is taken over after the call.
    std::string pattern = (fs::temp_directory_path() / "output_file_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string path(const std::string& name) const { return (directory_ / name).string(); }

  // Binary mode compares bytes as stored. A file that cannot be opened reads as an empty string.
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path directory_;
};

std::string numberedLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "line " + std::to_string(i) + "\n";
  return lines;
}

TEST_F(OutputFileTest, ReplacesOrAppendsAndCreatesWithTheUmask) {
  const std::string table = path("table.txt");
  // The old text is longer than the new one, so a file opened without truncation would show a
  // leftover tail.
  std::ofstream(table) << "an older and longer table\n";
  OutputFile replaced(table, OutputFile::Mode::replace);
  replaced.write("a\n");
  EXPECT_TRUE(replaced.close());
  EXPECT_EQ(contents(table), "a\n");

  OutputFile appended(table, OutputFile::Mode::append);
  appended.write("b\n");
  EXPECT_TRUE(appended.close());
  EXPECT_EQ(contents(table), "a\nb\n");

  // The mask applies at the moment of creation and belongs to the whole process, so it is put back
  // right after the file is opened. Mask 002 takes away the write bit of others: 0666 becomes
  // 0664.
  const mode_t saved = ::umask(002);
  const std::string grid = path("p001sr");
  OutputFile created(grid, OutputFile::Mode::append);
  ::umask(saved);
  created.write("1\n");
  EXPECT_TRUE(created.close());
  EXPECT_EQ(contents(grid), "1\n");
  EXPECT_EQ(fs::status(grid).permissions(), fs::perms(0664));
}

TEST_F(OutputFileTest, HoldsLinesInItsBufferAndKeepsTheirOrder) {
  const std::string table = path("table.txt");
  const std::string lines = numberedLines(1000);
  // Two and a half buffers cannot fit in one, so the lines already waiting must go out before the
  // block, and the lines after it must follow.
  const std::string block(OutputFile::kBufferSize * 5 / 2, 'x');
  OutputFile file(table, OutputFile::Mode::replace);
  for (int i = 0; i < 1000; ++i) file.write("line " + std::to_string(i) + "\n");
  // The thousand lines come to 10 x 7 + 90 x 8 + 900 x 9 = 8890 bytes, so this holds as long as
  // the buffer takes that many.
  EXPECT_EQ(fs::file_size(table), 0u);  // nothing written per line
  file.write(block);
  file.write(lines);
  EXPECT_TRUE(file.close());
  EXPECT_EQ(contents(table), lines + block + lines);
}

TEST_F(OutputFileTest, EveryFailureIsReportedAndStays) {
  OutputFile missing(path("no/such/folder"), OutputFile::Mode::replace);
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), ENOENT);
  missing.write("lost\n");
  EXPECT_FALSE(missing.close());

  // A full disk that shows only when the buffer goes out at close.
  OutputFile full("/dev/full", OutputFile::Mode::replace);
  full.write("1\n");
  EXPECT_TRUE(full.ok());
  EXPECT_FALSE(full.close());
  EXPECT_EQ(full.error(), ENOSPC);

  // And one that shows as the buffer fills; later writes change nothing.
  OutputFile filling("/dev/full", OutputFile::Mode::append);
  // One byte more than the buffer holds forces a write to the device before close().
  filling.write(std::string(OutputFile::kBufferSize + 1, 'x'));
  EXPECT_EQ(filling.error(), ENOSPC);
  filling.write("2\n");
  EXPECT_FALSE(filling.close());
  EXPECT_EQ(filling.error(), ENOSPC);

  OutputFile closed(path("closed.txt"), OutputFile::Mode::replace);
  EXPECT_TRUE(closed.close());
  // A write after a successful close() counts as a failure, so the second close() returns false
  // although the first returned true.
  closed.write("too late\n");
  EXPECT_FALSE(closed.close());
}

std::size_t openDescriptors() {
  // Walking /proc/self/fd opens a descriptor of its own. It is counted in both calls, so it drops
  // out when two results are compared.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(OutputFileTest, AnExceptionLeavingTheRunStillClosesTheFile) {
  const std::string table = path("table.txt");
  const std::size_t before = openDescriptors();
  // The file lives inside the try block, so unwinding destroys it before the handler runs. The
  // text is still in the buffer then, and the destructor has to write it out as well as close the
  // descriptor.
  try {
    OutputFile file(table, OutputFile::Mode::replace);
    file.write("written before the exit\n");
    throw std::runtime_error("exit");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(openDescriptors(), before);
  EXPECT_EQ(contents(table), "written before the exit\n");
}

// Shared between the signal handler and the test. Relaxed order is enough because no other data
// depends on the count.
std::atomic<int> interruptions{0};
extern "C" void countInterruption(int) { interruptions.fetch_add(1, std::memory_order_relaxed); }

// Through a pipe read slowly, with a timer signal that does not restart
// system calls: writes return part of their bytes or fail with EINTR.
TEST_F(OutputFileTest, InterruptedAndPartialWritesLoseNothing) {
  const std::string pipe = path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Zeroed flags mean no SA_RESTART, so an interrupted write returns to the caller instead of
  // being resumed by the system.
  struct sigaction action {};
  action.sa_handler = countInterruption;
  struct sigaction saved {};
  ASSERT_EQ(::sigaction(SIGALRM, &action, &saved), 0);

  // The reader is started with the signal blocked, so the writer takes it.
  sigset_t timerSignal;
  sigemptyset(&timerSignal);
  sigaddset(&timerSignal, SIGALRM);
  // A new thread inherits the signal mask of the one that starts it, so the order has to be block,
  // start the reader, unblock.
  pthread_sigmask(SIG_BLOCK, &timerSignal, nullptr);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(pipe, std::ios::binary);
    char chunk[16384];
    // The last chunk is usually short and makes read() fail, but gcount() still tells how many
    // bytes came. The loop ends when the writer has closed the pipe and nothing is left.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      received.append(chunk, static_cast<std::size_t>(in.gcount()));
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  });
  pthread_sigmask(SIG_UNBLOCK, &timerSignal, nullptr);

  const itimerval every50us{{0, 50}, {0, 50}};
  ASSERT_EQ(::setitimer(ITIMER_REAL, &every50us, nullptr), 0);
  // These lines make 3,488,890 bytes, far more than a pipe holds by default. With the reader
  // pausing after each chunk, the writer has to block, and the timer catches it there.
  const std::string lines = numberedLines(300'000);
  OutputFile file(pipe, OutputFile::Mode::replace);
  if (!file.ok()) std::ofstream{pipe};  // lets the reader's open return
  file.write(lines);
  const bool closed = file.close();
  // An interval of zeros disarms the timer. That must come before the old handler is restored,
  // because the default action of a late SIGALRM would end the process.
  const itimerval stop{};
  ::setitimer(ITIMER_REAL, &stop, nullptr);
  reader.join();
  ::sigaction(SIGALRM, &saved, nullptr);

  EXPECT_TRUE(closed);
  EXPECT_GT(interruptions.load(), 0);
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
  EXPECT_TRUE(received == lines) << received.size() << " of " << lines.size() << " bytes arrived";
}

TEST_F(OutputFileTest, SameFileThroughLinksAndSpellings) {
  const std::string input = path("stations.txt");
  const std::string other = path("other.txt");
  std::ofstream(input) << "1\n";
  std::ofstream(other) << "1\n";
  fs::create_hard_link(input, path("hard"));
  fs::create_symlink(input, path("soft"));
  EXPECT_TRUE(isSameFile(input, input));
  EXPECT_TRUE(isSameFile(input, (directory_ / "." / "stations.txt").string()));
  EXPECT_TRUE(isSameFile(input, path("hard")));
  EXPECT_TRUE(isSameFile(path("soft"), input));
  EXPECT_FALSE(isSameFile(input, other));
  EXPECT_FALSE(isSameFile(input, path("table.txt")));
  // A path without a file is the same as nothing, not even itself, so an output yet to be created
  // never counts as an input.
  EXPECT_FALSE(isSameFile(path("table.txt"), path("table.txt")));

  // Descriptors, such as standard streams redirected: only a regular file counts.
  const int file = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  const int again = ::open(path("soft").c_str(), O_RDONLY | O_CLOEXEC);
  const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int nullAgain = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  EXPECT_TRUE(isSameFile(file, path("hard")));
  EXPECT_TRUE(isSameFile(file, again));
  EXPECT_FALSE(isSameFile(file, other));
  EXPECT_FALSE(isSameFile(file, null));
  // Both descriptors lead to one device, yet sharing /dev/null does no harm to data, so the answer
  // is no.
  EXPECT_FALSE(isSameFile(null, nullAgain));
  EXPECT_FALSE(isSameFile(null, "/dev/null"));
  EXPECT_FALSE(isSameFile(-1, input));
  for (const int fd : {file, again, null, nullAgain}) ::close(fd);
}

// The path keeps its file until finish(); a partial file not finished goes
// with the object; through a link the link's file is replaced.
TEST_F(OutputFileTest, AStagedFileReplacesItsPathOnlyWhenFinished) {
  const std::string table = path("table.txt");
  std::ofstream(table) << "old\n";
  ::chmod(table.c_str(), 0640);
  // The link's target is relative and therefore counts from the link's own directory, not from the
  // working directory.
  fs::create_symlink("table.txt", path("link"));
  // The caller owns the descriptor that create() hands out. It is closed here, before finish()
  // puts the file in place.
  const auto write = [](int fd, const std::string& text) {
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
  };
  for (const std::string& name : {table, path("link")}) {
    StagedFile staged;
    int fd = -1;
    ASSERT_EQ(staged.create(name, fd), 0);
    EXPECT_EQ(fs::path(staged.partialPath()).parent_path(), directory_);
    // Even when created through the link, the partial file is named after the link's target and
    // lies beside it.
    EXPECT_TRUE(staged.partialPath().starts_with(table + ".") && staged.partialPath().ends_with(".part"))
        << staged.partialPath();
    write(fd, "new\n");
    EXPECT_EQ(contents(table), "old\n");
    EXPECT_EQ(staged.finish(), 0);
    EXPECT_EQ(contents(table), "new\n");
    // The new file takes over the mode of the one it replaces, here 0640.
    EXPECT_EQ(fs::status(table).permissions(), fs::perms(0640));
    // Puts the old text back, so the second round, through the link, starts from the same state.
    std::ofstream(table) << "old\n";
  }
  EXPECT_TRUE(fs::is_symlink(path("link")));
  {
    StagedFile abandoned;
    int fd = -1;
    ASSERT_EQ(abandoned.create(path("new.txt"), fd), 0);
    write(fd, "part\n");
  }
  EXPECT_EQ(contents(table), "old\n");
  // The two entries are table.txt and the link: the abandoned file left neither its partial file
  // nor new.txt.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 2);
  StagedFile nowhere;
  int fd = -1;
  // Failure comes back as an errno value, with 0 for success, and not as an exception.
  EXPECT_EQ(nowhere.create(path("missing/t.txt"), fd), ENOENT);
}

}  // namespace
}  // namespace ondrava::text
