#pragma once

#include "interface/ProgressBar.h"
#include "internal_data/descriptions/Bimbles.h"

namespace vb {

/// A progress bar as the book prints it: large, and standing still.
class BookBar : public ProgressBar {
public:
    BookBar(Kit& kit, Type type, Progress progress) : ProgressBar(kit, type)
    {
        setScale(kEnlargement);
        shrinkLevelText();
        setInitialLevel(progress.level);
        setInitialPercentage(progress.fraction);
        showAtOnce();
    }

private:
    static constexpr float kEnlargement = 1.9F;
};

} // namespace vb
