// Zor.QRCodeImage for the scripts: the text shown as a QR code.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/widgets/QRCodeImage.h"

namespace Zor {

void Zor_QRCodeImageWrap::Register(script::Registrar& r) {
    using Q = QRCodeImage;
    Wrap::Class<Q, engine::Behaviour>(r, "QRCodeImage")
        .Eq()
        .ToString()
        .Property<&Q::code, &Q::SetCode>("code");
}

} // namespace Zor
