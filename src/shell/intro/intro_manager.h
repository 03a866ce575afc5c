#pragma once

#include <string>

#include "engine/media/video_player.h"
#include "engine/prelude.h"

// Runs the intro scene. After launch: the video, the bus ride, the title, the level select. After
// a level: the level select at once.
class IntroManager : public Component {
 public:
  static inline Ref<IntroManager> Ins;
  // Raised with a tile that was tapped.
  static inline StaticEvent<Ref<SceneObject>> onClickChooseLevel;
  // Raised when the video has faded out.
  static inline StaticEvent<> onLoadIntro;

  void Describe(Fields& fields) override;

  // From the title to the level select, and back.
  void ShowMainMenuPanel();
  void BackToMenuScreen();

  void LoadGameplayScene();
  void CallBannerAds();
  void HideBannerAds();
  void CallInterAds(const std::string& where);

  void OnClickChooseLevel(Ref<SceneObject> tile) { onClickChooseLevel.Raise(tile); }
  void OnLoadIntro() { onLoadIntro.Raise(); }
  bool AllowChooseLevel() const { return _allowChooseLevel; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowStarTotal();
  void AddedDefaultItems();
  void ReturnFromLevel();
  void RunIntro();
  void ShowMenuPanel();
  void OpenLevelSelect();
  void ClickChooseLevel(Ref<SceneObject> tileObject);

  // Blocks input, and gives a sequence that begins by fading the screen to black.
  Sequence FadeToBlack(float seconds);
  // Does `change` while the screen is black, and `afterwards` once it is clear again.
  void FadeThrough(float seconds, Callback change, Callback afterwards = {});
  RectTransform& LevelRow() const;

  Ref<SceneObject> _introVideoPanel;
  Ref<SceneObject> _introPanel;     // the bus ride
  Ref<SceneObject> _menuPanel;      // the title; drawn over the level select
  Ref<SceneObject> _mainmenuPanel;  // the level select; its first child is the scrolling row
  Ref<Image> _blackScreenPanel;
  Ref<Button> _playButton;
  Ref<SceneObject> _introBackgroundContainer;
  Ref<SceneObject> _introBusContainer;
  Ref<Button> _skipButton;
  Ref<SceneObject> _stopPos;
  Ref<Text> _starTotalNumber;

  Ref<VideoPlayer> _introVideo;
  bool _allowChooseLevel = true;
  bool _isLoadedGameplay = false;
  bool _wasInMainMenu = false;
  bool _pressedSkipButton = false;
};
