#pragma once
// The frame's drawing (the Render-phase hook of the render module):
// 1. The screen texture follows Screen (made again on a size change) and is filled with opaque
//    black.
// 2. For each camera of Camera::allCameras():
//    1. OnPreRender of the camera object's CameraListeners (component order, snapshot, guarded);
//    2. the target: targetTexture() or the screen; viewport = pixelRect() rounded;
//    3. the active, enabled ImageEffects of the camera object (component order, snapshot); with
//       any, the camera draws into a temporary texture of the viewport size (DefaultHDR with
//       allowHDR, else Default), which starts as a copy of the target's viewport region when
//       clearFlags is Depth or Nothing;
//    4. clear per clearFlags (Skybox, SolidColor: colour and depth; Depth: depth; Nothing: none);
//    5. items of every draw source for this camera, sorted (DrawItem.h), drawn;
//    6. the effect chain: effect i draws source -> (last ? the target's viewport : a new
//       temporary); sources are released after use; an effect disabled during the chain still
//       finishes it (the change counts from the next frame);
//    7. OnPostRender of the listeners; the camera's renderCount counts up.
// 3. The overlay pass onto the screen: the items collected with camera null, sorted, drawn (the
//    stencil and depth cleared first).
// Every temporary texture taken in a frame is released before the frame ends.
//
// The render layer's own source draws active, enabled MeshRenderer + MeshFilter (shared mesh),
// SkinnedMeshRenderer (bind pose) and SpriteRenderer (one quad of the sprite, tinted) unlit:
// main texture x "_Color" x vertex colour through the fragment program of the material's
// shader; world to clip through the camera, triangles clipped at the near plane; depth tested and
// written for opaque queues. It is always asked first.
#include "engine/render/DrawOrderEntry.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <vector>

namespace engine {

class RenderPipeline {
public:
    static void RenderFrame();
    // Screen::width() x Screen::height(), ARGBFloat, named "Screen"; made on first use (a frame
    // without cameras and overlay items makes none).
    static RenderTexture* screen();
    // What RenderFrame would draw now, in drawing order (cameras by depth, then the overlay pass).
    static std::vector<DrawOrderEntry> DrawOrder();

    // Sources are asked in the order they were added; ids are > 0. The source must outlive its
    // registration.
    static int AddDrawSource(DrawSource* source);
    static void RemoveDrawSource(int id);

    struct Stats {
        int cameras = 0;
        int items = 0;
        std::int64_t triangles = 0;
    };
    static const Stats& lastFrame();

    // Forgets the added sources, the stats and the screen texture (the render module's shutdown).
    static void Reset();
};

} // namespace engine
