#pragma once
// Something that sets the rectangles of its children (a layout group) or of its own object (a
// fitter). Controllers are called parents first, horizontal before vertical. The empty marker
// interfaces say which kind it is: a layout root is the highest chain of ILayoutGroups.
namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

} // namespace engine
