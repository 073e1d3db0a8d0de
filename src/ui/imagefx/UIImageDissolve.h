#pragma once
// A dissolve on the image of its object: at creation the image gets a private material of
// "Zor/UI/ImageDissolve" with "_DissolveTex", "_DissolveIntensity" and "_DissolveValue" from the
// fields. The setters keep dissolveIntensity in 0..1 and dissolveValue in 0..2 and write the value
// into that material at once.
//
// The component writes into and destroys only the material it made: when something else has put
// another material on the image since, that material is left as it is (it may be shared).
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Zor {

class UIImageDissolve final : public engine::Behaviour {
    ZOR_OBJECT(UIImageDissolve, engine::Behaviour, "Zor.UIImageDissolve")
public:
    static constexpr const char* kShaderName = "Zor/UI/ImageDissolve";

    engine::Texture* dissolveTex() const { return _dissolveTex.get(); }
    void SetDissolveTex(engine::Texture* texture);
    float dissolveIntensity() const { return _dissolveIntensity; }
    void SetDissolveIntensity(float value);
    float dissolveValue() const { return _dissolveValue; }
    void SetDissolveValue(float value);

    // The material made at creation (null without an image).
    engine::Material* dissolveMaterial() const { return _material.get(); }

    void Awake() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIImageDissolve>& f);

    engine::Ref<engine::Texture> _dissolveTex;
    float _dissolveIntensity = 0.5f;
    float _dissolveValue = 2.0f;
    engine::Ref<engine::Image> m_SelfImage;

private:
    engine::Ref<engine::Material> _material;
};

} // namespace Zor
