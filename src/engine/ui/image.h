#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

// A sprite stretched over the rectangle, or a plain colour when there is no sprite. A sprite with
// a border keeps its edges' size. A rectangle that was given no size takes the sprite's.
class Image : public Graphic {
 public:
  // The side from which a partly filled image is shown.
  enum class FillOrigin { Left, Right, Bottom, Top };
  friend std::vector<std::string_view> EnumNames(FillOrigin) {
    return {"left", "right", "bottom", "top"};
  }

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;
  void Draw(Painter& painter) override;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  void SetNativeSize() { rect().SetSizeDelta(_sprite->size); }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.0f, 1.0f); }
  // Pixels with less alpha than this let the pointer through.
  void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

 protected:
  bool IsSolidAt(Vec2 local) const override;

 private:
  Rect PictureRect() const;
  Rect FilledFraction() const;

  Sprite _sprite;
  bool _preserveAspect = false;
  bool _additive = false;
  FillOrigin _fillOrigin = FillOrigin::Left;
  float _fillAmount = 1;
  float _alphaHitThreshold = 0;
};

Tween Fill(Ref<Image> image, float amount, float seconds);

}  // namespace Engine
