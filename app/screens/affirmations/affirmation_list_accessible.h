#pragma once

namespace brevola {

class AffirmationListView;

// Makes the painted affirmation tiles reachable by assistive technology: the list exposes
// one item per tile (read as the tile's summary, Press edits or selects, Toggle does what
// Space does), and each item its switch or selection box, its badges and its buttons as
// named children whose actions do what a click on them does.
// Call once the view is built.
void installAffirmationListAccessibility(AffirmationListView& view);

} // namespace brevola
