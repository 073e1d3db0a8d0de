// The small widgets on a real engine: the radar chart's mesh for a table of charts, its lists and
// index bounds; the QR code read back from its texture by zbar (ASCII and Chinese, square and not),
// the blank empty code; the video partner's URL with and without a downloaded copy; and the path
// accessors of the dissolve and the QR code for a missing child, a child without the component
// and a present one.
#include "UiFixture.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "ui/UIUtil.h"
#include "ui/imagefx/UIImageDissolve.h"
#include "ui/widgets/QRCodeImage.h"
#include "ui/widgets/UIRadarMap.h"
#include "ui/widgets/VideoPlayerPartner.h"

#include <zbar.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace uiwidgets {
namespace {

using Zor::UIRadarMap;

struct SmallWidgetsTest : UiTest {
    engine::GameObject* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    engine::GameObject* Under(const std::string& name, const engine::Vector2& size = {100, 100}) {
        auto* go = MakeObject(name);
        go->transform()->SetParent(canvas->transform(), false);
        go->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }
    UIRadarMap* Chart(const engine::Vector2& size, int count) {
        auto* chart = Under("Radar", size)->AddComponent<UIRadarMap>();
        chart->SetItemCount(count);
        return chart;
    }
    const engine::VertexHelper& Mesh(UIRadarMap* chart) {
        engine->Step(0.0f);
        return chart->builtMesh();
    }
};

// ---- UIRadarMap

TEST_F(SmallWidgetsTest, RadarVerticesAndTrianglesForATableOfCharts) {
    struct Case {
        int count;
        engine::Vector2 size;
        std::vector<float> values;
        std::vector<engine::Vector2> expected; // spokes, then the centre
    };
    const float s3 = std::sqrt(3.0f) / 2.0f;
    const std::vector<Case> cases{
        {4, {200, 100}, {1, 1, 1, 1}, {{0, 50}, {50, 0}, {0, -50}, {-50, 0}, {0, 0}}},
        {3, {100, 100}, {1, 0.5f, 2}, {{0, 50}, {s3 * 25, -12.5f}, {-s3 * 100, -50}, {0, 0}}},
        {6,
         {40, 80},
         {1, 1, 1, 0, 1, 1},
         {{0, 20}, {s3 * 20, 10}, {s3 * 20, -10}, {0, 0}, {-s3 * 20, -10}, {-s3 * 20, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        UIRadarMap* chart = Chart(c.size, c.count);
        for (int i = 0; i < c.count; ++i) {
            chart->SetItemValue(i, c.values[static_cast<std::size_t>(i)]);
        }
        const engine::VertexHelper& mesh = Mesh(chart);
        ASSERT_EQ(mesh.currentVertCount(), c.count + 1);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(mesh.vertices()[i].position.x, c.expected[i].x, 1e-3) << "vertex " << i;
            EXPECT_NEAR(mesh.vertices()[i].position.y, c.expected[i].y, 1e-3) << "vertex " << i;
            EXPECT_EQ(mesh.vertices()[i].uv0, (engine::Vector4{0, 0, 0, 0}));
        }
        std::vector<int> triangles;
        for (int i = 0; i < c.count; ++i) {
            triangles.insert(triangles.end(), {i, (i + 1) % c.count, c.count});
        }
        EXPECT_EQ(std::vector<int>(mesh.indices().begin(), mesh.indices().end()), triangles);
        engine::Object::DestroyImmediate(chart->gameObject());
    }
}

TEST_F(SmallWidgetsTest, RadarCentreIsTheAverageSpokeColourTimesTheGraphics) {
    struct Case {
        engine::Color graphic;
        engine::Color32 centre;
    };
    for (const Case c : {Case{engine::Color::white, engine::Color32(64, 0, 64, 128)},
                         Case{engine::Color(1, 1, 1, 0.5f), engine::Color32(64, 0, 64, 64)}}) {
        UIRadarMap* chart = Chart({100, 100}, 4);
        chart->SetColor(c.graphic);
        chart->SetItemColor(0, engine::Color(1, 0, 0, 1));
        chart->SetItemColor(1, engine::Color(0, 0, 1, 1));
        chart->SetItemColor(2, engine::Color(0, 0, 0, 0));
        chart->SetItemColor(3, engine::Color(0, 0, 0, 0));
        const engine::VertexHelper& mesh = Mesh(chart);
        EXPECT_EQ(mesh.vertices()[4].color, c.centre);
        EXPECT_EQ(mesh.vertices()[0].color, engine::Color32(engine::Color(1, 0, 0, 1) * c.graphic));
        engine::Object::DestroyImmediate(chart->gameObject());
    }
}

TEST_F(SmallWidgetsTest, RadarCountListsAndIndexBounds) {
    UIRadarMap* chart = Chart({100, 100}, 6);
    for (int i = 0; i < 6; ++i) {
        chart->SetItemValue(i, 0.1f * static_cast<float>(i + 1));
        chart->SetItemColor(i, engine::Color(0, 0, 0, 1));
    }
    chart->SetItemCount(4);
    EXPECT_EQ(chart->_itemValues.size(), 4u);
    EXPECT_EQ(chart->_itemColors.size(), 4u);
    chart->SetItemCount(6);
    EXPECT_FLOAT_EQ(chart->GetItemValue(3), 0.4f);
    EXPECT_FLOAT_EQ(chart->GetItemValue(4), 1.0f);
    EXPECT_EQ(chart->GetItemColor(5), engine::Color::white);
    EXPECT_EQ(chart->GetItemColor(3), engine::Color(0, 0, 0, 1));

    EXPECT_FLOAT_EQ(chart->GetItemValue(-1), 1.0f);
    EXPECT_EQ(chart->GetItemColor(6), engine::Color::white);
    chart->SetItemColor(10, engine::Color(1, 0, 0, 1));
    chart->SetItemValue(-1, 5);
    EXPECT_EQ(chart->_itemColors.size(), 6u);
    chart->SetItemCount(2);
    EXPECT_EQ(chart->itemCount(), 3);
}

TEST_F(SmallWidgetsTest, RadarShortTemplateListsDrawValueOneAndWhite) {
    UIRadarMap* chart = Under("Radar", {100, 100})->AddComponent<UIRadarMap>();
    chart->_itemCount = 4;
    chart->_itemValues = {0.5f};
    chart->_itemColors = {};
    chart->SetVerticesDirty();
    const engine::VertexHelper& mesh = Mesh(chart);
    ASSERT_EQ(mesh.currentVertCount(), 5);
    EXPECT_NEAR(mesh.vertices()[0].position.y, 25, 1e-3);
    EXPECT_NEAR(mesh.vertices()[2].position.y, -50, 1e-3);
    EXPECT_EQ(mesh.vertices()[3].color, engine::Color32(255, 255, 255, 255));
}

// ---- QRCodeImage

// The texture read back by zbar: every symbol's text.
std::vector<std::string> Scan(const engine::Texture2D& tex) {
    const int w = tex.width();
    const int h = tex.height();
    // A quiet border round the picture, in gray rows from the top.
    const int pad = 8;
    const int W = w + 2 * pad;
    const int H = h + 2 * pad;
    std::vector<unsigned char> gray(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color32 p = tex.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                                   static_cast<std::size_t>(x)];
            gray[static_cast<std::size_t>(H - 1 - (y + pad)) * static_cast<std::size_t>(W) +
                 static_cast<std::size_t>(x + pad)] = p.r;
        }
    }
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(static_cast<unsigned>(W), static_cast<unsigned>(H), "Y800", gray.data(), gray.size());
    scanner.scan(image);
    std::vector<std::string> out;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol) {
        out.push_back(symbol->get_data());
    }
    image.set_data(nullptr, 0);
    return out;
}

