/*
 * Declares the interface to an achievement service and the plain structs that its calls take or
 * report, with results handed to a listener instead of returned.
 */
#pragma once

#include "platform/Lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vb {

struct SignInAnswer {
    enum class Outcome { ShowSignIn, Error, SignedIn, NotSignedIn };

    Outcome outcome = Outcome::NotSignedIn;
    int errorCode = 0;
    std::string errorMessage;
};

struct AchievementStatus {
    std::string identifier;
    bool isCompleted = false;
};

struct AchievementUnlock {
    std::string identifier;
    int percentComplete = 0;
    bool showsCompletionBanner = false;
};

/// The device's achievement service. A desktop has none, which is what this base class answers.
class GameService {
public:
    using SignInListener = std::function<void(const SignInAnswer&)>;
    using ListListener = std::function<void(const std::vector<AchievementStatus>&)>;
    using UnlockListener = std::function<void(const std::optional<std::string>& acceptedIdentifier)>;

    virtual ~GameService() = default;

    // An implementation has to override this along with the calls below, whose defaults do
    // nothing.
    virtual bool isSupported() const { return false; }
    // The default drops the listener without calling it, as do the two calls after it, so a caller
    // that needs an answer asks isSupported() first.
    virtual void signIn(const Owner&, const SignInListener&) {}
    virtual void loadAchievements(const Owner&, const ListListener&) {}
    virtual void unlockAchievement(const Owner&, const AchievementUnlock&, const UnlockListener&) {}
};

} // namespace vb
