#include "ui/widgets/QrCodeMatrix.h"

#include <qrencode.h>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace Zor {

QrCodeMatrix::QrCodeMatrix(int columns, int rows)
    : _columns(std::max(1, columns)), _rows(std::max(1, rows)),
      _cells(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0) {}

bool QrCodeMatrix::Get(int column, int row) const {
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) {
        return false;
    }
    return _cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
                  static_cast<std::size_t>(column)] != 0;
}

QrCodeMatrix QrCodeMatrix::Encode(std::string_view text, int columns, int rows) {
    QrCodeMatrix out(columns, rows);
    if (text.empty()) {
        return out;
    }
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          0, QR_ECLEVEL_L),
        &QRcode_free);
    if (!code) {
        return out;
    }
    const int modules = code->width;
    const int side = modules + 2 * kQuietZone;
    const int scale = std::max(1, std::min(out._columns, out._rows) / side);
    const int left = (out._columns - side * scale) / 2 + kQuietZone * scale;
    const int top = (out._rows - side * scale) / 2 + kQuietZone * scale;
    out._modules = modules;
    for (int row = 0; row < out._rows; ++row) {
        const int my = row - top;
        if (my < 0 || my >= modules * scale) {
            continue;
        }
        for (int column = 0; column < out._columns; ++column) {
            const int mx = column - left;
            if (mx < 0 || mx >= modules * scale) {
                continue;
            }
            const unsigned char module =
                code->data[static_cast<std::size_t>(my / scale) * static_cast<std::size_t>(modules) +
                           static_cast<std::size_t>(mx / scale)];
            out._cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(out._columns) +
                       static_cast<std::size_t>(column)] = module & 1u;
        }
    }
    return out;
}

} // namespace Zor
