#pragma once

namespace brevola {

class Affirmation;
class OddValues;

// A database written by another build or by hand may hold any number in a row. The
// review numbers are brought into the ranges where they mean something (count 0 to the
// cap, ease factor 1.3 to 3.0, interval 1 day to a century, level 0 to 5), so that nothing
// computed from them later can overflow. Each column brought into range is noted in odd.
Affirmation withinStoredLimits(Affirmation stored, OddValues& odd);

} // namespace brevola
