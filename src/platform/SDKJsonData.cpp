#include "platform/SDKJsonData.h"

#include <nlohmann/json.hpp>

namespace VEMO {

std::string SDKJsonData::ToJson() const {
    nlohmann::ordered_json j;
    j["eventID"] = eventID;
    j["cmd"] = cmd;
    j["token"] = token;
    j["userID"] = userID;
    j["orderID"] = orderID;
    j["funcName"] = funcName;
    const std::string* parmas[] = {&parma1, &parma2, &parma3, &parma4,  &parma5,  &parma6,
                                   &parma7, &parma8, &parma9, &parma10, &parma11, &parma12};
    for (int i = 0; i < 12; ++i) {
        j["parma" + std::to_string(i + 1)] = *parmas[i];
    }
    const std::string* exts[] = {&webExtParma1, &webExtParma2, &webExtParma3, &webExtParma4, &webExtParma5};
    for (int i = 0; i < 5; ++i) {
        j["webExtParma" + std::to_string(i + 1)] = *exts[i];
    }
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace VEMO
