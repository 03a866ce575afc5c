/*
 * Gives tests a component that writes its life-cycle calls into a diary, and a fixture that
 * registers it. Scene text sets the fields named in Describe, while code may set onUpdate
 * directly. Probes share one diary, so its order shows which object was called first. A test acts,
 * steps the game and compares what TakeDiary returns.
 */
#pragma once

#include "engine/data/bound_event.h"
#include "engine/data/registry.h"
#include "support/game_test.h"

// Writes what it is told into a diary, and does what a test wants of it.
class Probe : public Component {
 public:
  struct Diary : std::vector<std::string> {};
  // Empties the diary as it returns it, so the next call gives only what was noted since.
  static std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Diary>(), {}); }

  void Describe(Fields& fields) override {
    fields.Optional("friends", friends);
    fields.Optional("number", number);
    fields.Optional("hideOnAwake", hideOnAwake);
    fields.Optional("onPoke", onPoke);
    fields.Action("Count", [this] { ++number; });
  }

  void Note(const std::string& what) { PerRun<Diary>().push_back(object().Name() + " " + what); }

  std::vector<Ref<Probe>> friends;
  int number = 0;
  bool hideOnAwake = false;
  BoundEvent onPoke;
  Callback onUpdate;

 protected:
  void Awake() override {
    // Reading a friend's number here shows whether links and fields were set before Awake: "awake,
    // sees 3" means that the friend already had its 3.
    Note(friends.empty() ? "awake" : fmt::format("awake, sees {}", friends[0]->number));
    if (hideOnAwake) object().Hide();
  }
  void Start() override { Note("start"); }
  void Update() override { CallIfSet(onUpdate); }
  void OnDestroy() override { Note("destroy"); }
};

class ProbeTest : public GameTest {
 protected:
  ProbeTest() { Registry::Get().Add<Probe>(); }

  Ref<Probe> SpawnProbe(const std::string& name = "A") {
    const auto probe =
        Spawn("{name: " + name + ", components: {Probe: {}}}")->GetComponent<Probe>();
    Step();
    // Drops the notes of the probe's own start, so a test begins with an empty diary.
    Probe::TakeDiary();
    return probe;
  }
};
