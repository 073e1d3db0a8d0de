#include "engine/ui/controls/Dropdown.h"

#include "engine/assets/ObjectTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace engine {

namespace {

// Sorting orders of the shown list and of the blocker under it.
constexpr int kListOrder = 30000;
constexpr int kBlockerOrder = 29999;
const char kBlockerTag = 0;
const char kItemTag = 0;

// The sibling indices from `root` down to `t` (empty when t is root; none when t is not below it).
bool PathBelow(const Transform* root, const Transform* t, std::vector<int>& path) {
    path.clear();
    for (; t && t != root; t = t->parent()) {
        path.push_back(t->GetSiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return t == root;
}

Transform* Follow(Transform* root, const std::vector<int>& path) {
    for (int index : path) {
        if (!root || index >= root->childCount()) {
            return nullptr;
        }
        root = root->GetChild(index);
    }
    return root;
}

// A component at the same place under `copy` as `original` is under `originalRoot`.
template <typename T> T* Counterpart(const T* original, const Transform* originalRoot, Transform* copy) {
    std::vector<int> path;
    if (!original || !PathBelow(originalRoot, original->transform(), path)) {
        return nullptr;
    }
    Transform* t = Follow(copy, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void AddOverrideCanvas(GameObject* go, int order) {
    auto* canvas = go->GetComponent<Canvas>();
    if (!canvas) {
        canvas = go->AddComponent<Canvas>();
    }
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    if (!go->GetComponent<GraphicRaycaster>()) {
        go->AddComponent<GraphicRaycaster>();
    }
}

} // namespace

Dropdown::OptionData Dropdown::OptionData::ReadJson(const nlohmann::json& j, SerializedRefs& refs) {
    OptionData o;
    if (!j.is_object()) {
        return o;
    }
    if (auto t = j.find("text"); t != j.end() && t->is_string()) {
        o.text = t->get<std::string>();
    }
    if (auto i = j.find("image"); i != j.end()) {
        o.image = Cast<Sprite>(refs.Resolve(*i));
    }
    return o;
}

nlohmann::json Dropdown::OptionData::WriteJson(SerializedRefs& refs) const {
    return {{"text", text}, {"image", refs.Write(image.get())}};
}

RectTransform* Dropdown::templateRect() const {
    return template_.get();
}

void Dropdown::SetTemplate(RectTransform* r) {
    template_ = r;
}

Text* Dropdown::captionText() const {
    return captionText_.get();
}

void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

Image* Dropdown::captionImage() const {
    return captionImage_.get();
}

void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

Text* Dropdown::itemText() const {
    return itemText_.get();
}

void Dropdown::SetItemText(Text* t) {
    itemText_ = t;
}

Image* Dropdown::itemImage() const {
    return itemImage_.get();
}

void Dropdown::SetItemImage(Image* i) {
    itemImage_ = i;
}

void Dropdown::SetOptions(std::vector<OptionData> o) {
    options_ = std::move(o);
    RefreshShownValue();
}

int Dropdown::Clamped(int v) const {
    return options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool sendCallback) {
    const int next = Clamped(v);
    if (next == value_) {
        return;
    }
    value_ = next;
    RefreshShownValue();
    if (sendCallback) {
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::ClearOptions() {
    if (options_.empty()) {
        return;
    }
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& o) {
    options_.insert(options_.end(), o.begin(), o.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        options_.push_back({t, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Sprite*>& images) {
    for (Sprite* s : images) {
        options_.push_back({std::string(), s});
    }
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size())
                                  ? &options_[static_cast<std::size_t>(value_)]
                                  : nullptr;
    if (Text* caption = captionText_.get()) {
        caption->SetText(shown ? shown->text : std::string());
    }
    if (Image* image = captionImage_.get()) {
        image->SetSprite(shown ? shown->image.get() : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

bool Dropdown::IsExpanded() const {
    GameObject* list = list_.get();
    return list && !list->destroyPending();
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded()) {
        return;
    }
    RectTransform* templ = template_.get();
    if (!templ) {
        Log::Error("Dropdown {0}: no template to show the options with", gameObject()->name());
        return;
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) {
        Log::Error("Dropdown {0}: no canvas above to show the options in", gameObject()->name());
        return;
    }
    if (!templ->gameObject()->GetComponentInChildren<Toggle>(true)) {
        Log::Error("Dropdown {0}: the template has no toggle for the options", gameObject()->name());
        return;
    }
    auto life = Life();

    // The blocker: a full-screen transparent button under the list that hides it.
    auto* blockerRect = GameObject::Create("Blocker")->AddComponent<RectTransform>();
    blockerRect->SetParent(root->transform(), false);
    blockerRect->SetAnchorMin(Vector2::zero);
    blockerRect->SetAnchorMax(Vector2::one);
    blockerRect->SetSizeDelta(Vector2::zero);
    GameObject* blocker = blockerRect->gameObject();
    AddOverrideCanvas(blocker, kBlockerOrder);
    blocker->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    blocker->AddComponent<Button>()->onClick().AddListener(
        this, [this] { Hide(); }, &kBlockerTag);
    blocker_ = blocker;

    // The list: a copy of the template at the template's place.
    GameObject* list = Instantiate(templ->gameObject(), root->transform());
    if (!life->object || !list) {
        return;
    }
    list->SetName("Dropdown List");
    list->transform()->SetPosition(templ->transform()->position());
    list->transform()->SetRotation(templ->transform()->rotation());
    list->SetActive(true);
    AddOverrideCanvas(list, kListOrder);
    list_ = list;

    auto* item = list->GetComponentInChildren<Toggle>(true);
    auto* itemRect = item ? Cast<RectTransform>(item->transform()) : nullptr;
    Text* text = Counterpart(itemText_.get(), templ, list->transform());
    Image* image = Counterpart(itemImage_.get(), templ, list->transform());
    std::vector<int> textPath;
    std::vector<int> imagePath;
    if (text) {
        PathBelow(item->transform(), text->transform(), textPath);
    }
    if (image) {
        PathBelow(item->transform(), image->transform(), imagePath);
    }
    const float itemHeight = itemRect ? itemRect->rect().height : 0.0f;
    const Vector2 firstPosition = itemRect ? itemRect->anchoredPosition() : Vector2::zero;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const OptionData& option = options_[i];
        GameObject* copy = Instantiate(item->gameObject(), item->transform()->parent());
        if (!life->object || !copy) {
            return;
        }
        copy->SetName("Item " + std::to_string(i) + ": " + option.text);
        copy->SetActive(true);
        if (auto* r = Cast<RectTransform>(copy->transform())) {
            r->SetAnchoredPosition(firstPosition - Vector2{0, itemHeight * static_cast<float>(i)});
        }
        if (Transform* t = text ? Follow(copy->transform(), textPath) : nullptr) {
            if (Text* label = t->gameObject()->GetComponent<Text>()) {
                label->SetText(option.text);
            }
        }
        if (Transform* t = image ? Follow(copy->transform(), imagePath) : nullptr) {
            if (Image* picture = t->gameObject()->GetComponent<Image>()) {
                picture->SetSprite(option.image.get());
                picture->SetEnabled(static_cast<bool>(option.image));
            }
        }
        auto* toggle = copy->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        toggle->onValueChanged().AddListener(
            this, [this, index](bool) { SelectItem(index); }, &kItemTag);
    }
    item->gameObject()->SetActive(false);
    if (auto* content = itemRect ? Cast<RectTransform>(itemRect->parent()) : nullptr;
        content && !options_.empty()) {
        Vector2 size = content->sizeDelta();
        size.y += itemHeight * static_cast<float>(options_.size() - 1);
        content->SetSizeDelta(size);
    }
}

void Dropdown::SelectItem(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) {
        Object::Destroy(list);
    }
    if (GameObject* blocker = blocker_.get()) {
        Object::Destroy(blocker);
    }
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) {
        Show();
    }
}

void Dropdown::OnSubmit(BaseEventData& /*e*/) {
    Show();
}

void Dropdown::OnCancel(BaseEventData& /*e*/) {
    Hide();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

} // namespace engine
