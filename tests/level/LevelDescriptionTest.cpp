/*
 * Reads one small level file for each of three modes and compares the resulting description with
 * the text. The same three texts are then broken in one place at a time, and the SetupError must
 * name the file, the line and what is wrong there. The texts and the expected reports therefore
 * belong together: moving a line break in a text changes the line numbers that the reports ask
 * for.
 */
#include "level/LevelDescription.h"

#include "play/factory/MachineFactory.h"
#include "support/KitTest.h"

namespace vb::test {
namespace {

constexpr std::string_view kBattle = R"(<mode synapse_min="5" synapse_max="9">
<level bg_asset="garden_a" syn_color="yellow">
<part xp_value="10" tuto="2"><wave cooldown_duration="1.5" vrb="vrb_vt_2">
<enemy name="vt_2" position="6" spawn_delay="0.5"/></wave></part>
<part xp_value="20"><wave cooldown_duration="2"><enemy name="vt_1" position="1" spawn_delay="0"/></wave></part>
<part xp_value="30"><wave cooldown_duration="3"><enemy name="vt_3" position="2" spawn_delay="0"/></wave></part>
</level></mode>)";

// The second object has a space before its slash, which lets a mistake aim at it alone.
constexpr std::string_view kSurvival = R"(<mode synapse_min="5" synapse_max="5">
<level bg_asset="garden_b" time="60"><part xp_value="10">
<wave cooldown_duration="2"><enemy name="vt_1" position="1" spawn_delay="0"/></wave>
<objects cooldown_duration="4"><object id="itemFood_barka"/>
<object id="itemFood_barka" /></objects>
</part></level></mode>)";

// Leaves out vb, and hauteur for the second enemy, to show what is assumed without them.
constexpr std::string_view kPursuit = R"(<mode synapse_min="5" synapse_max="5" max_hits="2">
<level bg_asset="garden_run" speed="400" xp_value="10" bonus_xp_value="2">
<enemy position="500" vt_id="vt_2" hauteur="0"/>
<enemy position="900" vt_id="vt_12"/>
</level></mode>)";

class LevelDescriptionTest : public KitTest {
protected:
    // The first occurrence of right is replaced by wrong. The report is a regular expression,
    // searched for anywhere in the message.
    struct Mistake {
        std::string_view right;
        std::string_view wrong;
        std::string_view report;
    };

    // The type cannot be deduced from the text, so callers name it. The kit comes from the base
    // fixture.
    template <class Description>
    Description read(std::string_view xml)
    {
        return Description::read(XmlNode::parse(xml, "a.xml"), kit);
    }

    template <class Description>
    void expectRefused(std::string_view xml, const std::vector<Mistake>& mistakes)
    {
        for (const auto& [right, wrong, report] : mistakes) {
            // If right no longer occurs in the text, find gives npos and replace throws, so an
            // outdated entry fails instead of passing unnoticed.
            const auto broken = std::string(xml).replace(xml.find(right), right.size(), wrong);
            EXPECT_THAT([&] { read<Description>(broken); },
                        testing::ThrowsMessage<SetupError>(testing::ContainsRegex(std::string(report))));
        }
    }
};

TEST_F(LevelDescriptionTest, ReadsEachMode)
{
    const auto battle = read<BattleDescription>(kBattle);
    const Wave& wave = battle.parts[0].waves.at(0);
    EXPECT_EQ(battle.syn_color, CounterColor::Yellow);
    EXPECT_EQ(battle.parts[0].tuto, 2);
    EXPECT_EQ(battle.parts[2].xp_value, 30);
    EXPECT_EQ(wave.vrb, "vrb_vt_2");
    EXPECT_EQ(wave.enemies.at(0).kind->figure.graphics, "vasktracker2");
    EXPECT_EQ(wave.enemies.at(0).spawn_delay, 0.5);

    const auto survival = read<SurvivalDescription>(kSurvival);
    EXPECT_EQ(survival.food->linkedVB, CreatureId::Barka);
    // Two objects of the same kind make one food with a count of 2.
    EXPECT_EQ(survival.foodCount, 2);

    const auto pursuit = read<PursuitDescription>(kPursuit);
    // Without a vb attribute the pursuit is Ooble's.
    EXPECT_EQ(pursuit.vb, CreatureId::Ooble);
    EXPECT_EQ(pursuit.backgrounds.size(), 3U);
    EXPECT_EQ(pursuit.enemies.at(0).pParams.hauteur, 0);
    // An absent hauteur reads as 300, while the 0 written for the first enemy is kept as 0.
    EXPECT_EQ(pursuit.enemies.at(1).pParams.hauteur, 300);
}

TEST_F(LevelDescriptionTest, NamesTheFileLineAndAttributeOfAMistake)
{
    expectRefused<BattleDescription>(kBattle,
                                     {
                                         {R"(synapse_max="9")", R"(synapse_max="4")", "a.xml:1.*synapse_max"},
                                         {"garden_a", "moon", "a.xml:2.*bg_asset.*moon.jpg"},
                                         {"yellow", "pink", "a.xml:2.*syn_color"},
                                         {R"(tuto="2")", R"(tuto="40")", "a.xml:3.*tuto"},
                                         {"vrb_vt_2", "vrb_vt_99", "a.xml:3.*vrb"},
                                         {R"(name="vt_2")", R"(name="vt_99")", "a.xml:4.*name.*No machine for vt_99"},
                                         {R"(position="6")", R"(position="7")", "a.xml:4.*position"},
                                         {R"("0.5")", R"("-1")", "a.xml:4.*spawn_delay"},
                                         {R"(<enemy name="vt_1")", R"(<ennemy name="vt_1")", "a.xml:5.*ennemy"},
                                         {R"(<enemy name="vt_3" position="2" spawn_delay="0"/>)", "", "a.xml:6.*enemy"},
                                         {"</level>", R"(<part xp_value="1"/></level>)", "a.xml:2.*3 <part>"},
                                     });
    expectRefused<SurvivalDescription>(kSurvival, {
                                                      {R"( time="60")", "", "a.xml:2.*time"},
                                                      {"itemFood_barka", "itemFood_chang", "a.xml:4.*id"},
                                                      {R"(barka" />)", R"(ooble"/>)", "a.xml:5.*one creature"},
                                                      {R"(<object id="itemFood_barka" />)", "", "a.xml:4.*2 <object>"},
                                                  });
    // garden_a serves as a battle background above but has no numbered pictures for a pursuit.
    // Position 400 would put the second enemy before the first, which stands at 500.
    expectRefused<PursuitDescription>(kPursuit, {
                                                    {"max_hits", R"(vb="chang" max_hits)", "a.xml:1.*vb"},
                                                    {"garden_run", "garden_a", "a.xml:2.*garden_a_01.jpg"},
                                                    {R"(hauteur="0")", R"(hauteur="high")", "a.xml:3.*hauteur"},
                                                    {"vt_12", "vt_9", "a.xml:4.*vt_id"},
                                                    {"900", "400", "a.xml:4.*position"},
                                                });
}

} // namespace
} // namespace vb::test