bool OnlyOpaqueBlackAndWhite(const engine::Texture2D& tex, bool& anyBlack) {
    anyBlack = false;
    for (const engine::Color32& p : tex.pixels()) {
        const bool black = p == engine::Color32(0, 0, 0, 255);
        if (!black && p != engine::Color32(255, 255, 255, 255)) {
            return false;
        }
        anyBlack = anyBlack || black;
    }
    return true;
}

TEST_F(SmallWidgetsTest, QrCodeReadsBackAsItsText) {
    struct Case {
        int width, height;
        std::string text;
    };
    const std::vector<Case> cases{
        {256, 256, "player=Ann points=12"},
        {256, 256, "玩家：安娜，得分 12"},
        {300, 200, "wide 300 x 200"},
        {120, 280, "tall 120 x 280 中文"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* go = Under("QR");
        auto* raw = go->AddComponent<engine::RawImage>();
        auto* qr = go->AddComponent<Zor::QRCodeImage>();
        qr->_width = c.width;
        qr->_height = c.height;
        qr->_code = c.text;
        engine->Step(0.0f);
        ASSERT_EQ(raw->texture(), qr->texture());
        EXPECT_EQ(qr->texture()->width(), c.width);
        EXPECT_EQ(qr->texture()->height(), c.height);
        EXPECT_TRUE(qr->texture()->mipChain());
        bool anyBlack = false;
        EXPECT_TRUE(OnlyOpaqueBlackAndWhite(*qr->texture(), anyBlack));
        EXPECT_TRUE(anyBlack);
        EXPECT_EQ(Scan(*qr->texture()), std::vector<std::string>{c.text});
        engine::Ref<engine::Texture2D> tex = qr->texture();
        engine::Object::DestroyImmediate(go);
        EXPECT_FALSE(tex) << "the texture goes with the component";
    }
}

TEST_F(SmallWidgetsTest, QrCodeRedrawsOnEveryChangeAndEmptyIsBlank) {
    auto* go = Under("QR");
    go->AddComponent<engine::RawImage>();
    auto* qr = go->AddComponent<Zor::QRCodeImage>();
    qr->_code = "first";
    engine->Step(0.0f);
    const int uploads = qr->texture()->uploadCount();
    qr->SetCode("second round");
    EXPECT_EQ(qr->texture()->uploadCount(), uploads + 1);
    EXPECT_EQ(Scan(*qr->texture()), std::vector<std::string>{"second round"});

    qr->SetCode("");
    EXPECT_EQ(qr->code(), "");
    bool anyBlack = true;
    EXPECT_TRUE(OnlyOpaqueBlackAndWhite(*qr->texture(), anyBlack));
    EXPECT_FALSE(anyBlack) << "an empty code is a blank texture";

    qr->SetCode(std::string(5000, 'x'));
    EXPECT_TRUE(OnlyOpaqueBlackAndWhite(*qr->texture(), anyBlack));
    EXPECT_FALSE(anyBlack) << "too long for any version: blank";
}

// ---- VideoPlayerPartner

TEST_F(SmallWidgetsTest, VideoPartnerStartsTheDownloadedOrPackagedFile) {
    namespace fs = std::filesystem;
    const fs::path persistent = Zor::Utility::GetRuntimePersistentDataPath();
    fs::create_directories(persistent);
    std::ofstream(persistent / "intro.mp4") << "not decoded";
    struct Case {
        const char* name;
        std::string url;
    };
    for (const Case& c : {Case{"intro.mp4", "file://" + (persistent / "intro.mp4").string()},
                          Case{"outro.mp4", Zor::Utility::MakeSeparateResourceUrl("outro.mp4")}}) {
        SCOPED_TRACE(c.name);
        auto* go = Under(c.name);
        auto* player = go->AddComponent<engine::VideoPlayer>();
        auto* partner = go->AddComponent<Zor::VideoPlayerPartner>();
        EXPECT_EQ(partner->_videoName, "video.mp4");
        partner->_player = player;
        partner->_videoName = c.name;
        EXPECT_FALSE(player->isPlaying());
        engine->Step(0.0f);
        EXPECT_EQ(player->url(), c.url);
        EXPECT_TRUE(player->isPlaying());
    }
}

// ---- path accessors

TEST_F(SmallWidgetsTest, PathAccessorsForMissingAndPresentComponents) {
    auto* panel = Under("Panel");
    auto* plain = MakeObject("Plain");
    plain->transform()->SetParent(panel->transform(), false);
    auto* fx = MakeObject("Fx");
    fx->transform()->SetParent(panel->transform(), false);
    fx->AddComponent<engine::Image>();
    auto* dissolve = fx->AddComponent<Zor::UIImageDissolve>();
    fx->AddComponent<engine::RawImage>();
    auto* qr = fx->AddComponent<Zor::QRCodeImage>();
    engine->Step(0.0f);
    log.Clear();

    using Zor::UIUtil;
    engine::Transform* t = panel->transform();
    struct Case {
        const char* path;
        bool present;
    };
    for (const Case c : {Case{"Nothing", false}, Case{"Plain", false}, Case{"Fx", true}}) {
        SCOPED_TRACE(c.path);
        UIUtil::SetImageDissolveValue(t, c.path, 0.75f);
        EXPECT_FLOAT_EQ(UIUtil::GetImageDissolveValue(t, c.path), c.present ? 0.75f : 1.0f);
        UIUtil::SetQRCodeImage(t, c.path, "path code");
        EXPECT_EQ(UIUtil::GetQRCodeImage(t, c.path), c.present ? qr : nullptr);
    }
    EXPECT_FLOAT_EQ(dissolve->dissolveValue(), 0.75f);
    EXPECT_EQ(qr->code(), "path code");
    EXPECT_EQ(Scan(*qr->texture()), std::vector<std::string>{"path code"});
    EXPECT_TRUE(log.Lines().empty()) << "a missing child or component logs nothing";
}

} // namespace
} // namespace uiwidgets
