#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace Engine {

// Text with colour tags. In a rectangle with a size it wraps, and shrinks when it would not fit.
// It takes no raycasts unless it is told to.
class Text : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };
  friend std::vector<std::string_view> EnumNames(Alignment) { return {"left", "center", "right"}; }

  Text() { SetRaycastTarget(false); }
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

 private:
  void DrawLetters(Painter& painter, int outline) const;

  std::string _text;
  int _size = 48;
  Alignment _alignment = Alignment::Center;
  int _outline = 0;
  Color _outlineColor{0, 0, 0};

  std::optional<TextLayout> _layout;
  float _layoutWidth = 0;
};

// Types `to` letter by letter over what the text showed before.
Tween Type(Ref<Text> text, std::string to, float seconds);

}  // namespace Engine
