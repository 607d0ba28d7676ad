#pragma once

namespace brevola {

// Hands the memory the allocator holds free back to the system. Worth calling after a large
// batch of objects has gone (the closed main window's screens): the allocator would
// otherwise keep the pages for reuse, and a program that sits in the tray all day would
// keep its peak.
void returnFreeMemoryToSystem();

} // namespace brevola
