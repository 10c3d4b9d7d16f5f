/*
 * Names the sheets to have in memory before each mode starts. Each name is the stem of a sheet's
 * files, which SpriteManager::get turns into sheet/<name>.json and sheet/<name>.png. A sheet left
 * out of a list still loads when a sprite first asks for it, but then in the middle of play.
 */
#include "utils/SheetList.h"

namespace vb::SheetList {

std::vector<std::string> bataille()
{
    return {"crunch_main",
            "laine_main",
            "laine02_main",
            "ball_main",
            "seismic_main",
            "barka_main",
            "slime01_main",
            "slime02_main",
            "water_main",
            "leafs_main",
            "ooble_main",
            "wind_main",
            "aimant_main",
            "directHit_main",
            "explosion_main",
            "laser_main",
            "fx_bad_main",
            "fx_confuse_main",
            "fx_stunOL_main",
            "fx_stunUL_main",
            "fx_blindOL_main",
            "fx_blindUL_main",
            "fx_healing_main",
            "fx_loselife_main",
            "fx_shieldOL_main",
            "fx_shieldUL_main",
            "fx_slowOL_main",
            "fx_slowUL_main",
            "fx_weaken_main",
            "fx_ralentisseur_main",
            "fx_demantibuleur_main",
            "fx_selector_main",
            "fx_target_main",
            "fx_pbarStop_main",
            "fx_pbarLevelUp_main",
            "fx_cooldown_main"};
}

std::vector<std::string> survie()
{
    // Builds on bataille, so a sheet added there reaches this mode too.
    auto sheets = bataille();
    sheets.insert(sheets.end(), {"bouffe_crunch_main", "bouffe_barka_main", "bouffe_ooble_main"});
    return sheets;
}

std::vector<std::string> poursuite()
{
    // A list of its own: a sheet added to bataille does not reach it, and those that both need,
    // such as crunch_main, are named twice.
    return {"crunch_main",       "barka_main",        "ooble_main",        "chang_main",         "explosion_main",
            "vasktracker1_main", "vasktracker2_main", "vasktracker6_main", "vasktracker12_main", "scrap_main",
            "scrap2_main",       "scrap3_main",       "fx_pbarStop_main",  "fx_pbarLevelUp_main"};
}

} // namespace vb::SheetList
