#include "ui/imagefx/SmoothImageSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Zor {

void SmoothImageSwitcher::DeclareFields(engine::SerializedFields::Declarer<SmoothImageSwitcher>& f) {
    f.Field("_spriteList", &SmoothImageSwitcher::_spriteList)
        .Field("_lastImage", &SmoothImageSwitcher::_lastImage)
        .Field("_curImage", &SmoothImageSwitcher::_curImage)
        .Field("_smoothTime", &SmoothImageSwitcher::_smoothTime)
        .Field("_targetColor", &SmoothImageSwitcher::_targetColor)
        .Field("_imageName", &SmoothImageSwitcher::_imageName);
}

void SmoothImageSwitcher::Start() {
    for (const auto& sprite : _spriteList) {
        if (sprite) {
            _spriteDic[sprite->name()] = sprite;
        }
    }
    if (!_imageName.empty()) {
        SwitchImage(_imageName);
    }
}

void SmoothImageSwitcher::SetImageName(const std::string& name) {
    _imageName = name;
    SwitchImage(name);
}

engine::Sprite* SmoothImageSwitcher::FindSprite(const std::string& name) const {
    auto it = _spriteDic.find(name);
    return it == _spriteDic.end() ? nullptr : it->second.get();
}

void SmoothImageSwitcher::SwitchImage(const std::string& name) {
    engine::Sprite* sprite = FindSprite(name);
    if (!sprite) {
        return;
    }
    _fading = false;
    if (_lastImage) {
        _lastImage->gameObject()->SetActive(true);
        _lastImage->SetSprite(_curImage ? _curImage->sprite() : nullptr);
        _lastImage->SetColor(_targetColor);
    }
    if (_curImage) {
        _curImage->SetSprite(sprite);
        _curImage->SetColor(engine::Color::black);
        // The fade's first step runs now, as a routine started here would.
        _fading = true;
        _fadeStarted = false;
        _fadeTime = 0;
        Update();
    }
}

void SmoothImageSwitcher::Update() {
    if (!_fading) {
        return;
    }
    if (_fadeStarted) {
        _fadeTime += engine::Time::deltaTime();
    }
    _fadeStarted = true;
    if (_curImage && _fadeTime < _smoothTime) {
        _curImage->SetColor(_targetColor * (_fadeTime / _smoothTime));
        return;
    }
    FinishFade();
}

void SmoothImageSwitcher::FinishFade() {
    _fading = false;
    if (_curImage) {
        _curImage->SetColor(_targetColor);
    }
    if (_lastImage) {
        _lastImage->SetSprite(nullptr);
        _lastImage->gameObject()->SetActive(false);
    }
}

} // namespace Zor
