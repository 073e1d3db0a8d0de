#pragma once
// A cross-fade between sprites on two images: SwitchImage(name) lets _lastImage keep showing the
// previous sprite (in _targetColor) while _curImage shows the new one, fading in from fully
// transparent to _targetColor over _smoothTime seconds; then _lastImage is cleared and hidden.
// A switch during a fade starts over from the sprites shown. Unknown names change nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <map>
#include <string>
#include <vector>

namespace Zor {

class SmoothImageSwitcher final : public engine::Behaviour {
    ZOR_OBJECT(SmoothImageSwitcher, engine::Behaviour, "Zor.SmoothImageSwitcher")
public:
    const std::string& imageName() const { return _imageName; }
    void SetImageName(const std::string& name);
    void SwitchImage(const std::string& name);
    // Null for a name not in the list (or before the first frame).
    engine::Sprite* FindSprite(const std::string& name) const;
    bool fading() const { return _fading; }

    void Start() override;
    void Update() override;

    static void DeclareFields(engine::SerializedFields::Declarer<SmoothImageSwitcher>& f);

    std::vector<engine::Ref<engine::Sprite>> _spriteList;
    std::map<std::string, engine::Ref<engine::Sprite>> _spriteDic;
    engine::Ref<engine::Image> _lastImage;
    engine::Ref<engine::Image> _curImage;
    float _smoothTime = 1.0f;
    engine::Color _targetColor = engine::Color::white;
    std::string _imageName;

private:
    void FinishFade();

    bool _fading = false;
    bool _fadeStarted = false;
    float _fadeTime = 0;
};

} // namespace Zor
