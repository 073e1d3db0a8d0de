#pragma once
// Shows a local PNG or JPEG file in the raw image of its object: setting the path shows the
// engine's black texture, then LoadImage reads the file and decodes it into the component's own
// texture (made non-readable after the upload), which the raw image then shows.
//
// A file that can't be read, is larger than kMaxFileBytes, is not an image we decode, or whose
// header claims more than the image codec's size limits (checked before the pixels are allocated)
// leaves the black texture shown, with a warning. The texture is destroyed with the component.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

#include <cstdint>
#include <string>

namespace Zor {

class UIExternImage final : public engine::Behaviour {
    ZOR_OBJECT(UIExternImage, engine::Behaviour, "Zor.UIExternImage")
public:
    static constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

    const std::string& path() const { return _path; }
    void SetPath(const std::string& path);
    void ClearImage();
    // True when the file was decoded and is shown.
    bool LoadImage();
    engine::Texture2D* texture();

    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIExternImage>& f);

    std::string _path;
    engine::Ref<engine::Texture2D> _texture;
    engine::Ref<engine::RawImage> _rawImage;

private:
    engine::RawImage* rawImage();
};

} // namespace Zor
