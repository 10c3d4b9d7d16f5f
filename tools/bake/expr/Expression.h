#pragma once

#include "bake/Job.h"
#include "bake/expr/Scope.h"

/// The `{…}` expressions that drawings and clips share. A mistake is a BakeError at `place`.
namespace vb::bake {

Value evaluate(std::string_view expression, const Scope& scope, const Place& place);

/// `text` with each `{…}` replaced by its value. A text that is one expression gives that value, unrounded.
Value interpolate(std::string_view text, const Scope& scope, const Place& place);

/// The test of an `if`, which may be written with or without braces.
bool holds(std::string_view test, const Scope& scope, const Place& place);

/// A number written out. Sums are allowed, since "-{k}" may well have become "--3".
double toNumber(std::string_view text, const Place& place);

} // namespace vb::bake
