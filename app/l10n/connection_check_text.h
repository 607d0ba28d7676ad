#pragma once

#include "services/network/connection_check.h"

#include <QString>

namespace brevola {

// What "Test connection" tells the user about a model server, in the interface language.
QString connectionCheckText(ConnectionCheck check);

} // namespace brevola
