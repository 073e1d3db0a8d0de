#pragma once
// Something that tells layout groups and fitters its minimum, preferred and flexible size. The
// inputs are computed children first (CalculateLayoutInput*), horizontal before vertical.
// Values below 0 mean "not set" (the next element of the object with a lower priority, or the
// default, decides).
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among the elements of one object the highest priority that sets a value wins.
    virtual int layoutPriority() const = 0;
};

} // namespace engine
