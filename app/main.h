#pragma once

#include "host_binding.h"

#include <QCoroTask>

namespace brevola {

// The library's entry point: sets up the main window, creates the services in their
// fixed order, loads the data and shows the application, or the start-up error page
// when the data cannot be loaded. The services live until the process ends.
QCoro::Task<void> runBrevola(HostBinding host);

} // namespace brevola
