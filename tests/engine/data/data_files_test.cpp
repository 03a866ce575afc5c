/*
 * Tests templates, scenes and the asset check, mostly on small YAML files written by the tests
 * themselves. The fixture restarts the game with a temporary folder laid over the assets, so that
 * what Write puts there is found by the usual names. A file therefore has to be written before the
 * template or scene is asked for. Probes in the loaded objects then show which values and
 * references arrived.
 */
#include "engine/data/asset_check.h"
#include "engine/data/scenes.h"
#include "engine/probe.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DataFiles : public ProbeTest {
 protected:
  DataFiles() {
    // The folder already exists here, since members are built before the constructor's body runs.
    // Probe is registered after the restart, so that the new run knows the type when the files
    // name it.
    Restart({.assetOverlay = _folder.Path()});
    Registry::Get().Add<Probe>();
  }

  void Write(const std::string& file, std::string_view text) {
    Files::WriteAtomically(_folder.Path() / file, AsBytes(text));
  }

  TemporaryFolder _folder;
};

// The line under test is put third in its file, after the name and the children, hence the `:3:`
// in the message. The two children called Twin make that name ambiguous, and One has no Probe to
// refer to. `tag: ]` does not parse at all, so only its place is checked.
TEST_F(DataFiles, AFaultIsToldWithFileAndLineAndLeavesNothingBehind) {
  Write("loop/self.yaml", "name: Self\nchildren: [{template: loop/self}]");
  const std::pair<const char*, const char*> kCases[] = {
      {"colour: red", "unknown key 'colour'; expected one of name,"},
      {"name: Again", "duplicate key 'name'"},
      {"rect: {pos: [1, two]}", "expected a number, found 'two'"},
      {"rect: {anchor: middle}", "expected one of bottom-left,"},
      {"image: art/kit/no_such", "there is no 'art/kit/no_such'"},
      {"components: {Gizmo: {}}", "found 'Gizmo'"},
      {"components: {Probe: {numbre: 1}}", "unknown key 'numbre'"},
      {"components: {Samples.SpriteSwarm: {}}", "expected the key 'count'"},
      {"components: {Probe: {friends: [Nobody]}}", "'Nobody' leads nowhere"},
      {"components: {Probe: {friends: [One]}}", "expected a Probe on"},
      {"components: {Probe: {friends: [Twin]}}", "'Twin' could be"},
      {"components: {Probe: {onPoke: [{target: ., call: Fly}]}}", "offers 'Fly'"},
      {"components: {Canvas: {sorting: {layer: Sky}}}", "there is no 'Sky'"},
      {"overrides: {Three: {active: false}}", "has no child 'Three'"},
      {"template: no/such", "there is no 'no/such'"},
      {"tag: ]", ""}};
  const auto parent = Spawn("name: Parent");
  int number = 0;
  for (const auto& [line, message] : kCases) {
    const std::string name = fmt::format("bad/case{}", number++);
    Write(name + ".yaml",
          fmt::format("name: Bad\nchildren: [{{name: One}}, {{name: Twin}}, {{name: Twin}}]\n{}\n",
                      line));
    EXPECT_THAT([&] { Instantiate(Template::Find(name), parent); },
                testing::ThrowsMessage<DataError>(
                    AllOf(StartsWith(name + ".yaml:3: "), HasSubstr(message))));
  }
  // A template that contains itself has to throw rather than nest without end. The parent being
  // empty afterwards shows that the failed copies, this one included, were removed.
  EXPECT_THROW(Instantiate(Template::Find("loop/self"), parent), DataError);
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(DataFiles, TemplatesNestTakeOverridesAndKeepTheirOwnReferences) {
  Write("kit/card.yaml", R"(
name: Card
rect: {size: [200, 100], pos: [1, 1]}
components: {Probe: {friends: [Price, Card], number: 1}}
children: [{name: Price, components: {Probe: {number: 5}}}])");
  Write("kit/row.yaml", R"(
name: Row
children:
  - {template: ./card, name: First}
  - template: ./card
    name: Second
    rect: {pos: [300, 0]}
    overrides: {Price: {components: {Probe: {number: 9}}, children: [{name: Coin}]}})");
  // `./card` is looked up beside the file that names it. The references are resolved inside each
  // card: Price leads to that card's own child, and Card still leads to the card's root although
  // the copy is called Second. Overrides change only what they name, so the second card moves to
  // (300, 0) but keeps its size of 200 by 100.
  Spawn("template: kit/row");

  const auto first = Named<Probe>("First"), second = Named<Probe>("Second");
  EXPECT_EQ(first->friends[0]->number, 5);
  EXPECT_EQ(second->friends[0]->number, 9);
  EXPECT_EQ(second->friends[1], second);
  EXPECT_EQ(second->friends[0]->object().ChildCount(), 1);
  EXPECT_THAT(second->rect().AnchoredPosition(), IsAt(300, 0));
  EXPECT_THAT(second->rect().Size(), IsAt(200, 100));
}

// References into the copied tree are turned to the copy's own objects, while Outside, which lies
// beyond it, stays shared. The copy starts from the live value 3, not from the one in the text,
// and its event counts its own Piece up to 4, leaving the original at 3.
TEST_F(DataFiles, ACopyOfALiveObjectHasItsPresentValuesAndPointsIntoItself) {
  const auto root = Spawn(R"(
name: Root
children:
  - {name: Outside, components: {Probe: {}}}
  - name: Wood
    components: {Probe: {friends: [Piece, Outside], onPoke: [{target: Piece, call: Count}]}}
    children: [{name: Piece, components: {Probe: {}}}])");
  Named<Probe>("Piece")->number = 3;

  const auto copy = Instantiate(Named("Wood"), root, {2, 1, 0}, -10)->GetComponent<Probe>();
  copy->onPoke.Raise();
  EXPECT_EQ(copy->friends[0], copy->object().Child(0)->GetComponent<Probe>());
  EXPECT_EQ(copy->friends[1], Named<Probe>("Outside"));
  EXPECT_EQ(copy->friends[0]->number, 4);
  EXPECT_EQ(Named<Probe>("Piece")->number, 3);
  EXPECT_THAT(PositionOf(copy), IsAt(2, 1));
  EXPECT_NEAR(copy->transform().EulerAngles().z, 350, 1e-3);
}

TEST_F(DataFiles, ALoadDestroysTheOldSceneAndWakesTheNewOneBeforeItIsDone) {
  Write("scenes/one.yaml",
        "objects: [{name: Old, components: {Probe: {}}}, {name: Kept, components: {Probe: {}}}]");
  Write("scenes/two.yaml", "objects: [{name: New, components: {Probe: {}}}]");
  game().Open("One");
  const auto kept = Named<Probe>("Kept");
  kept->object().KeepAcrossScenes();
  Scenes::onLoaded.Add(kept, &Probe::Note);
  Probe::TakeDiary();

  const auto load = Scenes::LoadAsync("Two");
  // The load takes two frames: after the first it waits at 0.9, and the second does the exchange.
  // In that one frame the old objects go, the new ones wake, the listener that was kept is told
  // the scene's name, and only then do the new ones start.
  Step();
  EXPECT_FALSE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Old destroy", "New awake", "Kept Two", "New start"));

  // A failed load also counts as done, so that nobody waits for it forever; the scene before it
  // stays active and the reason is logged.
  const auto failed = Scenes::LoadAsync("Three");
  Step();
  EXPECT_TRUE(failed->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "Two");
  EXPECT_THAT(game().TakeErrors(), ElementsAre("There is no scene 'Three'"));
}

TEST_F(DataFiles, TheCheckFindsBrokenAndForgottenFiles) {
  Write("templates/broken.yaml", "name: Broken\nimage: art/no_such");
  Write("settings/forgotten.yaml", "volume: 1");
  CheckAssets();
  // The broken template is reported with its line, while the settings file, sound in itself, is
  // reported as a whole. Contains leaves room for other messages.
  EXPECT_THAT(game().TakeErrors(), AllOf(Contains(StartsWith("templates/broken.yaml:2")),
                                         Contains(StartsWith("settings/forgotten.yaml"))));
}

}  // namespace
