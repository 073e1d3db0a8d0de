#pragma once
// A drop-down list of options (text and image); the caption shows the chosen one.
//
// Show: the template is instanced as "Dropdown List" under the nearest root canvas, with one copy
// of its first Toggle per option ("Item i: <text>", item text and image set, the current one on),
// and a full-screen "Blocker" (a transparent image with a button) below it that hides the list; a
// click on an item sets value and hides. ClearOptions on an empty list does nothing; options with
// empty text are kept.
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UIEvent.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Image;
class RectTransform;
class SerializedRefs;
class Text;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ZOR_OBJECT(Dropdown, Selectable, "UI.Dropdown")
public:
    // Serialised as {"text": "...", "image": ref} (a list of them as an array).
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
        static OptionData ReadJson(const nlohmann::json& j, SerializedRefs& refs);
        nlohmann::json WriteJson(SerializedRefs& refs) const;
    };
    class DropdownEvent : public UIEvent<int> {
    public:
        DropdownEvent() = default;
        DropdownEvent(UIEvent<int> e) : UIEvent<int>(std::move(e)) {} // from its serialised form
    };

    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* r);
    Text* captionText() const;
    void SetCaptionText(Text* t);
    Image* captionImage() const;
    void SetCaptionImage(Image* i);
    Text* itemText() const;
    void SetItemText(Text* t);
    Image* itemImage() const;
    void SetItemImage(Image* i);
    const std::vector<OptionData>& options() const { return options_; }
    // Refreshes the caption.
    void SetOptions(std::vector<OptionData> o);
    int value() const { return value_; }
    // Clamped to 0..count - 1 (0 without options); onValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void ClearOptions();
    void AddOptions(const std::vector<OptionData>& o);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Sprite*>& images);
    // The caption from options[value] (empty without options).
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const;
    DropdownEvent& onValueChanged() { return onValueChanged_; }

    // Left button, interactable: Show.
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // Hide.
    void OnCancel(BaseEventData& e) override;

    void OnDisable() override;

private:
    int Clamped(int v) const;
    void Set(int v, bool sendCallback);
    // An item of the shown list was clicked: its value, then the list goes.
    void SelectItem(int index);

    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    DropdownEvent onValueChanged_;
};

} // namespace engine
