/*
 * Sets up one run: builds the shared objects, routes unhandled errors to the server and the
 * analytics, and opens the first scene. Members are built in declaration order, as the later ones
 * take the earlier ones as arguments.
 */
#include "app/Game.h"

#include "app/SceneTable.h"
#include "platform/CrashHandler.h"

namespace vb {

Game::Game(Platform& platform)
    : core(platform), data(platform.directories, platform.log, platform.analytics),
      services(Settings::load(platform.documents, platform.log), platform.backend.http(),
               platform.backend.gameService(), data.dataAccessor, platform.log),
      kit(core, data, services, [this](Group& parent, SceneId scene, const SceneParams& params) -> Scene& {
          // The capture is `this`, so `kit` is read when a scene is built, not while `kit` is
          // being initialised.
          return buildScene(kit, parent, scene, params);
      })
{
    platform.events.unhandledError.bind(*this, [this](const ErrorEvent& error) { reportCrash(error); });
}

Game::~Game()
{
    // Runs before the members are destroyed, so what leaves the stage can still use them.
    core.platform.clearStage();
}

void Game::start()
{
    Analytics& analytics = core.platform.analytics;
    analytics.start(services.settings.analyticsKey);
    analytics.logEvent("startApp", {{"joueurId", data.dataAccessor.getJoueurId()}});
    // Comes after the analytics have started, because `reportCrash` logs an event there too.
    for (const ErrorEvent& crash : takeKeptCrashes(core.platform.documents))
        reportCrash(crash);
    services.audienceBeacon.appStarted();
    kit.transition.fadeTo(data.dataAccessor.getFirstScreen() == FirstScreen::Intro ? SceneId::Intro
                                                                                   : SceneId::IntroGame);
}

void Game::reportCrash(const ErrorEvent& error)
{
    services.serveur.action("LogError", {{"msg", error.errorMessage + "\r\n" + error.stackTrace}});
    core.platform.analytics.logEvent("crash", {{"errorMessage", error.errorMessage}, {"stackTrace", error.stackTrace}});
}

} // namespace vb
