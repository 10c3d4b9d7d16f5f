#pragma once

#include "ecran/Loading.h"

namespace vb {

/// A loading scene that gives the player time to read a hint, and that a tap cuts short.
class LoadingHint : public Loading {
public:
    using Loading::Loading;

    static constexpr int kHintCount = 4;

private:
    void wait(Sprite& fiole) override;
    void addHint(float atY);
};

} // namespace vb
