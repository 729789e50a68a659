#include "config.h"

namespace pc {

// Only Windows has a CONFIG.NT.
std::string Config::host_config_nt() { return {}; }

} // namespace pc
