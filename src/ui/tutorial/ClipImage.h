#pragma once
// The tutorial mask's image: its material cuts a rectangular hole given in the image's texture
// coordinates ("_CenterX", "_CenterY", "_ClipWidth", "_ClipHeight"). Each mask writes into a copy
// of its material of its own, made when it is created (and again if another material is assigned).
#include "engine/core/SerializedFields.h"
#include "engine/ui/Image.h"

class ClipImage final : public engine::Image {
    ZOR_OBJECT(ClipImage, engine::Image, "ClipImage")
public:
    engine::Vector2 _Center{0.0f, 0.0f};
    engine::Vector2 _Size{0.25f, 0.5f};

    // Stores both and writes them into the material.
    void SetClipUV(const engine::Vector2& center, const engine::Vector2& size);
    // Whether a point in texture coordinates lies in the hole, edges included.
    bool IsInClipRect(const engine::Vector2& uvPos) const;

    void Awake() override;

    static void DeclareFields(engine::SerializedFields::Declarer<ClipImage>& f);

private:
    engine::Material* OwnMaterial();

    engine::Ref<engine::Material> _ownMaterial;
};
