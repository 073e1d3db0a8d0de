#pragma once
// A stencil mask: the graphic on the same object masks everything below it to the pixels it
// covers (alpha above 0.001); with showMaskGraphic off the graphic itself shows nothing.
// Enabling or disabling it, or a change of showMaskGraphic, marks the materials of the graphics
// below it dirty (MaskableGraphic::RecalculateMasking).
#include "engine/core/Component.h"
#include "engine/ui/graphics/IMaterialModifier.h"

namespace engine {

class Graphic;

class Mask : public Behaviour, public IMaterialModifier {
    ZOR_OBJECT(Mask, Behaviour, "UI.Mask")
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on);
    // The graphic on the same object (a Mask without one masks nothing).
    Graphic* graphic() const;
    // Active, enabled and with a graphic.
    bool MaskEnabled() const;
    // baseMaterial: the stencil is drawing state in our renderer (CanvasDrawSource).
    Material* GetModifiedMaterial(Material* baseMaterial) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
