#pragma once

#include "autoplay/HeadlessGame.h"

#include <gmock/gmock.h>

namespace vb::test {

/// The whole game with an empty save and an empty stage. A test that ends with an asset missing fails.
class GameTest : public testing::Test, private TemporaryDirectory, public HeadlessGame {
protected:
    explicit GameTest(Device device = Device::tablet()) : HeadlessGame(path(), std::move(device)) {}

    void TearDown() override { EXPECT_THAT(backend.log().missingAssets, testing::IsEmpty()); }
};

} // namespace vb::test
