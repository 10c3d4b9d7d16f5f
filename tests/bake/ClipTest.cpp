/*
 * Bakes small clip scripts for a test character and checks the layers that come out, frame by
 * frame. The constructor draws the sheets, bakeClip() appends lines to the shared rig, bakes and
 * loads the clip "a", and valuesOf() picks one property of one layer. Expected positions follow
 * from the pivots in the drawing, which are also where the rig's parts rest. Pictures are numbered
 * in the order of the sheet's frames.
 */
#include "Bakery.h"
#include "bake/look/Facts.h"

namespace vb::bake {
namespace {

using testing::ElementsAre;

const std::string kRig = R"(character doll
rig
  body
  head parent=body
  foot
  leg parent=body aim=foot
  puff pic=smoke.0 hide
pose lean
  body r=90
  head pic=grin
)";

class ClipTest : public Bakery {
protected:
    ClipTest()
    {
        // Pictures are numbered body 0, head 1, grin 2, foot 3, leg 4 and smoke 5 to 7. The repeat
        // makes the same sheet for the giant at twice the scale.
        draw("char/doll.svg", R"(
            <repeat var="name" in="doll giant">
              <sheet name="{name}_main" scale="{name == 'giant' ? 2 : 1}">
                <frame id="body" pivot="0 -20"><circle r="2"/></frame>
                <frame id="head" pivot="0 -50"><circle r="2"/></frame>
                <frame id="grin" pivot="0 -50"><circle r="2"/></frame>
                <frame id="foot"><circle r="2"/></frame>
                <frame id="leg" pivot="0 -20"><circle r="2"/></frame>
                <frame id="smoke" count="3"><circle r="2"/></frame>
              </sheet>
            </repeat>)");
    }

    /// Bakes the rig with more lines, and returns its clip "a".
    BakedClip bakeClip(const std::string& lines, const std::string& character = "doll")
    {
        // This replaces the script of an earlier call, so a test can bake one case after another
        // in the same folder.
        write("char/doll.clips", kRig + lines);
        bakeCleanly();
        return loadBakedClips(assets(), character, {"a"}).front();
    }

    /// One property of one layer in every frame; -1 where the layer is hidden.
    template <typename Property>
    static std::vector<double> valuesOf(const BakedClip& clip, Property property, size_t layer = 1)
    {
        // Layers count from 1, as in the scripts.
        std::vector<double> values;
        for (const BakedFrame& frame : clip.frames)
            values.push_back(frame.at(layer - 1) ? *frame[layer - 1].*property : -1);
        return values;
    }
};

TEST_F(ClipTest, LinesMoveAPart)
{
    // The head is a child of the body, so moving the body moves it. In the third case the track
    // gives 0, 0.5, 2, 4.5 and 8, and the added frame number makes 1, 2.5, 5, 8.5 and 13, although
    // the add comes first. A lag wraps round in a loop; without one it holds the first value and
    // still ends on the last, hence 5 and 8. In the last case n is 5, so k runs from 2 to 4 and
    // skips 3.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"key 2\n key 4 ease=linear ; body x=8", {0, 0, 4, 8, 8}},
        {"key 1\n key 2 ease=linear ; body x=8\n loop", {0, 8, 6.85, 4, 1.15}},
        {"add body.x {f}\n track body.x 1:0 5:8~in", {1, 2.5, 5, 8.5, 13}},
        {"track body.x {10 * phase}\n lag body 1\n loop", {8, 0, 2, 4, 6}},
        {"track body.x {8 * t}\n lag body 1", {0, 0, 2, 5, 8}},
        {"put head.x 2:4 4:8~linear\n shift head 4-5 x=1", {0, 4, 6, 9, 1}},
        {"track body.x {f}\n hold 2-4/2", {1, 1, 3, 3, 5}},
        {"track body.x {f}\n still head only=x in=2-4", {1, 2, 2, 2, 5}},
        {"track body.x {f}\n copy 4-5 from=a:2-1", {1, 2, 3, 2, 1}},
        {"fly head 1-3 to=8,0 rest=5 roll=4", {0, 4, 8, 11, 12}},
        {"show head 2-4\n hide head 3", {-1, 0, -1, 0, -1}},
        {"define go to by=2\n  for k in 2-{to}\n   if k != 3\n    shift head {k} x={k * by}\n use go to={n - 1}",
         {0, 4, 0, 8, 0}},
    };
    for (const auto& [lines, xs] : cases)
        EXPECT_EQ(valuesOf(bakeClip(std::string("clip a 5\n layers head\n ") + lines), &BakedLayer::x), xs) << lines;
}

