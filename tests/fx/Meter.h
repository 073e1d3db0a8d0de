#pragma once
// A component whose field "level" records every value written to it, so a test can see when (and
// at which time, with a curve v = t) an animation set it.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"

#include <vector>

namespace fxtest {

class Meter final : public engine::Behaviour {
    ZOR_OBJECT(Meter, engine::Behaviour, "Test.Meter")
public:
    float level() const { return level_; }
    void SetLevel(float v) {
        level_ = v;
        writes.push_back(v);
    }
    std::vector<float> writes;

    static void DeclareFields(engine::SerializedFields::Declarer<Meter>& f) {
        f.Property("level", &Meter::level, &Meter::SetLevel);
    }

private:
    float level_ = 0.0f;
};

} // namespace fxtest
