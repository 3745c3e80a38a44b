/*
 * Runs the station command over a list of inputs, one after another, each into its own table in
 * one folder. The output names are compared before the folder is made or an input is opened, so a
 * clash leaves nothing half done. A failing input does not stop those after it: the statuses are
 * gathered for the summary, and the largest is returned.
 */
#include "batch/station_files_command.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "batch/exit_status.hpp"

namespace ondrava::batch {
namespace {

// Trailing slashes are ignored: "data/a.nc/" gives "a.nc". An empty path or one of slashes alone
// comes back unchanged.
std::string baseName(const std::string& path) {
  const std::size_t end = path.find_last_not_of('/');
  if (end == std::string::npos) return path;
  const std::size_t start = path.find_last_of('/', end);
  return path.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The folder, made when it is missing: 0 or the errno.
int madeFolder(const std::string& folder) {
  // Making it first and looking only on EEXIST leaves no gap between a check and the creation. One
  // level is made, so a missing parent is an error.
  if (::mkdir(folder.c_str(), 0777) == 0) return 0;
  struct stat status {};
  if (errno == EEXIST && ::stat(folder.c_str(), &status) == 0) return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
  return errno;
}

}  // namespace

std::string outputInFolder(const StationFilesCommand& command, const std::string& input) {
  // netCDF wins over CSV. The extension is added to the input's name, not exchanged: "a.nc" with
  // CSV becomes "a.nc.csv".
  const char* const extension = command.each.netcdf ? ".nc" : command.each.csv ? ".csv" : ".out";
  std::string folder = command.outputFolder;
  if (!folder.ends_with('/')) folder += '/';
  return folder + baseName(input) + extension;
}

int runStationFilesCommand(const StationFilesCommand& command, std::ostream& messages, ProgressLine* line) {
  const BatchMessages say(command.each.language);
  std::map<std::string, std::string> outputs;  // output: the input that writes it
  for (const std::string& input : command.inputs) {
    // emplace() leaves an existing entry alone, so known->second is still the earlier input:
    // "a/x.nc" and "b/x.nc" clash on "x.nc.out".
    const auto [known, added] = outputs.emplace(outputInFolder(command, input), input);
    if (!added) {
      messages << say.sameOutputName(known->first, known->second, input) << '\n';
      return kUsageError;
    }
  }
  if (const int error = madeFolder(command.outputFolder)) {
    messages << say.cannotMakeFolder(command.outputFolder, error) << '\n';
    return kWriteFailure;
  }
  std::vector<int> statuses;
  statuses.reserve(command.inputs.size());
  for (const std::string& input : command.inputs) {
    StationCommand each = command.each;
    each.input = input;
    each.output = outputInFolder(command, input);
    // One status is stored per finished file, so their number plus one is this file's.
    if (line != nullptr) line->ofFile(static_cast<int>(statuses.size()) + 1, static_cast<int>(command.inputs.size()));
    if (!command.each.quiet) messages << say.fileHeading(each.input, each.output) << '\n';
    if (line != nullptr) line->restore();
    statuses.push_back(runStationCommand(each, messages, line));
    if (line != nullptr) line->restore();
  }
  if (line != nullptr) line->end();
  const auto failed = static_cast<int>(std::count_if(statuses.begin(), statuses.end(), [](int s) { return s != 0; }));
  if (!command.each.quiet) {
    for (std::size_t i = 0; i < statuses.size(); ++i) messages << say.fileEnded(command.inputs[i], statuses[i]) << '\n';
    messages << say.filesEnded(static_cast<int>(statuses.size()), failed) << '\n';
  }
  return statuses.empty() ? kProcessed : *std::max_element(statuses.begin(), statuses.end());
}

}  // namespace ondrava::batch
