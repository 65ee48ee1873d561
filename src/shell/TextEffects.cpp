/*
 * Runs three text animations on a child called "Text", which is looked up again on later use if it
 * wasn't found before. TextFloat and TextRoll chain tweens through completion callbacks, while
 * TextWrite runs a routine that adds one character per step. All three switch their object off
 * when they finish, and TextRoll also reads that active state to tell whether it is already
 * rolling.
 */
#include "shell/TextEffects.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Tween.h"

namespace {

engine::ui::Text* ChildText(engine::Object* obj) {
  engine::Object* t = obj ? obj->Find("Text") : nullptr;
  return t ? t->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

// ---- TextFloat

void TextFloat::OnCreate() {
  show_text = ChildText(object());
  start_pos = object()->LocalPosition();
  has_start_ = true;
}

void TextFloat::Show(const std::string& text) {
  engine::Object* obj = object();
  if (!has_start_) start_pos = obj->LocalPosition();
  obj->SetActive(true);
  if (!show_text) show_text = ChildText(obj);
  // Returns to the recorded start, since an earlier float may have left the object higher up.
  obj->SetLocalPosition(start_pos);
  float width = 0;
  if (show_text) {
    show_text->fit_width = true;
    show_text->SetText(text);
    // The layout is rebuilt before measuring so that the width belongs to the new text; the object
    // then gets 20 more.
    show_text->RebuildLayout();
    width = engine::ui::EnsureRect(show_text->object()).Width();
  }
  engine::ui::EnsureRect(obj).SetSize(width + 20, 88);
  obj->SetLocalScale(1, 1, 1);
  // Stops the float still running under this name before the next one starts, as its completion
  // would hide the new text.
  engine::ui::KillTweens(obj->name());
  engine::Ref<engine::Object> ref(obj);
  engine::ui::DoLocalMoveY(obj, FloatDist, FloatTime).Id(obj->name()).OnComplete([ref] {
    if (engine::Object* o = ref.Get()) o->SetActive(false);
  });
}

// ---- TextRoll

void TextRoll::OnCreate() { show_text = ChildText(object()); }

engine::ui::Text* TextRoll::TextWidget() {
  if (!show_text) show_text = ChildText(object());
  return show_text;
}

void TextRoll::Show(const std::string& text) {
  show_queue.push_back(text);
  // An active object means a text is on its way, and Leave will fetch the next one; only an
  // inactive one needs a start.
  if (!object()->ActiveSelf()) ShowNext();
}

void TextRoll::ShowNext() {
  if (show_queue.empty()) {
    object()->SetActive(false);
    return;
  }
  object()->SetActive(true);
  std::string text = std::move(show_queue.front());
  show_queue.pop_front();
  engine::ui::Text* t = TextWidget();
  if (!t) return;
  t->SetText(text);
  engine::Object* label = t->object();
  engine::Vec3 p = label->LocalPosition();
  p.x = RollDist;
  label->SetLocalPosition(p);
  const std::size_t chars = engine::ui::CodePointCount(text);
  // Texts over ten characters stay 0.4 seconds longer per extra character: 25 characters give 3 +
  // 0.4 * 15 = 9 seconds with the default StopTime. The comparison keeps the unsigned subtraction
  // from wrapping for short texts.
  const double stay = StopTime + 0.4 * static_cast<double>(chars > 10 ? chars - 10 : 0);
  engine::Ref<TextRoll> self(this);
  engine::ui::DoLocalMoveX(label, 0, RollTime).OnComplete([self, stay] {
    if (TextRoll* r = self.Get()) {
      r->Invoke(stay, [self] {
        if (TextRoll* r2 = self.Get()) r2->Leave();
      });
    }
  });
}

void TextRoll::Leave() {
  engine::ui::Text* t = TextWidget();
  if (!t) return;
  engine::Ref<TextRoll> self(this);
  engine::ui::DoLocalMoveX(t->object(), -RollDist, RollTime).OnComplete([self] {
    if (TextRoll* r = self.Get()) r->ShowNext();
  });
}

// ---- TextWrite

engine::ui::Text* TextWrite::TextWidget() {
  if (!show_text) show_text = ChildText(object());
  return show_text;
}

void TextWrite::Show(const std::string& text, std::function<void()> end) {
  object()->SetActive(true);
  // A text still being typed is abandoned, and its end callback is replaced without being called.
  if (task_.Running()) StopRoutine(task_);
  // Decoded to code points so that cutting the text after any count can't split a multi-byte
  // character.
  text_ = engine::ui::DecodeUtf8(text);
  written_ = 0;
  end_ = std::move(end);
  if (engine::ui::Text* t = TextWidget()) t->SetText("");
  task_ = StartRoutine(Write());
}

engine::Routine TextWrite::Write() {
  // Ends with the object: a typing text on a closed screen stops typing.
  while (written_ < text_.size()) {
    ++written_;
    if (engine::ui::Text* t = TextWidget()) t->SetText(engine::ui::EncodeUtf8(text_.substr(0, written_)));
    co_yield engine::WaitSeconds(WriteInter);
  }
  // Moved out and cleared before the call, so a callback that calls Show can store a new end_
  // without it being wiped here.
  auto end = std::move(end_);
  end_ = nullptr;
  if (end) end();
  object()->SetActive(false);
}
