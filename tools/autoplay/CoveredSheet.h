#pragma once

#include "platform/Device.h"
#include "platform/headless/Screenshot.h"

namespace vb {

/// Every creature wholly and then half behind every kind of robot, bosses among them, on one sheet: whether a child
/// can name each hidden creature is judged by eye, and this puts every pairing before it at once.
Screenshot coveredSheet(const Device& device);

} // namespace vb
