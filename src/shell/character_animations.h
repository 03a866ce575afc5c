#pragma once

// The animations of the friends. Code names them only through these constants, so that the asset
// check can find every one in the rig.
struct CharacterSpineAnimations {
  static constexpr auto BLOW = "Blow";
  static constexpr auto CHEER = "Cheer";
  static constexpr auto CLAP_HAND = "Clap_Hand";
  static constexpr auto EXCITED = "Excited";
  static constexpr auto IDLE = "Idle";
  static constexpr auto WAVING = "Waving";
  static constexpr auto ORDER1 = "Order_1";
  static constexpr auto ORDER2 = "Order_2";
  static constexpr auto SHAKE_HEAD = "Shake_Head";
  static constexpr auto IDLE_LAUGH = "Idle_Laugh";
  static constexpr auto LAUGH = "Laugh";
  static constexpr auto RUN_C = "Run_c";
  static constexpr auto SPECIAL = "Special";
  static constexpr auto SIT_AAAA = "Sit_AAAA";
  static constexpr auto SIT_EAT = "Sit_Eat";
  static constexpr auto SIT_IDLE = "Sit_Idle";
  static constexpr auto SIT_SHAKE_HEAD = "Sit_Shake_Head";
  static constexpr auto TAKE_A_PHOTO = "Take_A_Photo";
  static constexpr auto SKIS_UP = "Skis_Up";
  static constexpr auto SKIS_DOWN = "Skis_Down";
  static constexpr auto POSE_1 = "Pose_1";
  static constexpr auto RUN_HAPPY = "Run_Happy";
  static constexpr auto JUMP_CHEER = "Jump_Cheer";
  static constexpr auto JUMP_WIN = "Jump_Win";
  static constexpr auto HAMMER_STRIKE = "Hammmer_Strike";

  static constexpr const char* kPlayed[] = {
      BLOW,      CHEER,      CLAP_HAND,      EXCITED,      IDLE,    WAVING,    ORDER1,
      ORDER2,    SHAKE_HEAD, IDLE_LAUGH,     LAUGH,        RUN_C,   SPECIAL,   SIT_AAAA,
      SIT_EAT,   SIT_IDLE,   SIT_SHAKE_HEAD, TAKE_A_PHOTO, SKIS_UP, SKIS_DOWN, POSE_1,
      RUN_HAPPY, JUMP_CHEER, JUMP_WIN,       HAMMER_STRIKE};

  // Using one of these fails the build: animate it first, then move it up and into `kPlayed`.
  [[deprecated("the rig has no such animation")]] static constexpr auto
      EAT = "Eat",
      HIDE = "Hide", IDLE_SIT = "Idle_Sit", IDLE_JUMP = "Idle_Sleep",
      IDLE_NOSHADOW = "Idle_noShadow", JUMP = "Jump", RUN_SLOW = "Run_Slow", SAD = "Sad",
      WALK_SAD = "Walk_sad", SURPRISE_IDLE = "Surprise_Idle",
      HOLDING_BALLOONS_FLY = "Holding_Balloons_Fly",
      HOLDING_BALLOONS_IDLE = "Holding_Balloons_Idle",
      HOLDING_BALLOONS_LAUGH = "Holding_Balloons_Laugn", JUMP_HIGHT = "Jump_Hight";

  // Logs an error for each of `kPlayed` that the rig lacks.
  static void CheckRig();
};

struct SkateBoardAnimations {
  static constexpr auto IDLE = "Idle";
  static constexpr auto JUMP = "Jump";
  static constexpr auto JUMP_HIGHT = "Jump_Hight";
  static constexpr auto JUMP_CHEER = "Jump_cheer";
  static constexpr auto JUMP_WIN = "Jump_win";
};
