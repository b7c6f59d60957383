#pragma once

namespace vorna::module {

// Makes each screen of the module reachable from its export.
void registerScreens();

} // namespace vorna::module
