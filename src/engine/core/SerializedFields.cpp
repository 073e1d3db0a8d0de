#include "engine/core/SerializedFields.h"

#include <map>
#include <mutex>

namespace engine {

namespace detail {
float Component(const nlohmann::json& array, std::size_t index, float fallback) {
    return array.is_array() && index < array.size() && array[index].is_number() ? array[index].get<float>()
                                                                                : fallback;
}
} // namespace detail

namespace {
std::map<const TypeInfo*, std::vector<SerializedFields::Field>>& Table() {
    static std::map<const TypeInfo*, std::vector<SerializedFields::Field>> table;
    return table;
}

} // namespace

void SerializedFields::Declare(const TypeInfo& type, std::vector<Field> fields) {
    Table()[&type] = std::move(fields);
}

std::vector<const SerializedFields::Field*> SerializedFields::FieldsOf(const TypeInfo& type) {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) {
        chain.insert(chain.begin(), t);
    }
    std::vector<const Field*> out;
    for (const TypeInfo* t : chain) {
        if (auto it = Table().find(t); it != Table().end()) {
            for (const auto& f : it->second) {
                out.push_back(&f);
            }
        }
    }
    return out;
}

} // namespace engine
