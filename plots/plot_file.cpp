/*
 * Writes a plot so that a failed attempt leaves an existing target as it was. The constructor
 * makes a temporary file, in the target's folder or, for standard output, in the system's
 * temporary one; write() draws into it, checks how it ends and then renames it or copies it out.
 * temporary_ holds a name only while there is a file to draw into and remove: it is empty after a
 * failed creation and after a successful rename.
 */
#include "plots/plot_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "plots/plplot_library.hpp"
#include "text/output_file.hpp"

namespace ondrava::plots {
namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values, which a plain char may hold, hence unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::string contentsOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// PLplot says nothing of a failed write: a file it wrote whole ends as its
// format ends.
bool whole(std::string_view bytes, PlotFormat format) {
  // min keeps the start from wrapping below zero when the file is shorter than 64 bytes. PDF and
  // SVG endings are searched for within this tail, as a line end may follow them.
  const std::string_view tail = bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 64));
  switch (format) {
    case PlotFormat::png:
      return tail.ends_with(std::string_view("IEND\xAE\x42\x60\x82", 8));
    case PlotFormat::pdf:
      return tail.find("%%EOF") != std::string_view::npos;
    case PlotFormat::svg:
      break;
  }
  return tail.find("</svg>") != std::string_view::npos;
}

// A temporary file of a name of its own in the folder, empty, with the
// mode a new file gets; the errno when it cannot be made.
int makeTemporary(const std::filesystem::path& folder, const std::string& stem, std::string& path) {
  // For plot.png the pattern is .plot.png.XXXXXX, and mkstemp replaces the X's in place.
  std::string pattern = (folder / ("." + stem + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return errno;
  // mkstemp creates the file for its owner alone. The mask can be read only by setting it, so it
  // is put back at once; a mask of 022 gives mode 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  path = pattern;
  return 0;
}

}  // namespace

std::optional<PlotFormat> plotFormatOf(std::string_view path) {
  if (path == "-") return PlotFormat::svg;
  const std::string extension = lowerCase(std::filesystem::path(path).extension().string());
  if (extension == ".png") return PlotFormat::png;
  if (extension == ".svg") return PlotFormat::svg;
  if (extension == ".pdf") return PlotFormat::pdf;
  return std::nullopt;
}

PlotFile::PlotFile(std::string path) : path_(std::move(path)) {
  const bool toStandardOutput = path_ == "-";
  const std::filesystem::path target(path_);
  const std::filesystem::path folder =
      toStandardOutput ? std::filesystem::temp_directory_path()
                       : (target.has_parent_path() ? target.parent_path() : std::filesystem::path("."));
  const std::string stem = toStandardOutput ? "ondrava-plot" : target.filename().string();
  // A constructor has no result to return, so the error waits in opened_ for write().
  if (const int error = makeTemporary(folder, stem, temporary_)) opened_ = {PlotWrite::End::cannotCreate, error, {}};
}

PlotFile::~PlotFile() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

PlotWrite PlotFile::write(PlotFormat format, int width, int height, const std::function<void(Canvas&)>& draw) {
  if (temporary_.empty()) return opened_;
  PlotWrite result;
  const PlplotLibrary* pl = plplotLibrary(result.problem);
  if (pl != nullptr) result.problem = missingDriver(format);
  if (pl == nullptr || !result.problem.empty()) {
    result.end = PlotWrite::End::noLibrary;
    return result;
  }
  {
    // The canvas must be destroyed before the file is read: its destructor ends the page and has
    // PLplot finish the file.
    Canvas canvas(*pl, format, temporary_, width, height);
    draw(canvas);
  }
  const std::string bytes = contentsOf(temporary_);
  // PLplot leaves no errno for this, so EIO stands in.
  if (!whole(bytes, format)) return {PlotWrite::End::writeFailed, EIO, {}};
  if (path_ == "-") {
    text::OutputFile out(STDOUT_FILENO);
    out.write(bytes);
    if (!out.close()) return {PlotWrite::End::writeFailed, out.error(), {}};
    return result;
  }
  // Both names are in one folder, so the rename replaces an existing target in one step.
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) return {PlotWrite::End::writeFailed, errno, {}};
  // The name no longer exists, so the destructor has nothing to remove.
  temporary_.clear();
  return result;
}

}  // namespace ondrava::plots
