/*
 * Lays out text and draws its letters, with any outline in a first pass beneath the fill. Draw
 * keeps the layout until SetText changes the text or the rectangle's width changes. Type animates
 * through SetText, so each step that alters the text causes a new layout.
 */
#include "engine/ui/text.h"

#include "engine/core/rich_text.h"
#include "engine/data/fields.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"

namespace Engine {

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("text", _text);
  fields.Optional("size", _size);
  fields.Optional("align", _alignment);
  fields.Optional("outline", _outline);
  fields.Optional("outlineColor", _outlineColor);
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _layout.reset();
}

void Text::Draw(Painter& painter) {
  const Rect box = rect().LocalRect();
  // Left, center and right become 0, 0.5 and 1, which serve both the layout and the anchor point
  // within the box.
  const float alignment = static_cast<float>(_alignment) / 2;
  if (!_layout || _layoutWidth != box.Width()) {
    _layoutWidth = box.Width();
    _layout = LayOutText(_text, _size, _layoutWidth, alignment);
  }
  if (_layout->letters.empty()) return;

  // A 400 by 100 layout in a 200 by 100 box is drawn at 0.5 on both axes. Text is never enlarged,
  // and an empty box does not shrink it.
  const Vec2 fit = box.IsEmpty() ? Vec2(1) : box.Size() / _layout->size;
  const Vec2 scale(std::min({fit.x, fit.y, 1.0f}));
  painter.SetTransform(painter.ToWorld() * Affine::From(box.At({alignment, 0.5f}), 0, scale));
  if (_outline > 0) DrawLetters(painter, _outline);
  DrawLetters(painter, 0);
}

void Text::DrawLetters(Painter& painter, int outline) const {
  for (const TextLayout::Letter& letter : _layout->letters) {
    const Glyph& glyph = GetGlyph(letter.code, _size, outline);
    // A tag's colour wins over the graphic's. The latter is made opaque here because Alpha() is
    // multiplied in below.
    const Color color =
        outline > 0 ? _outlineColor : letter.color.value_or(GetColor().WithAlpha(1));
    painter.Draw(glyph.sprite, {glyph.bounds.min + letter.pen, glyph.bounds.max + letter.pen},
                 color.WithAlpha(color.a * Alpha()));
  }
}

Tween Type(Ref<Text> text, std::string to, float seconds) {
  return Tween::Start(&*text, seconds, [text, to]() -> Tween::Apply {
    return [text, to, from = text->GetText()](float t) {
      const auto share = [t](int count) {
        return static_cast<int>(glm::round(static_cast<float>(count) * t));
      };
      const int typed = share(CountLetters(to));
      // Going from 10 letters to 4, halfway shows the first 2 new letters and the last 5 old ones.
      // The maximum keeps old letters from showing at places already typed over.
      const int erased = std::max(typed, share(CountLetters(from)));
      text->SetText(t >= 1 ? to
                           : SliceLetters(to, 0, typed) +
                                 SliceLetters(from, erased, CountLetters(from)));
    };
  });
}

}  // namespace Engine
