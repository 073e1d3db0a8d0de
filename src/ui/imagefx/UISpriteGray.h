#pragma once
// Grays the graphic of its object, or every graphic of its subtree (isApplyChildren), except those
// on objects that carry UIIgnoreGray. The setters only mark the component dirty; the next
// per-frame step applies gray or ungray to each target in list order.
//
// Materials: gray is the UI root's shared gray material, or, while grayValue is below 0.99
// (compared in double precision), the component's private copy of it with "_GrayValue" set. A
// graphic whose object carries RichText gets the rich text's own gray copy instead
// (RichText::GetGrayMaterial, one per rich text, destroyed with it), and ungray gives it back the
// material it had before; any other graphic goes back to its default. The private copies belong to
// the component and are destroyed with it; the graphics keep the material they show.
//
// The private gray copy is made at creation from the UI root's gray material. Created without a
// root, the component warns and makes it on first use: a copy when a root exists by then, else a
// material of "Zor/UI/UIGray" of its own, which then also stands in for the shared one.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

#include <vector>

namespace Zor {

class RichText;

class UISpriteGray final : public engine::Behaviour {
    ZOR_OBJECT(UISpriteGray, engine::Behaviour, "Zor.UISpriteGray")
public:
    static constexpr const char* kGrayValueProperty = "_GrayValue";

    void SetIsGray(bool value);
    void SetIsApplyChildren(bool value) { _isApplyChildren = value; }
    void SetGrayValue(float value);

    // The private copy of the root's gray material (made on demand).
    engine::Material* customMaterial();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UISpriteGray>& f);

    bool _isGray = false;
    bool _isApplyChildren = false;
    bool _isDirty = false;
    float _grayValue = 1.0f;
    bool _useCustom = false;
    engine::Ref<engine::Material> _customMaterial;
    engine::Ref<engine::Graphic> m_SelfGrap;
    std::vector<engine::Ref<engine::Graphic>> m_AllGraps;

private:
    struct RichTextTarget {
        engine::Ref<engine::Graphic> graphic;
        engine::Ref<engine::Material> material; // what it showed before the first gray
    };

    void Apply(engine::Graphic* graphic);
    void ApplyRichText(engine::Graphic* graphic, RichText* rich);
    RichTextTarget& RichTextEntry(engine::Graphic* graphic);
    engine::Material* GrayMaterial();

    engine::Ref<engine::Material> _previewMaterial;
    std::vector<RichTextTarget> _richTextTargets;
};

} // namespace Zor