TEST_F(ClipTest, ChildrenFollowTheirParentsAndLimbsStayOnTheirTargets)
{
    const BakedClip clip = bakeClip("clip a 3\n layers head leg\n key 1\n key 2 lean\n"
                                    " key 3 ; body sx=-1 sy=2 ; head x=5 r=90 ; foot x=20");

    // The head rests 30 above the body's pivot at 0,-20, so a quarter turn of the body takes it to
    // 30,-20. The leg starts at that pivot and aims at the foot below, so it stays as it was.
    EXPECT_EQ(clip.frames[0][1], (BakedLayer{4, 0, -20}));
    EXPECT_EQ(clip.frames[1][0], (BakedLayer{2, 30, -20, 1, 1, 90}));
    EXPECT_EQ(clip.frames[1][1], clip.frames[0][1]);
    // Key 3 starts from the rig and not from the lean of key 2, so the head has its own picture
    // again. Its offset of 5,-30 is stretched to -5,-60 and added to 0,-20. The leg spans 20 by 20
    // instead of 20 down, which makes it 1.4142 times as long and turns it by -45.
    EXPECT_EQ(clip.frames[2][0], (BakedLayer{1, -5, -80, -2, 1, -90}));
    EXPECT_EQ(clip.frames[2][1], (BakedLayer{4, 0, -20, -1, 1.4142, -45}));
}

TEST_F(ClipTest, PicturesRunAndCutsJoin)
{
    const BakedClip clip = bakeClip("motion m 6\n layers - head\n pics head 1:smoke.2-1*2 4:3,grin@\n"
                                    "clip a = m, m 2-1\n layers from=8 - foot");

    // The motion shows 7 7 6 3 2 3: each smoke picture is held for two frames until frame 4 cuts
    // in, then foot and grin alternate. Frame 7 is the motion's frame 2. In frame 8 the foot,
    // picture 3, has taken over the layer.
    EXPECT_THAT(valuesOf(clip, &BakedLayer::picture, 2), ElementsAre(7, 7, 6, 3, 2, 3, 7, 3));
    EXPECT_THAT(valuesOf(clip, &BakedLayer::picture, 1), testing::Each(-1));
    EXPECT_EQ(loadBakedClips(assets(), "doll").size(), 1) << "a motion is not baked";
}

TEST_F(ClipTest, ADerivedDeathSparesWhatItKeeps)
{
    const BakedClip clip = bakeClip("clip lose 6\n layers foot head body\n death fade=0.6,0.3,0.1 shadow=foot:3\n"
                                    "clip a like=lose\n death fade=0.6,0.3,0.1 shadow=foot:3 keep=body");

    // Three fade values fill the last three of six frames, so the head fades from frame 4. The
    // foot, given as shadow=foot:3, is gone from frame 3 on, and the kept body stays still and
    // opaque.
    EXPECT_EQ(describeClip(clip, loadBakedSheet(assets(), clip.sheet)),
              "a: 6 frames, 3 layers, held: 2\n"
              "   1 foot #3 at 0,0 | shown 1-2 | still\n"
              "   2 head #1 at 0,-50 | alpha 1:1 4:0.6,0.3,0.1 | x[0..0.2] y[-50..-49.9] r[0..0.1] in 4 6\n"
              "   3 body #0 at 0,-20 | still\n");
}

TEST_F(ClipTest, ALargerCharacterScalesOnlyWhatItInherits)
{
    write("char/giant.clips", "character giant like=doll scale=2\nclip a like=a\n shift head 2 x=1");
    const BakedClip clip = bakeClip("clip a 2\n layers head\n key 1 ; body x=3 ; head r=10", "giant");

    EXPECT_EQ(clip.sheet, "giant_main");
    // The inherited 3 becomes 6 and the head's rest of -50 becomes -100, while angle and layer
    // scale stay, as the giant's sheet is already drawn larger. The giant's own shift of 1 is
    // added undoubled, which gives 7.
    EXPECT_EQ(clip.frames[0][0], (BakedLayer{1, 6, -100, 1, 1, 10}));
    EXPECT_EQ(clip.frames[1][0]->x, 7);
}

TEST_F(ClipTest, ACharacterThatInheritsNothingScalesItsOwnLengths)
{
    write("char/giant.clips", "character giant scale=2\nrig\n head at=1,-5\nclip a 1\n layers head\n key 1 ; head x=3");
    // With a rig of its own the rest position and the key are both doubled: (1 + 3) * 2 is 8 and
    // -5 * 2 is -10.
    EXPECT_EQ(bakeClip("", "giant").frames[0][0], (BakedLayer{1, 8, -10}));
}

TEST_F(ClipTest, MistakesNameTheirLine)
{
    // A leading space puts the line inside the clip; the last two cases start a statement of their
    // own.
    const std::pair<const char*, const char*> cases[] = {
        {" layers haed", "unknown part \"haed\"; did you mean \"head\"?"},
        {" key 1 leap", "unknown pose \"leap\""},
        {" key 1 ease=fast", "unknown easing \"fast\""},
        {" key 1 ; head z=1", "unknown channel \"z\""},
        {" pics puff 1:smoke.0-3", "in the 8 pictures of doll_main: unknown picture \"smoke.3\""},
        {" hold 6", "there is no frame 6"},
        {" hold 2 part=head", "unknown option \"part\""},
        {" track head.r {sin(q)}", "in {sin(q)}: unknown name \"q\""},
        {" wobble head", "unknown keyword \"wobble\""},
        {"clip b = b", "the clip \"b\" is made from itself"},
        {"include char/nothing.clips", "cannot read"},
    };
    for (const auto& [line, reason] : cases) {
        write("char/doll.clips", kRig + "clip a 5\n" + line);
        expectMistake(std::string("char/doll.clips:12: ") + reason);
    }
}

} // namespace
} // namespace vb::bake
