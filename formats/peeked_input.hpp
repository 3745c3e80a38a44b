#pragma once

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

 private:
  class Replay final : public std::streambuf {
   public:
    Replay(std::string& head, std::streambuf* rest) : head_(head), rest_(rest) {}

   protected:
    int_type underflow() override;

   private:
    std::string& head_;
    std::streambuf* rest_;
    bool headServed_ = false;
    char buffer_[65536];
  };

  std::string head_;
  Replay replay_;
  std::istream stream_;
};

}  // namespace ondrava::formats
