#pragma once
// The payload of a command to the platform SDK: 23 text fields, sent as a compact JSON object
// with the fields in this order, every value a JSON string. The field names are the ones the
// SDK's Java side reads.
#include <string>

namespace VEMO {

struct SDKJsonData {
    std::string eventID;
    std::string cmd;
    std::string token;
    std::string userID;
    std::string orderID;
    std::string funcName;
    std::string parma1, parma2, parma3, parma4, parma5, parma6, parma7, parma8, parma9, parma10, parma11,
        parma12;
    std::string webExtParma1, webExtParma2, webExtParma3, webExtParma4, webExtParma5;

    std::string ToJson() const;
};

} // namespace VEMO
