// Unloading unused assets: what nothing holds goes, what something holds stays.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::EngineTest;

namespace {

struct UnloadUnusedAssetsTest : EngineTest {
    static Ref<Texture2D> Texture(const char* name) {
        auto* t = ObjectStore::Create<Texture2D>(2, 2);
        t->SetName(name);
        return t;
    }
};

TEST_F(UnloadUnusedAssetsTest, OnlyAssetsNothingHoldsGo) {
    Ref<Texture2D> held = Texture("held");
    const int loose = Texture("loose")->GetInstanceID();
    Ref<Texture2D> flagged = Texture("flagged");
    flagged->SetHideFlags(HideFlags::DontUnloadUnusedAsset);
    const int flaggedId = flagged->GetInstanceID();
    flagged.reset();
    const int goId = GameObject::Create("scene object")->GetInstanceID();

    Resources::UnloadUnusedAssets();

    EXPECT_TRUE(held);
    EXPECT_EQ(ObjectStore::Find(loose), nullptr);
    EXPECT_NE(ObjectStore::Find(flaggedId), nullptr);
    EXPECT_NE(ObjectStore::Find(goId), nullptr);
}

TEST_F(UnloadUnusedAssetsTest, WhatOnlyAnUnusedAssetHeldGoesWithIt) {
    Ref<Texture2D> texture = Texture("page");
    auto* material = ObjectStore::Create<Material>(Shader::Register("Test/Unlit", 1, 2000));
    material->SetTexture("_MainTex", texture.get());
    const int materialId = material->GetInstanceID();
    const int textureId = texture->GetInstanceID();
    texture.reset(); // now only the material holds the texture

    Resources::UnloadUnusedAssets();

    EXPECT_EQ(ObjectStore::Find(materialId), nullptr);
    EXPECT_EQ(ObjectStore::Find(textureId), nullptr);
    EXPECT_NE(Shader::Find("Test/Unlit"), nullptr); // the shader table holds its shaders
}

TEST_F(UnloadUnusedAssetsTest, ALoadedBundleStaysUntilUnloaded) {
    enginetest::BundleBuilder b("ui/common.ab");
    b.Text("hello", "world");
    auto bytes = b.Bytes();
    const int bundleId = AssetBundle::LoadFromMemory(bytes)->GetInstanceID();

    Resources::UnloadUnusedAssets();

    auto* bundle = static_cast<AssetBundle*>(ObjectStore::Find(bundleId));
    ASSERT_NE(bundle, nullptr);
    bundle->Unload(true);
}

} // namespace
