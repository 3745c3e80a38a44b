#include "formats/peeked_input.hpp"

namespace ondrava::formats {

PeekedInput::PeekedInput(std::istream& source, std::size_t headSize)
    : head_(headSize, '\0'), replay_(head_, source.rdbuf()), stream_(&replay_) {
  try {
    head_.resize(static_cast<std::size_t>(source.rdbuf()->sgetn(head_.data(), static_cast<std::streamsize>(headSize))));
  } catch (const std::ios_base::failure&) {
    // A file buffer throws where the system refuses the read (standard
    // input that is a folder): the stream is unreadable from its start.
    head_.clear();
    stream_.setstate(std::ios_base::badbit);
  }
}

PeekedInput::Replay::int_type PeekedInput::Replay::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!headServed_) {
    headServed_ = true;
    if (!head_.empty()) {
      served_.store(head_.size(), std::memory_order_relaxed);
      setg(head_.data(), head_.data(), head_.data() + head_.size());
      return traits_type::to_int_type(*gptr());
    }
  }
  const std::streamsize got = rest_ == nullptr ? 0 : rest_->sgetn(buffer_, sizeof buffer_);
  if (got <= 0) return traits_type::eof();
  served_.store(served() + static_cast<std::uint64_t>(got), std::memory_order_relaxed);
  setg(buffer_, buffer_, buffer_ + got);
  return traits_type::to_int_type(*gptr());
}

}  // namespace ondrava::formats
