#pragma once
// The QR code of a text as a grid of set (dark) and unset cells of a requested size, from
// libqrencode: the text's bytes in 8-bit mode, the smallest version that holds them, error
// correction level L and a quiet zone of 4 modules on each side. The symbol with its quiet zone is
// scaled by the largest whole factor that fits both sides (at least 1, then cut at the edges) and
// centred. A text that is empty or too long for any version gives a grid with no cell set.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Zor {

class QrCodeMatrix {
public:
    static constexpr int kQuietZone = 4;

    // Columns x rows cells, each at least 1.
    static QrCodeMatrix Encode(std::string_view text, int columns, int rows);

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    // Row 0 is the top row of the symbol. False outside the grid.
    bool Get(int column, int row) const;
    // Modules per side of the symbol without the quiet zone (0 when nothing was encoded).
    int modules() const { return _modules; }

private:
    QrCodeMatrix(int columns, int rows);

    int _columns;
    int _rows;
    int _modules = 0;
    std::vector<std::uint8_t> _cells;
};

} // namespace Zor
