#include "ui/model/ModelSlots.h"

namespace Zor {

int ModelSlots::Take() {
    int index = 0;
    for (int taken : _taken) {
        if (taken != index) {
            break;
        }
        ++index;
    }
    _taken.insert(index);
    return index;
}

void ModelSlots::Give(int index) {
    _taken.erase(index);
}

} // namespace Zor
