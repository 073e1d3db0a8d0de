#pragma once
// The base of components that reach the widgets under their own object by path (UIUtil's family
// on the component's own transform); panels derive from it. ToTop and ToBottom order the object
// among its siblings here; panels override them with their own stacking.
#include "engine/core/Component.h"
#include "ui/UIUtil.h"

#include <string>
#include <string_view>

namespace Zor {

class UIModuleBase : public engine::Behaviour {
    ZOR_OBJECT(UIModuleBase, engine::Behaviour, "Zor.UIModuleBase")
public:
    // Last among its siblings, so that it draws above them.
    virtual void ToTop();
    // First among its siblings.
    virtual void ToBottom();

    engine::Transform* Find(std::string_view subPath) const { return FindChild(subPath); }
    engine::Transform* FindChild(std::string_view subPath) const {
        return UIUtil::FindChild(transform(), subPath);
    }
    engine::Component* GetChildComponent(std::string_view subPath, std::string_view typeName) const {
        return UIUtil::GetChildComponent(transform(), subPath, typeName);
    }
    template <typename T> T* GetChildComponent(std::string_view subPath) const {
        return UIUtil::GetChildComponent<T>(transform(), subPath);
    }
    void SetChildActive(std::string_view subPath, bool active) {
        UIUtil::SetChildActive(transform(), subPath, active);
    }
    bool IsChildActive(std::string_view subPath) const { return UIUtil::IsChildActive(transform(), subPath); }
    void SetText(std::string_view subPath, const std::string& text) {
        UIUtil::SetText(transform(), subPath, text);
    }
    std::string GetText(std::string_view subPath) const { return UIUtil::GetText(transform(), subPath); }
    void SetImage(std::string_view subPath, engine::Sprite* sprite) {
        UIUtil::SetImage(transform(), subPath, sprite);
    }
    engine::Sprite* GetImage(std::string_view subPath) const {
        return UIUtil::GetImage(transform(), subPath);
    }
    void SetColor(std::string_view subPath, const engine::Color& color) {
        UIUtil::SetColor(transform(), subPath, color);
    }
    void SetColor(std::string_view subPath, float r, float g, float b) {
        UIUtil::SetColor(transform(), subPath, r, g, b);
    }
    void SetColor(std::string_view subPath, float r, float g, float b, float a) {
        UIUtil::SetColor(transform(), subPath, r, g, b, a);
    }
    engine::Color GetColor(std::string_view subPath) const { return UIUtil::GetColor(transform(), subPath); }
    void SetInteractable(std::string_view subPath, bool on) {
        UIUtil::SetInteractable(transform(), subPath, on);
    }
    bool IsInteractable(std::string_view subPath) const {
        return UIUtil::IsInteractable(transform(), subPath);
    }
    void SetToggled(std::string_view subPath, bool on) { UIUtil::SetToggled(transform(), subPath, on); }
    bool IsToggled(std::string_view subPath) const { return UIUtil::IsToggled(transform(), subPath); }
    void SetSliderValue(std::string_view subPath, float value) {
        UIUtil::SetSliderValue(transform(), subPath, value);
    }
    float GetSliderValue(std::string_view subPath) const {
        return UIUtil::GetSliderValue(transform(), subPath);
    }
    void SetScrollBarValue(std::string_view subPath, float value) {
        UIUtil::SetScrollBarValue(transform(), subPath, value);
    }
    float GetScrollBarValue(std::string_view subPath) const {
        return UIUtil::GetScrollBarValue(transform(), subPath);
    }
    void SetScrollRectValue(std::string_view subPath, const engine::Vector2& value) {
        UIUtil::SetScrollRectValue(transform(), subPath, value);
    }
    engine::Vector2 GetScrollRectValue(std::string_view subPath) const {
        return UIUtil::GetScrollRectValue(transform(), subPath);
    }
    void SetScrollRectValueH(std::string_view subPath, float value) {
        UIUtil::SetScrollRectValueH(transform(), subPath, value);
    }
    float GetScrollRectValueH(std::string_view subPath) const {
        return UIUtil::GetScrollRectValueH(transform(), subPath);
    }
    void SetScrollRectValueV(std::string_view subPath, float value) {
        UIUtil::SetScrollRectValueV(transform(), subPath, value);
    }
    float GetScrollRectValueV(std::string_view subPath) const {
        return UIUtil::GetScrollRectValueV(transform(), subPath);
    }
    void SetInputFieldText(std::string_view subPath, const std::string& text) {
        UIUtil::SetInputFieldText(transform(), subPath, text);
    }
    std::string GetInputFieldText(std::string_view subPath) const {
        return UIUtil::GetInputFieldText(transform(), subPath);
    }
    float GetWidth(std::string_view subPath) const { return UIUtil::GetWidth(transform(), subPath); }
    float GetHeight(std::string_view subPath) const { return UIUtil::GetHeight(transform(), subPath); }
    void SetWidth(std::string_view subPath, float width) { UIUtil::SetWidth(transform(), subPath, width); }
    void SetHeight(std::string_view subPath, float height) {
        UIUtil::SetHeight(transform(), subPath, height);
    }
    float GetImageFillAmount(std::string_view subPath) const {
        return UIUtil::GetImageFillAmount(transform(), subPath);
    }
    void SetImageFillAmount(std::string_view subPath, float amount) {
        UIUtil::SetImageFillAmount(transform(), subPath, amount);
    }

    // ---- the host's widgets
    void SetRichText(std::string_view subPath, const std::string& text) {
        UIUtil::SetRichText(transform(), subPath, text);
    }
    std::string GetRichText(std::string_view subPath) const {
        return UIUtil::GetRichText(transform(), subPath);
    }
    QRCodeImage* GetQRCodeImage(std::string_view subPath) const {
        return UIUtil::GetQRCodeImage(transform(), subPath);
    }
    void SetQRCodeImage(std::string_view subPath, const std::string& code) {
        UIUtil::SetQRCodeImage(transform(), subPath, code);
    }
    void SetAsyncImage(std::string_view subPath, const std::string& imageId) {
        UIUtil::SetAsyncImage(transform(), subPath, imageId);
    }
    UIItemList* GetItemList(std::string_view subPath) const {
        return UIUtil::GetItemList(transform(), subPath);
    }
    UrlImage* GetUrlImage(std::string_view subPath) const {
        return UIUtil::GetUrlImage(transform(), subPath);
    }
    void SetUrlImage(std::string_view subPath, const std::string& url) {
        UIUtil::SetUrlImage(transform(), subPath, url);
    }
    UIModelView* GetUIModelView(std::string_view subPath) const {
        return UIUtil::GetUIModelView(transform(), subPath);
    }
    UIEffectContainer* GetUIEffect(std::string_view subPath) const {
        return UIUtil::GetUIEffect(transform(), subPath);
    }
    void SetUIEffect(std::string_view subPath, const std::string& assetId) {
        UIUtil::SetUIEffect(transform(), subPath, assetId);
    }
    UIDragItem* GetDragItem(std::string_view subPath) const {
        return UIUtil::GetDragItem(transform(), subPath);
    }
    int GetDragType(std::string_view subPath) const { return UIUtil::GetDragType(transform(), subPath); }
    void SetDragType(std::string_view subPath, int type) { UIUtil::SetDragType(transform(), subPath, type); }
    int GetDragIndex(std::string_view subPath) const { return UIUtil::GetDragIndex(transform(), subPath); }
    void SetDragIndex(std::string_view subPath, int index) {
        UIUtil::SetDragIndex(transform(), subPath, index);
    }
};

} // namespace Zor
