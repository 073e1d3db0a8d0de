#pragma once
// The base of every texture: a size in pixels and how it is sampled.
#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture : public Object {
    ZOR_OBJECT(Texture, Object, "Texture")
public:
    int width() const { return width_; }
    int height() const { return height_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
};

} // namespace engine
