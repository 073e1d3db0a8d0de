#pragma once
// Shows the QR code of a text in the raw image of its object. The code texture (_width x _height
// pixels, each at least 1; 32-bit RGBA with mip maps) is made on first use and destroyed with the
// component. On the first frame the raw image shows it and the code is drawn; setting code draws
// it again at once. Drawing happens only while playing.
//
// The code is drawn a quarter turn round, which scanners read as usual: the pixel in column c and
// row r (rows from the bottom) is black when the code's cell in column r and row c is set, the
// code being asked for with as many columns as the texture has rows and as many rows as it has
// columns, so every size, square or not, reads inside it. An empty code draws a blank (all white)
// texture.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

#include <string>

namespace Zor {

class QRCodeImage final : public engine::Behaviour {
    ZOR_OBJECT(QRCodeImage, engine::Behaviour, "Zor.QRCodeImage")
public:
    const std::string& code() const { return _code; }
    void SetCode(const std::string& code);
    engine::Texture2D* texture();

    void Start() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<QRCodeImage>& f);

    int _width = 256;
    int _height = 256;
    std::string _code;
    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<engine::Texture2D> _texture;

private:
    void Draw();
};

} // namespace Zor
