#pragma once
// The stages of one canvas update (CanvasUpdateRegistry::PerformUpdate): the layout queue runs
// Prelayout, Layout and PostLayout; the graphic queue PreRender and LatePreRender.
namespace engine {

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

} // namespace engine
