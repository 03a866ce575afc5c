/*
 * Moves balls near a fixed trigger named Net and reads what the trigger noted in the probes'
 * diary. Each test spawns its balls through SpawnBall, which clears the diary, then moves them by
 * hand, by velocity or by gravity and steps the game. Overlaps follow from the sizes: all circles
 * have a radius of 0.5, so two touch when their centres are less than 1 apart.
 */
#include "engine/physics/physics.h"
#include "engine/probe.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what touches it, once for each kind of notice in a frame.
class Toucher : public Probe, public TriggerListener {
  void OnTriggerEnter(Collider2D& other) override { Note("enter " + other.object().Name()); }
  void OnTriggerStay(Collider2D& other) override {
    // The insert succeeds only for a name not yet in the set, so a long stay is noted once, until
    // the exit erases the name.
    if (_stays.insert(other.object().Name()).second) Note("stay " + other.object().Name());
  }
  void OnTriggerExit(Collider2D& other) override {
    _stays.erase(other.object().Name());
    Note("exit " + other.object().Name());
  }
  std::set<std::string> _stays;
};

class Physics : public ProbeTest {
 protected:
  Physics() {
    // Must come before Spawn, whose text names the component.
    Registry::Get().Add<Toucher>();
    Spawn("{name: Net, transform: {}, components: {Toucher: {}, CircleCollider2D: {radius: 0.5}}}",
          _world);
  }
  Ref<SceneObject> SpawnBall(const std::string& at, const std::string& body = "") {
    // The body text is pasted into the components map, so it has to begin with a comma.
    const auto ball = Spawn("{name: Ball, transform: {pos: " + at +
                                "}, components: {CircleCollider2D: {radius: 0.5}" + body + "}}",
                            _world);
    // Lets the new ball take part in a step, then drops whatever was noted on the way.
    Step();
    Probe::TakeDiary();
    return ball;
  }

  // Initialised before the constructor's body runs, which already spawns into it.
  const Ref<SceneObject> _world = SceneObject::Create("World", {}, SceneObject::Space::World);
};

TEST_F(Physics, TriggersTellEnterStayAndExitOfABodyMovedByHand) {
  const auto ball = SpawnBall("[5, 0]");
  ball->transform().SetPosition({0.5f, 0, 0});
  Step(3);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Net enter Ball", "Net stay Ball"));
  ball->transform().SetPosition({5, 0, 0});
  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Net exit Ball"));
}

TEST_F(Physics, ABodyMovedByItsVelocityEntersAndHidingOrDestroyingItIsAnExit) {
  const auto ball = SpawnBall("[-3, 0]", ", Rigidbody2D: {bodyType: Kinematic}");
  ball->GetComponent<Rigidbody2D>()->velocity = {6, 0};
  // At 6 units a second, half a second takes the ball from -3 to 0, right onto the net.
  Wait(0.5f);
  EXPECT_THAT(Probe::TakeDiary(), Contains("Net enter Ball"));

  ball->Hide();
  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Net exit Ball"));
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->velocity, Vec2()) << "hiding stops it";

  // The ball is put back while hidden. Its velocity is zero by now, so it stays there once shown.
  ball->transform().SetPosition({0, 0, 0});
  ball->Show();
  Step(2);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Net enter Ball", "Net stay Ball"));
  ball->Destroy();
  Step(2);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Net exit Ball"));
}

TEST_F(Physics, DynamicBodiesFallAtEarthsGravityTimesTheirScale) {
  const auto heavy = SpawnBall("[20, 0]", ", Rigidbody2D: {}");
  const auto light = SpawnBall("[30, 0]", ", Rigidbody2D: {gravityScale: 0.5}");
  Wait(1);
  EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity.y, -9.81f, 0.2f);
  EXPECT_NEAR(light->GetComponent<Rigidbody2D>()->velocity.y, -9.81f / 2, 0.1f);
  // After one second a body has fallen g / 2, about 4.9. The tolerance leaves room for the error
  // of moving in steps.
  EXPECT_NEAR(PositionOf(heavy).y, -9.81f / 2, 0.3f);
  EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
}

TEST_F(Physics, APointFindsTheColliderThatHoldsIt) {
  SpawnBall("[5, 0]");
  // The fixture is called Physics too, hence the full name. The point lies about 0.36 from the
  // ball's centre, within its radius.
  EXPECT_EQ(Engine::Physics::OverlapPoint({5.3f, 0.2f})->object().Name(), "Ball");
  EXPECT_EQ(Engine::Physics::OverlapPoint({0, 0.4f})->object().Name(), "Net");
  EXPECT_FALSE(Engine::Physics::OverlapPoint({2.5f, 0}));
}

}  // namespace
