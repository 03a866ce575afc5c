#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/prelude.h"
#include "shell/gameplay/level_catalog.h"

// Runs the gameplay scene: makes the chosen level, shows the star counter, and leads back to the
// level select.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Ins;

  void Describe(Fields& fields) override;

  // Celebrates and leaves. A level calls it once, after it has paid its stars.
  void WinningState();
  // Shakes the star counter.
  void NotEnoughStar();
  // The star on the star counter, where reward stars end their flight.
  Ref<SceneObject> CounterStar() const { return _counterStar; }

  // For a level with an ending of its own: blocks all input, and leaves.
  void ShowBlockElementPanel() { _blockElementPanel->Show(); }
  void LoadMainMenuScene();

  void CallBannerAds();
  void HideBannerAds();
  void CallInterAds(const std::string& where);

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void SpawnLevel();
  void CelebrateWithPanel(const std::optional<Template>& panel);
  void PlayConfetti();

  std::shared_ptr<const LevelCatalog> _levels;
  Ref<Text> _starTotalNumber;
  Ref<SceneObject> _gameplayPanel;
  Ref<SceneObject> _blockElementPanel;
  Ref<SceneObject> _whitePanel;
  // Templates, so that their art is loaded only with their level.
  std::optional<Template> _level2WinningPanel;
  std::optional<Template> _level4WinningPanel;
  Ref<Text> _starPoint;
  Ref<SceneObject> _counterStar;
  Ref<SceneObject> _confettiEffectContainer;

  Vec3 _defaultPos;
  Color _defaultColor;
  Vec2 _starPointRest;
  bool _isLeaving = false;
};
