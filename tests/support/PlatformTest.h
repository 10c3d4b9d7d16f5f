#pragma once

#include "platform/headless/Headless.h"

#include <gmock/gmock.h>

namespace vb::test {

/// A bare platform whose resources are the real fonts and whatever files the test writes.
class PlatformTest : public testing::Test, private TemporaryDirectory, public Headless {
protected:
    PlatformTest();

    void writeFile(const std::string& name, std::string_view bytes);

    /// A white picture whose right half is transparent, or black in a JPEG.
    void writeHalfPicture(const std::string& name, int width, int height);

    Group& stage;
    Owner owner;
};

} // namespace vb::test
