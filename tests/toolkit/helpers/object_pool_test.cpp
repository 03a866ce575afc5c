/*
 * Checks that a pool hands out a returned object before it copies its template again, and that it
 * ignores objects it did not hand out. Returns are recorded through OnObjRemoved, and copies are
 * counted as children of the shelf.
 */
#include "toolkit/helpers/object_pool.h"

#include "support/game_test.h"

namespace {

class ObjectPoolTest : public GameTest {
 protected:
  ObjectPoolTest()
      : _shelf(Spawn("{name: Shelf, rect: {}}")),
        _pool(Template::Parse("{name: Cup, rect: {}}"), _shelf) {
    _pool.OnObjRemoved = [this](ObjectPool::Item item) { given.push_back(item); };
  }

  // A copy that was moved to another parent is not counted until the pool puts it back.
  int Copies() const { return _shelf->ChildCount(); }

  Ref<SceneObject> _shelf;
  ObjectPool _pool;
  std::vector<ObjectPool::Item> given;
};

TEST_F(ObjectPoolTest, MakesACopyOnlyWhenNoneIsReadyAndTakesBackOnlyItsOwn) {
  const ObjectPool::Item first = _pool.GetObjInPool();
  EXPECT_EQ(Copies(), 1);
  _pool.RemoveObj(Spawn("{name: Stranger, rect: {}}"));
  EXPECT_TRUE(given.empty()) << "not handed out, so not taken back";

  const Ref<SceneObject> elsewhere = Spawn("{name: Table, rect: {}}");
  first->SetParent(elsewhere);
  _pool.RemoveObj(first);
  EXPECT_EQ(first->Parent(), _shelf);
  EXPECT_THAT(given, testing::ElementsAre(first));
  EXPECT_EQ(_pool.GetObjInPool(), first);
  EXPECT_EQ(Copies(), 1);

  const ObjectPool::Item second = _pool.GetObjInPool();
  EXPECT_EQ(Copies(), 2);
  _pool.RemoveAllCurrentObj();
  EXPECT_TRUE(_pool.listCurrent.empty());
  // The first object is listed twice because it was returned once alone and once together with the
  // second.
  EXPECT_THAT(given, testing::ElementsAre(first, first, second));
  EXPECT_TRUE(first->IsActive()) << "the pool never hides what it takes back";
}

}  // namespace
