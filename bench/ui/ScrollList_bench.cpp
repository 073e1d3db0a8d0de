// A scroll list scrolled at full speed: every frame moves the window by a few lines, so items
// leave, free copies come back and are handed over, and the shown items are placed again. The
// item count is the argument; the cost per frame must stay flat from 1,000 to 100,000 items.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/layers/EngineLayers.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiComponents.h"
#include "ui/scroll/UIScrollList.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ScrollListFullSpeed(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineLayers();
    Zor::RegisterUiComponents();
    {
        engine::Engine engine;
        auto* go = engine::GameObject::Create("List");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 800});
        auto* item = engine::GameObject::Create("Item")->AddComponent<engine::RectTransform>();
        item->SetParent(go->transform(), false);
        item->gameObject()->SetActive(false);
        auto* list = go->AddComponent<Zor::UIScrollList>();
        list->_itemTemplate = item;
        list->SetItemNumPerLine(4);
        list->SetMovementType(Zor::UIScrollList::MovementType::None);
        int handed = 0;
        list->SetItemNum(static_cast<int>(state.range(0)),
                         Zor::UIScrollList::SingleItemActivatedCallback::FromFunction(
                             [&handed](const script::LuaValue&, engine::Transform*, int,
                                       const script::LuaValue&) { ++handed; }),
                         {});
        engine.Step(0);
        // Three lines a frame, back and forth over the whole list.
        float direction = 1.0f;
        for (auto _ : state) {
            const float step = direction * 303.0f / list->scrollSize();
            float next = list->scrollValue() + step;
            if (next > 1.0f || next < 0.0f) {
                direction = -direction;
                next = list->scrollValue() - step;
            }
            list->SetScrollValue(next);
            engine.Step(1.0f / 60);
        }
        state.counters["handed_per_frame"] =
            benchmark::Counter(static_cast<double>(handed), benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_ScrollListFullSpeed)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
