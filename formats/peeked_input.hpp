#pragma once

#include <atomic>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

namespace ondrava::formats {

// The first bytes of a stream, to recognise its kind, and the whole
// stream again from its first byte; standard input cannot seek back.
class PeekedInput {
 public:
  explicit PeekedInput(std::istream& source, std::size_t headSize = 4096);
  PeekedInput(const PeekedInput&) = delete;
  PeekedInput& operator=(const PeekedInput&) = delete;

  std::string_view head() const { return head_; }
  std::istream& stream() { return stream_; }
  // The bytes the stream has handed out so far, ahead of its reader by a
  // block at most; from any thread.
  std::uint64_t bytesRead() const { return replay_.served(); }

 private:
  class Replay final : public std::streambuf {
   public:
    Replay(std::string& head, std::streambuf* rest) : head_(head), rest_(rest) {}
    std::uint64_t served() const { return served_.load(std::memory_order_relaxed); }

   protected:
    int_type underflow() override;

   private:
    std::string& head_;
    std::streambuf* rest_;
    bool headServed_ = false;
    std::atomic<std::uint64_t> served_{0};
    char buffer_[65536];
  };

  std::string head_;
  Replay replay_;
  std::istream stream_;
};

}  // namespace ondrava::formats
