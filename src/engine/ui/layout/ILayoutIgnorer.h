#pragma once
// A component that takes its object out of its parent's layout (LayoutElement::ignoreLayout).
namespace engine {

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
