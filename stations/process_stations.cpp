#include "stations/process_stations.hpp"

namespace ondrava::stations {

// Station processing is not built yet: every run ends as if the user had
// left its first prompt.
RunStatus processStations(ui::Screen&, RunMode) { return RunStatus::escaped; }

}  // namespace ondrava::stations
