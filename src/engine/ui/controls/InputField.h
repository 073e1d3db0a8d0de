#pragma once
// A text input field: while focused it reads Input::inputString() each frame (in its
// OnUpdateSelected, EarlyUpdate phase) and shows the text in its text component.
//
// Typing, each code point in order: "\b" deletes the code point before the caret; "\n" or "\r"
// ends the edit in SingleLine and MultiLineSubmit (onEndEdit, focus lost) and is inserted in
// MultiLineNewline; Escape (the key) ends the edit keeping the text; other characters are
// validated (IntegerNumber: digits and a leading '-'; DecimalNumber: those and one '.';
// Alphanumeric: ASCII letters and digits; Pin: digits; the others: anything) and inserted while
// under characterLimit. Every change raises onValueChanged(text), once per code point. Password and
// Pin show asteriskChar per code point. No caret is drawn. readOnly ignores typing.
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UIEvent.h"

#include <string>

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ZOR_OBJECT(InputField, Selectable, "UI.InputField")
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    class OnChangeEvent : public UIEvent<std::string> {
    public:
        OnChangeEvent() = default;
        OnChangeEvent(UIEvent<std::string> e)
            : UIEvent<std::string>(std::move(e)) {} // from its serialised form
    };
    class SubmitEvent : public UIEvent<std::string> {
    public:
        SubmitEvent() = default;
        SubmitEvent(UIEvent<std::string> e)
            : UIEvent<std::string>(std::move(e)) {} // from its serialised form
    };

    Text* textComponent() const;
    void SetTextComponent(Text* t);
    // Shown while the text is empty.
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* g);
    const std::string& text() const { return text_; }
    // Cut to characterLimit and validated by contentType; onValueChanged when the result differs.
    void SetText(std::string v);
    void SetTextWithoutNotify(std::string v);
    // Code points; 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    char32_t asteriskChar = U'*';
    bool isFocused() const { return focused_; }
    // Code points, clamped to the text.
    int caretPosition() const { return caretPosition_; }
    void SetCaretPosition(int p);
    OnChangeEvent& onValueChanged() { return onValueChanged_; }
    SubmitEvent& onEndEdit() { return onEndEdit_; }
    // Focus: typing goes here (the caret at the end).
    void ActivateInputField();
    // Focus lost; raises onEndEdit(text) when it was focused.
    void DeactivateInputField();

    // Reads Input::inputString() while focused.
    void OnUpdateSelected(BaseEventData& e) override;
    // Left button: focus.
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // Ends the edit.
    void OnDeselect(BaseEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void OnDisable() override;

private:
    // Whether `c` may go into `text` at code point `at` (content type and line type).
    bool Accepts(const std::u32string& text, std::size_t at, char32_t c) const;
    // `v` cut to the limit and validated code point by code point.
    std::string Filtered(const std::string& v) const;
    void Store(std::string v, bool sendCallback);
    // The text component and the placeholder show the text.
    void UpdateLabel();

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    int caretPosition_ = 0;
    OnChangeEvent onValueChanged_;
    SubmitEvent onEndEdit_;
};

} // namespace engine
