#pragma once
// Declares the text-style components' stored fields (part of RegisterUiComponents).
namespace Zor {
void RegisterTextStyleComponents();
}
