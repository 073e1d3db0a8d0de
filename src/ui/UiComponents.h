#pragma once
// The UI layer's addable components: RegisterUiComponents() declares them (again: nothing new).

namespace Zor {

void RegisterUiComponents();

} // namespace Zor
