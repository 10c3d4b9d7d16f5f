/*
 * Records achievements in the save and mirrors them to the platform's game service. startInit asks
 * for a sign-in and initCallback keeps its outcome in m_isLogged; a successful one loads the
 * service's list, which compareAchievements sets against the save to resend what is lacking.
 * unlockAchievement serves both new wins and this resending, and sends nothing until m_isLogged is
 * true.
 */
#include "services/GameCenter.h"

#include "internal_data/DataAccessor.h"
#include "platform/Log.h"

#include <fmt/core.h>

namespace vb {
namespace {

constexpr int kCompletePercent = 100;

} // namespace

std::string veteranAchievement(CreatureId creature)
{
    return fmt::format("xp_{}_{}", keysOf(creature).name, kVeteranLevel);
}

GameCenter::GameCenter(GameService& service, DataAccessor& dataAccessor, Log& log)
    : m_service(service), m_dataAccessor(dataAccessor), m_log(log)
{
    if (!service.isSupported())
        log.print("Not a IOS device, no game center support");
}

void GameCenter::startInit()
{
    if (!m_service.isSupported() || m_isLogged)
        return;
    m_log.print("##### Initialisation of gamecenter ####");
    m_service.signIn(m_requests, std::bind_front(&GameCenter::initCallback, this));
}

void GameCenter::unlockAchievement(const std::string& id, bool showBanner)
{
    // The save comes first, ahead of the early returns, so that a win without a service or a
    // sign-in is still recorded and can be sent later.
    const bool wonBefore = m_dataAccessor.unlockAchievement(id) == AchievementResult::AlreadyRecorded;
    m_log.print("Unlocking achievement " + id);
    // A repeated win stops here, but compareAchievements passes false for showBanner, so that an
    // achievement already in the save still gets through.
    if (!m_service.isSupported() || (wonBefore && showBanner))
        return;
    if (!m_isLogged)
        return m_log.print("Not logged into Game Center, not sending a request for unlocking");
    m_log.print("Requesting unlock in Game Center");
    m_service.unlockAchievement(m_requests, {id, kCompletePercent, showBanner},
                                std::bind_front(&GameCenter::achievementCallback, this));
}

void GameCenter::initCallback(const SignInAnswer& answer)
{
    using enum SignInAnswer::Outcome;
    // Set before the list is asked for, since unlockAchievement sends nothing while it is false;
    // an answer other than SignedIn clears it.
    m_isLogged = answer.outcome == SignedIn;
    switch (answer.outcome) {
    case ShowSignIn:
        break;
    case Error:
        m_log.print("## Game Center Error/Warning ##");
        m_log.print(fmt::format("{} (Code {})", answer.errorMessage, answer.errorCode));
        break;
    case SignedIn:
        m_log.print("Successfully logged into Game Center");
        m_service.loadAchievements(m_requests, std::bind_front(&GameCenter::compareAchievements, this));
        break;
    case NotSignedIn:
        m_log.print("User is not logged into Game Center");
        break;
    }
}

void GameCenter::compareAchievements(const std::vector<AchievementStatus>& reported)
{
    m_log.print("Successfully retrieved completed achievements list");
    m_log.print("Synchronizing GC completed achievements with InternalDB completed achievements");
    // Starts from what the save holds: with A, B and C saved, A reported complete and B reported
    // incomplete, B and C are sent again.
    auto missed = m_dataAccessor.getAllAchievements();
    for (const AchievementStatus& status : reported)
        if (status.isCompleted)
            missed.erase(status.identifier);
    for (const std::string& id : missed)
        unlockAchievement(id, false);
}

void GameCenter::achievementCallback(const std::optional<std::string>& identifier)
{
    m_log.print("------ GameCenter Achievement callback");
    if (identifier)
        m_log.print("Id of achievement is : " + *identifier);
    else
        m_log.print("No identifier, an error occured while submitting, will sync achievement when app is reopened");
}

} // namespace vb
