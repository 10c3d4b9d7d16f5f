#pragma once

#include "autoplay/tour/Tour.h"

/// The legs of the tour, each in the file of its name.
namespace vb {

void introLeg(Tour& tour);
void homeLeg(Tour& tour);
void mapLeg(Tour& tour);
void bookLeg(Tour& tour);
void kitLeg(Tour& tour);
void hudLeg(Tour& tour);
void fightLeg(Tour& tour);
void pursuitLeg(Tour& tour);

} // namespace vb
