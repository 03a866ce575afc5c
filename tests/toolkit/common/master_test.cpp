/*
 * Exercises helpers for event triggers, child lookup and pivots, and a dictionary with two keys.
 * The trigger tests add and remove listeners, then raise an entry by its position and count the
 * calls, so both the order of the entries and their contents are checked. The other tests compare
 * objects, points or sizes before and after one call.
 */
#include "toolkit/common/master.h"

#include "support/game_test.h"
#include "toolkit/helpers/multi_key_dictionary.h"

namespace {

namespace Master = ORU::Common::Master;
using enum EventTriggerType;

// Counts what it hears through an event trigger.
class Ear : public Component {
 public:
  // One handler takes the event and the other takes nothing, as the listener helpers accept both
  // forms.
  void Hear(const PointerEvent&) { ++heard; }
  void HearAgain() { ++heard; }

  int heard = 0;
};

class MasterTest : public GameTest {
 protected:
  // The ear is put on the trigger's own object, so _trigger must stay declared before _ear:
  // members are initialised in the order of declaration.
  MasterTest()
      : _trigger(*Spawn("{name: Button, rect: {}, components: {EventTrigger: {}}}")
                      ->GetComponent<EventTrigger>()),
        _ear(_trigger->object().AddComponent<Ear>()) {}

  std::vector<EventTriggerType> Types() const {
    std::vector<EventTriggerType> types;
    for (const auto& entry : _trigger->entries) types.push_back(entry.type);
    return types;
  }
  void Raise(std::size_t entry) const { _trigger->entries.at(entry).listeners.Raise({}); }

  Ref<EventTrigger> _trigger;
  Ref<Ear> _ear;
};

TEST_F(MasterTest, ListenersGoToTheFirstEntryOfTheirTypeWhichOutlivesThem) {
  // Two drag listeners share entry 0 and PointerUp gets entry 1, so raising entry 0 counts 2.
  Master::AddEventTriggerListener(_trigger, Drag, _ear, &Ear::Hear);
  Master::AddEventTriggerListener(_trigger, Drag, _ear, &Ear::HearAgain);
  Master::AddEventTriggerListener(_trigger, PointerUp, _ear, &Ear::Hear);
  ASSERT_THAT(Types(), testing::ElementsAre(Drag, PointerUp));
  Raise(0);
  EXPECT_EQ(_ear->heard, 2);

  // One of the same type further down is neither filled nor emptied.
  _trigger->entries.push_back({.type = Drag});
  // Entry 0 now holds Hear twice and HearAgain once. EndDrag becomes entry 3, behind the Drag
  // entry pushed by hand at 2.
  Master::AddEventTriggerListener(_trigger, Drag, _ear, &Ear::Hear);
  Master::AddEventTriggerListener(_trigger, EndDrag, _ear, &Ear::Hear);
  _trigger->entries.at(2).listeners.Add(_ear, &Ear::Hear);
  Master::RemoveEventTriggerListener(_trigger, Drag, _ear, &Ear::Hear);
  // There is no entry of this type; the removal must not add one, as the list of types below
  // shows.
  Master::RemoveEventTriggerListener(_trigger, PointerEnter, _ear, &Ear::Hear);
  _ear->heard = 0;
  Raise(0);
  EXPECT_EQ(_ear->heard, 1) << "both registrations of Hear went, HearAgain stayed";
  // The count was not reset, so 2 means that entry 2 still had its one listener.
  Raise(2);
  EXPECT_EQ(_ear->heard, 2);

  Master::RemoveEventTriggerListener(_trigger, Drag, _ear, &Ear::HearAgain);
  EXPECT_THAT(Types(), testing::ElementsAre(Drag, PointerUp, Drag, EndDrag)) << "emptied, kept";
  // Unlike the removal of single listeners, this takes the entries away, both the one at 0 and the
  // one at 2.
  Master::RemoveAllEventTriggerListener(_trigger, Drag);
  EXPECT_THAT(Types(), testing::ElementsAre(PointerUp, EndDrag));
}

TEST_F(MasterTest, AChildIsFoundByNameAmongHiddenOnesOrIsTheParentItself) {
  const Ref<SceneObject> parent = Spawn(
      "{name: Box, rect: {}, children: [{name: Lid, rect: {}}, {name: Inside, rect: {}, "
      "active: false, children: [{name: Toy, rect: {}}]}]}");
  EXPECT_EQ(Master::GetChildByName(parent, "Box"), parent);
  EXPECT_EQ(Master::GetChildByName(parent, "Toy"), Named("Toy"));
  // Toy hangs under a sibling of Lid, and the search goes only downwards.
  EXPECT_EQ(Master::GetChildByName(Named("Lid"), "Toy"), nullptr);
}

TEST_F(MasterTest, MovingThePivotLeavesATurnedAndScaledRectangleWhereItWas) {
  RectTransform& rect =
      Spawn("{name: Card, rect: {pos: [120, -40], size: [200, 100], rot: 30, scale: [2, 0.5]}}")
          ->rect();
  // In a 200 by 100 rectangle with a centred pivot this is the lower left corner. Once the pivot
  // is (0, 0), the same corner is the local origin and must map to the same point.
  const Vec2 corner = rect.TransformPoint({-100, -50, 0});
  Master::SetPivot(rect, {0, 0});
  EXPECT_EQ(rect.Pivot(), Vec2(0, 0));
  EXPECT_THAT(rect.TransformPoint({0, 0, 0}), IsAt(corner.x, corner.y));
}

TEST(MultiKeyDictionary, ReadingAFirstKeyAddsItButAskingForOneDoesNot) {
  MultiKeyDictionary<std::string, int, float> table;
  EXPECT_FALSE(table.ContainsKey("a", 1));
  EXPECT_TRUE(table.empty());
  table["a"][1] = 0.5f;
  EXPECT_TRUE(table.ContainsKey("a", 1));
  EXPECT_FALSE(table.ContainsKey("a", 2));
  EXPECT_TRUE(table["b"].empty());
  // The read of "b" above created it, so it counts beside "a".
  EXPECT_EQ(table.size(), 2);
}

}  // namespace
