#pragma once
// The base of everything a canvas draws: a colour, a material, a mesh built in the graphic's local
// space, and whether it catches the pointer.
//
// Dirty marks and rebuilds. Setters that change what the mesh or the material looks like mark the
// graphic (SetVerticesDirty, SetMaterialDirty: queued with CanvasUpdateRegistry once per frame);
// an equal value marks nothing. Moving, scaling, canvas-group alpha, rendererColor and sorting are
// applied when drawing and never rebuild. A graphic without a canvas is not rebuilt (its marks stay
// until it has one).
//
// The geometry rebuild (UpdateGeometry): the mesh is cleared; OnPopulateMesh fills it; then every
// component of the object that implements IMeshModifier runs ModifyMesh, in component order,
// whatever its enabled flag, over a snapshot taken before the first call (a modifier that destroys
// or adds components changes the next rebuild); an exception is logged per modifier
// ("<Class>.ModifyMesh"). The result is builtMesh() and rebuildCount() counts up.
//
// Hits: a graphic that draws nothing still catches the pointer while raycastTarget is on.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/graphics/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/tween/Tweener.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour, public ICanvasElement, public ICanvasRaycastFilter {
    ZOR_OBJECT(Graphic, Behaviour, "UI.Graphic")
public:
    // Shader "UI/Default", a built-in asset (made on first use, DontUnloadUnusedAsset).
    static Material* defaultGraphicMaterial();

    const Color& color() const { return color_; }
    // Vertices dirty when the colour changes.
    virtual void SetColor(const Color& c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // defaultGraphicMaterial() unless a class has its own.
    virtual Material* defaultMaterial() const;
    // The assigned material, else defaultMaterial().
    Material* material() const;
    // Null when none is assigned: what is serialised as "material".
    Material* assignedMaterial() const { return material_.get(); }
    // Null: back to the default. Material dirty when it changes.
    virtual void SetMaterial(Material* m);
    // material() through the IMaterialModifiers of the object (component order), as of the last
    // material rebuild.
    virtual Material* materialForRendering() const;
    // The white texture (BuiltinTextures::white()) unless a class shows another.
    virtual Texture* mainTexture() const;
    RectTransform* rectTransform() const;
    // The nearest enabled canvas, cached and refreshed on the hierarchy notices.
    Canvas* canvas() const;
    // Its index in its canvas's draw list last frame; -1 when not drawn.
    int depth() const { return depth_; }

    // Layout, vertices and material.
    virtual void SetAllDirty();
    // LayoutRebuilder::MarkLayoutForRebuild of its rect.
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return verticesDirty_; }
    bool materialDirty() const { return materialDirty_; }

    // PreRender: the geometry (when vertices are dirty), then the material (when dirty).
    void Rebuild(CanvasUpdate stage) override;
    Transform* elementTransform() const override;
    Object* elementObject() override { return this; }

    // In local space, as of the last geometry rebuild.
    const VertexHelper& builtMesh() const { return mesh_; }
    int rebuildCount() const { return rebuildCount_; }

    // rect() of its RectTransform, snapped to whole pixels when the canvas is pixel perfect.
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(const Vector2& p) const;
    // The graphic's own filter: true.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;
    // The filters of this object and its ancestors (docs/ui.md, "Event system"); the rectangle
    // test is the raycaster's.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // Drawing state, never a rebuild: selectable tints, toggle marks, cross fades. It multiplies
    // the mesh colours when drawn.
    const Color& rendererColor() const { return rendererColor_; }
    void SetRendererColor(const Color& c) { rendererColor_ = c; }
    // Tweens rendererColor's alpha (or colour) to the target; duration <= 0 sets it at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Wholly outside its rect masks (then neither drawn nor hit).
    bool culled() const { return culled_; }

    virtual void SetNativeSize() {}
    virtual void OnCanvasScaleFactorChanged() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

protected:
    // Default: one quad of GetPixelAdjustedRect() in color(), vertices bottom left, top left, top
    // right, bottom right, uv0 0..1.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // OnPopulateMesh, then the mesh modifiers, then stored (see above).
    virtual void UpdateGeometry();
    // materialForRendering computed again and stored.
    virtual void UpdateMaterial();
    void SetCulled(bool culled) { culled_ = culled; }

private:
    friend class CanvasDrawSource;
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Ref<Material> material_;
    Ref<Material> materialForRendering_;
    Color rendererColor_ = Color::white;
    mutable Ref<Canvas> canvas_;
    VertexHelper mesh_;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
    bool culled_ = false;
    int depth_ = -1;
    int rebuildCount_ = 0;
    Tweener crossFade_; // the running CrossFadeAlpha or CrossFadeColor
};

} // namespace engine
