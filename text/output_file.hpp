#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ondrava::text {

// A file written through one large buffer: tables of millions of lines
// reach the system in blocks, never a flush per line. Every failure counts,
// whether at the opening, at a write, or only when the buffer is flushed or
// the file closed (a full disk): close() says whether all went well. After
// the first failure further writes are dropped and the failure stays.
// Leaving the scope without close(), as an exception ending a run does,
// closes the file all the same, silently.
//
//   OutputFile table(path, OutputFile::Mode::replace);
//   if (!table.ok()) ...;  // could not be opened
//   table.write(line);
//   if (!table.close()) ...;  // a write failed
class OutputFile {
 public:
  enum class Mode : std::uint8_t {
    replace,  // created, or emptied when it exists
    append,   // created when missing, written at its end
  };

  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

  // The path in the locale's encoding. A new file gets mode 0666 less the umask.
  OutputFile(const std::string& path, Mode mode);
  // Writes to a descriptor already open, such as standard output; close()
  // closes it.
  explicit OutputFile(int descriptor);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::string_view bytes);

  // Hands what is buffered to the system now, for a file that must hold
  // each record as soon as it is written; false once anything failed.
  bool flush();

  // Writes what is buffered and closes the file; true when the opening and
  // every write and the closing succeeded. Writing after close() fails.
  bool close();

  // False for a pipe, a terminal, a socket or a device.
  bool isRegularFile() const;

  bool ok() const { return error_ == 0; }
  // The errno of the first failure, 0 while there is none.
  int error() const { return error_; }

 private:
  void writeOut(std::string_view bytes);

  int fd_ = -1;
  int error_ = 0;
  std::string buffer_;
};

}  // namespace ondrava::text
