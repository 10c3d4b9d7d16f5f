#pragma once

namespace vb {

class Attackable;
struct Hit;

/// The one table from an effect's type to what it does to the machine on which it takes.
void applyEffect(Attackable& target, const Hit& hit);

} // namespace vb
