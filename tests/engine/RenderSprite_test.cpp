// Sprite texture coordinates and sprite atlases.
#include "RenderFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/SpriteAtlas.h"

using namespace engine;

namespace {
using SpriteTest = enginetest::RenderTest;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}
} // namespace

TEST_F(SpriteTest, UvsComeFromTheRectAndTheTextureSize) {
    struct Case {
        int texW, texH;
        Rect rect;
        Rect uv;
    };
    const Case cases[] = {
        {256, 128, {0, 0, 256, 128}, {0, 0, 1, 1}},
        {256, 128, {64, 32, 32, 64}, {0.25f, 0.25f, 0.125f, 0.5f}},
        {512, 256, {128, 0, 384, 64}, {0.25f, 0, 0.75f, 0.25f}},
    };
    for (const Case& c : cases) {
        auto* s = Sprite::Create(ObjectStore::Create<Texture2D>(c.texW, c.texH), c.rect);
        ExpectRect(s->uvRect(), c.uv.x, c.uv.y, c.uv.width, c.uv.height);
        EXPECT_EQ(s->outerUV(), (Vector4{c.uv.xMin(), c.uv.yMin(), c.uv.xMax(), c.uv.yMax()}));
        ExpectRect(s->textureRect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    }
}

TEST_F(SpriteTest, PivotBorderAndInnerUvs) {
    auto* tex = ObjectStore::Create<Texture2D>(100, 200);
    auto* s = Sprite::Create(tex, {10, 20, 40, 80}, {0.25f, 1.0f}, 50.0f, {4, 8, 6, 10});
    EXPECT_EQ(s->pivot(), (Vector2{10, 80}));
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 50.0f);
    const Vector4 inner = s->innerUV();
    EXPECT_FLOAT_EQ(inner.x, 14.0f / 100.0f);
    EXPECT_FLOAT_EQ(inner.y, 28.0f / 200.0f);
    EXPECT_FLOAT_EQ(inner.z, 44.0f / 100.0f);
    EXPECT_FLOAT_EQ(inner.w, 90.0f / 200.0f);
    const auto corners = s->uv();
    EXPECT_EQ(corners[0], (Vector2{0.1f, 0.1f}));
    EXPECT_EQ(corners[2], (Vector2{0.5f, 0.5f}));
}

TEST_F(SpriteTest, SpriteWithoutItsTextureCoversTheWholeUvSquare) {
    auto* tex = ObjectStore::Create<Texture2D>(64, 64);
    auto* s = Sprite::Create(tex, {0, 0, 16, 16});
    Object::DestroyImmediate(tex);
    EXPECT_EQ(s->texture(), nullptr);
    ExpectRect(s->uvRect(), 0, 0, 1, 1);
}

TEST_F(SpriteTest, AtlasGivesANewCloneOnEveryCall) {
    auto* atlas = ObjectStore::Create<SpriteAtlas>("common");
    auto* page0 = ObjectStore::Create<Texture2D>(256, 256);
    auto* page1 = ObjectStore::Create<Texture2D>(128, 64);
    EXPECT_EQ(atlas->AddPage(page0), 0);
    EXPECT_EQ(atlas->AddPage(page1), 1);
    atlas->AddSprite({.name = "btn_ok", .page = 0, .rect = {0, 0, 64, 32}});
    atlas->AddSprite({.name = "icon", .page = 1, .rect = {32, 16, 32, 16}, .pivot = {0, 0}});
    EXPECT_EQ(atlas->spriteCount(), 2);

    Sprite* a = atlas->GetSprite("btn_ok");
    Sprite* b = atlas->GetSprite("btn_ok");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "btn_ok(Clone)");
    EXPECT_EQ(a->texture(), page0);
    EXPECT_EQ(b->texture(), page0) << "clones share the page texture";

    Sprite* icon = atlas->GetSprite("icon");
    EXPECT_EQ(icon->texture(), page1);
    ExpectRect(icon->uvRect(), 0.25f, 0.25f, 0.25f, 0.25f);
    EXPECT_EQ(icon->pivot(), (Vector2{0, 0}));

    // Destroying a clone leaves the atlas whole.
    Object::DestroyImmediate(a);
    EXPECT_NE(atlas->GetSprite("btn_ok"), nullptr);

    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    EXPECT_EQ(atlas->GetSprite("btn_ok(Clone)"), nullptr);

    auto all = atlas->GetSprites();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "btn_ok(Clone)");
    EXPECT_EQ(all[1]->name(), "icon(Clone)");
    EXPECT_NE(atlas->GetSprites()[0], all[0]);
}

TEST_F(SpriteTest, AtlasEntriesReplaceByNameAndNeedTheirPage) {
    auto* atlas = ObjectStore::Create<SpriteAtlas>("a");
    atlas->AddPage(ObjectStore::Create<Texture2D>(64, 64));
    atlas->AddSprite({.name = "x", .page = 0, .rect = {0, 0, 8, 8}});
    atlas->AddSprite({.name = "x", .page = 0, .rect = {8, 8, 16, 16}});
    EXPECT_EQ(atlas->spriteCount(), 1);
    EXPECT_FLOAT_EQ(atlas->GetSprite("x")->rect().width, 16.0f);
    EXPECT_THROW(atlas->AddSprite({.name = "y", .page = 1}), std::out_of_range);
}
