/*
 * Unpacks a zip held in memory through libzip, and gives up the whole archive at the first
 * problem. readZipMembers opens the caller's buffer as an archive, checks the member count, then
 * has readMember unpack one member at a time within the room the limits still leave. Members read
 * before a problem stay in the result, so look at problem first.
 */
#include "formats/zip_members.hpp"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace ondrava::formats {
namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string libzipMessage(zip_error_t& error) {
  std::string message = zip_error_strerror(&error);
  zip_error_fini(&error);
  return message;
}

// The member's bytes, at most `limit` of them; false when it cannot be read or holds more.
bool readMember(zip_t* archive, zip_uint64_t index, std::size_t limit, std::string& bytes) {
  const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) return false;
  char buffer[65536];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    // bytes starts empty and never grows past limit, so the subtraction cannot wrap.
    if (static_cast<std::size_t>(got) > limit - bytes.size()) return false;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

ZipMembers readZipMembers(std::string_view bytes) {
  ZipMembers read;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    read.problem = "the zip cannot be read (" + libzipMessage(error) + ")";
    return read;
  }
  const std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive) {
    // libzip takes over the source only when the open succeeds, so after a failed open it must be
    // freed here.
    zip_source_free(source);
    read.problem = "a damaged zip, or not one (" + libzipMessage(error) + ")";
    return read;
  }
  zip_error_fini(&error);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<zip_uint64_t>(count) > kMostZipMembers) {
    read.problem = "a zip of more than " + std::to_string(kMostZipMembers) + " members";
    return read;
  }
  std::size_t content = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
      read.problem = "a damaged zip: member " + std::to_string(i + 1) + " has no name";
      return read;
    }
    ZipMember member{stat.name, {}};
    if (member.name.ends_with('/')) continue;
    // After 900 MiB of content 124 MiB remain, and that replaces the 256 MiB limit of one member.
    const std::size_t limit = std::min(kLargestZipMember, kLargestZipContent - content);
    // The declared size spares unpacking a member that is too large; readMember still counts the
    // real bytes, since the size may be missing or wrong.
    if (((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit) ||
        !readMember(archive.get(), i, limit, member.bytes)) {
      read.problem = "member " + std::to_string(i + 1) +
                     " cannot be read: damaged, encrypted, or larger than a zip of casts holds";
      return read;
    }
    content += member.bytes.size();
    read.members.push_back(std::move(member));
  }
  // Stable, so members of equal name keep their order in the archive.
  std::stable_sort(read.members.begin(), read.members.end(),
                   [](const ZipMember& a, const ZipMember& b) { return a.name < b.name; });
  return read;
}

bool isZip(std::string_view head) { return head.starts_with(std::string_view("PK\x03\x04", 4)); }

}  // namespace ondrava::formats
