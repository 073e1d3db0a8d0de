#pragma once
// A graphic that masks can clip: a RectMask above it sends it its clip rectangle (drawn as a
// scissor, and culling when it lies wholly outside); under stencil Masks it draws with the stencil
// test at its stencilDepth(). The stencil is drawing state in our renderer (CanvasDrawSource reads
// stencilDepth() and the Masks), so no material copies are made for it.
#include "engine/math/Rect.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/IClippable.h"
#include "engine/ui/graphics/IMaterialModifier.h"

namespace engine {

class RectMask;

class MaskableGraphic : public Graphic, public IClippable, public IMaterialModifier {
    ZOR_OBJECT(MaskableGraphic, Graphic, "UI.MaskableGraphic")
public:
    bool maskable() const { return maskable_; }
    // Material dirty when it changes.
    void SetMaskable(bool on);
    // It carries an enabled Mask of its own.
    bool isMaskingGraphic() const;
    // The active, enabled Masks above it (its own excluded).
    int stencilDepth() const;
    // In its canvas's space; validClip() false while no RectMask clips it.
    const Rect& clipRect() const { return clipRect_; }
    bool validClip() const { return validClip_; }

    RectTransform* clippableRect() const override;
    // Registers with the nearest RectMask (MaskUtilities::GetRectMaskForClippable).
    void RecalculateClipping() override;
    void Cull(const Rect& clipRect, bool validRect) override;
    // Stores the clip rectangle; virtual so that host graphics can follow it.
    void SetClipRect(const Rect& clipRect, bool validRect) override;
    // baseMaterial (the stencil is drawing state, see above); a host class may override it.
    Material* GetModifiedMaterial(Material* baseMaterial) override;
    // Masks above it changed: material dirty.
    void RecalculateMasking();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    bool maskable_ = true;
    Rect clipRect_;
    bool validClip_ = false;
    Ref<RectMask> rectMask_; // the mask it is registered with
};

} // namespace engine
